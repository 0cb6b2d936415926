#pragma once

#include "domain/display_units.h"
#include "domain/propeller_coefficients.h"
#include "domain/run_analysis.h"
#include "domain/steady_steps.h"
#include "state/report_list.h"
#include "ui/export/report_export.h"

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

class QAction;
class QFileSystemWatcher;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class ActionNote;
class CompareSheet;
class ControlCommand;
class FlightControllerCard;
class PageHeader;
class ParameterTable;
class QuestionDialog;
class ReportDock;
class RunFigures;
class SectionCard;
class StepFitPanel;
class StepsCard;
class XyCard;
struct WindowContext;

// One stored run in full, as a page over the shell: its charts, the device, what it found,
// what it was asked to do, every recorded column, facts of the run and its file; and the
// actions to share, export, compare and delete it (or, for an archived run, restore it). The run is
// shared with the list, so the page keeps showing it even when its file or its entry goes away
// meanwhile.
class ReportScreen : public QWidget {
    Q_OBJECT

public:
    ReportScreen(WindowContext& context, StoredRun run, ReportExport& exporter,
                 QWidget* parent = nullptr);
    ~ReportScreen() override;

    // Pushes a new page onto the window's page stack, exporting through the window's dialogs
    // and share, and hands it back.
    static ReportScreen* open(WindowContext& context, StoredRun run);
    // The same for a run read from the archive: it is not in the working folder, so the
    // page offers to restore it there instead of deleting it.
    static ReportScreen* openArchived(WindowContext& context, StoredRun run, qint64 archiveId);

    const StoredRun& run() const { return m_run; }
    const SteadySteps& steps() const { return m_steps; }
    bool isBusy() const { return m_busy; }

    PageHeader* header() const { return m_header; }
    QAction* deleteAction() const { return m_deleteAction; }
    // Shown only for an archived run.
    QAction* restoreAction() const { return m_restoreAction; }
    // The run's id in the archive, when the page shows an archived run.
    const std::optional<qint64>& archiveId() const { return m_archiveId; }
    // The open delete question and compare sheet, while open.
    QuestionDialog* question() const;
    CompareSheet* compareSheet() const;
    ActionNote* interruptedNote() const { return m_interrupted; }
    // Why the run stopped, when it keeps a reason; hidden otherwise.
    ActionNote* endNote() const { return m_ended; }
    ActionNote* fileGoneNote() const { return m_fileGone; }
    // The bench's load-cell check the run was recorded under; hidden when it carries none.
    ActionNote* loadCellNote() const { return m_loadCell; }
    const std::vector<XyCard*>& chartCards() const { return m_charts; }
    SectionCard* deviceCard() const { return m_device; }
    // Hidden for a run without test conditions.
    SectionCard* conditionsCard() const { return m_conditions; }
    SectionCard* findingsCard() const { return m_findings; }
    SectionCard* settingsCard() const { return m_settings; }
    SectionCard* recordedCard() const { return m_recorded; }
    SectionCard* runCard() const { return m_runCard; }
    SectionCard* filesCard() const { return m_files; }
    // None for a run that holds no thrust curve.
    FlightControllerCard* flightControllerCard() const { return m_flightController; }
    ParameterTable* parameterTable() const { return m_table; }
    // Shown only when the run has settled steps.
    StepsCard* stepsCard() const { return m_stepsCard; }
    // Shown only for an IR or KV run with a fit over its steps.
    StepFitPanel* stepFitPanel() const { return m_fitPanel; }
    ReportDock* dock() const { return m_dock; }

    // Looks again for the report's file; the page says so once it has gone.
    void checkFile();

signals:
    // The operator chose a run to compare this one with; the older of the two comes first.
    void comparisonChosen(StoredRun older, StoredRun newer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void fillDevice();
    void fillConditions();
    void fillSettings();
    void fillRun();
    void fillFiles();
    void updateComparable();
    std::vector<ListedReport> otherRuns() const;
    void askDelete();
    void deleteForGood();
    // Stays, saying why, when the archive does not take the report.
    void moveToArchive();
    void showArchived(qint64 archiveId);
    void restore();
    void openCompare();
    void request(std::optional<ReportFormat> format);
    // Starts the export or (without a format) the share of the run.
    QCoro::Task<ExportOutcome> startExport(std::optional<ReportFormat> format);
    void tell(const ExportOutcome& outcome);
    void setBusy(bool busy);
    std::optional<QString> filePath() const;

    WindowContext& m_context;
    StoredRun m_run;
    ReportExport* m_export;
    // Set when the page built its own exporter: a task still running after the page has gone
    // keeps it alive through a copy.
    std::shared_ptr<ReportExport> m_ownedExport;
    RunAnalysis m_analysis;
    SteadySteps m_steps;
    PropellerCoefficients m_coefficients;
    const S* m_chartsCatalogue = nullptr;
    DisplayUnits m_chartsUnits; // the units the charts were built in
    bool m_busy = false;
    bool m_fileIsGone = false;

    PageHeader* m_header;
    QToolButton* m_more;
    QAction* m_deleteAction;
    QAction* m_restoreAction;
    std::optional<qint64> m_archiveId;
    ActionNote* m_interrupted;
    ActionNote* m_ended;
    ActionNote* m_fileGone;
    ActionNote* m_loadCell;
    QWidget* m_chartBox;
    std::vector<XyCard*> m_charts;
    StepsCard* m_stepsCard;
    StepFitPanel* m_fitPanel;
    SectionCard* m_device;
    SectionCard* m_conditions;
    RunFigures* m_figures;
    SectionCard* m_findings;
    SectionCard* m_settings;
    ParameterTable* m_table;
    SectionCard* m_recorded;
    SectionCard* m_runCard;
    SectionCard* m_files;
    FlightControllerCard* m_flightController = nullptr;
    ReportDock* m_dock;
    QFileSystemWatcher* m_watcher;
    QPointer<QuestionDialog> m_question;
    QPointer<CompareSheet> m_sheet;
    ControlCommand* m_exporting;
};

} // namespace corvane

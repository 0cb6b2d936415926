#pragma once

#include "domain/analyze_mode.h"
#include "figure_history_card.h"
#include "report_picks.h"
#include "state/report_list.h"
#include "ui/shell/question_dialog.h"

#include <functional>
#include <optional>
#include <vector>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <qcoro/qcorotask.h>

class QStackedWidget;
class QVBoxLayout;

namespace corvane {

class ActionNote;
class ArchiveSummaryCard;
class ArchiveView;
class CompareBar;
class ControlCommand;
class EmptyState;
class FilterCard;
class FilterChip;
class FolderWatch;
class ReportFilterModel;
class ReportListDelegate;
class ReportListView;
class ReportsModel;
class TwoPane;
struct WindowContext;

// The stored runs: those of the working folder filtered by test and device, grouped by day,
// with the history of one test's figures; one choice away, the archive's view of every run it
// holds; and, across both, the picking of two to six runs to compare. The list is a view over the
// reports model: a run filed or deleted is a row in or out of it, and nothing is rebuilt. A
// chosen run's samples are read from its file (away from the event loop in the window) before
// its page opens; an archived run's are read from the archive at once.
class ResultsScreen : public QWidget {
    Q_OBJECT

public:
    explicit ResultsScreen(WindowContext& context, QWidget* parent = nullptr);
    ~ResultsScreen() override;

    const std::optional<AnalyzeMode>& modeFilter() const;
    void setModeFilter(std::optional<AnalyzeMode> mode);
    const std::optional<QString>& deviceFilter() const;
    void setDeviceFilter(std::optional<QString> device);
    bool isComparing() const { return m_comparing; }
    void setComparing(bool comparing);
    const ReportPicks& picks() const { return m_picks; }
    // Asks before every stored report goes.
    void askToDeleteAll();

    bool isEmptyShown() const;
    const EmptyState& emptyState() const { return *m_empty; }
    const FilterCard& filterCard() const { return *m_filter; }
    // Null while hidden.
    const FigureHistoryCard* historyCard() const;
    // The listed runs, newest first and grouped by day, and the view that shows them.
    const ReportFilterModel& listedReports() const { return *m_listed; }
    ReportListView& reportList() const { return *m_list; }
    // True while a chosen run's samples are being read.
    bool isOpening() const { return m_opening; }
    const CompareBar& compareBar() const { return *m_compareBar; }
    const ArchiveSummaryCard& summaryCard() const { return *m_summary; }
    // Shown while the reports folder cannot be read.
    const ActionNote& folderNote() const { return *m_folderNote; }
    // The question on screen, if any.
    QuestionDialog* question() const { return m_question; }
    // The archive instead of the working folder; the compare bar goes along.
    bool isArchiveShown() const;
    void showArchive(bool shown);
    ArchiveView& archiveView() const { return *m_archive; }
    FilterChip& folderChoice() const { return *m_folderChoice; }
    FilterChip& archiveChoice() const { return *m_archiveChoice; }

signals:
    void reportChosen(StoredRun run);
    // Two to six runs of one test, the one that started first first.
    void comparisonChosen(std::vector<StoredRun> runs);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showHistory(const std::vector<ListedReport>& listed, const QStringList& devices);
    void showPicks();
    // The listed run of a row of the folder's list, as a pick.
    PickedRun folderPickAt(const QModelIndex& index) const;
    void togglePick(const PickedRun& run);
    void dropFolderPicks();
    void dropArchivedPicks();
    void showListing();
    void onRowChosen(const QModelIndex& index);
    void openArchived(qint64 id);
    // Fills the archive's view: from the archive, or with why it is away when it is known to
    // be, rather than waiting for it again.
    void askArchive();
    void onArchiveStatus();
    using Opened = std::function<void(std::vector<StoredRun>)>;
    // Reads the samples of `pending` one run after the other, a folder run from its file and
    // an archived one from the archive, then hands every run to `done`, in order; a run that
    // no longer reads is said in a notice instead, and one that left the archive leaves the
    // picks.
    void open(std::vector<PickedRun> pending, std::vector<StoredRun> opened, Opened done);
    // The archived run with its samples; none, with the reason said, when it does not read.
    StoredRun readArchived(qint64 id);
    void setOpening(bool opening);
    void onLanguageChanged();
    void showFolderState(bool readable);
    // Whether the operator lets every report go.
    QCoro::Task<bool> confirmDeleteAll();

    WindowContext& m_context;
    const S* m_s;
    ReportsModel* m_reports;
    ReportFilterModel* m_listed;
    FolderWatch* m_folderWatch;
    ReportPicks m_picks;
    bool m_comparing = false;

    FilterChip* m_folderChoice;
    FilterChip* m_archiveChoice;
    QStackedWidget* m_sections;
    ArchiveView* m_archive;
    QWidget* m_archiveSection;
    QVBoxLayout* m_archiveDock;
    bool m_archiveWasReady = false;
    // Archive IDs name runs of one archive only: picks from another one leave.
    QString m_archivePicked;
    ActionNote* m_folderNote;
    QStackedWidget* m_pages;
    EmptyState* m_empty;
    FilterCard* m_filter;
    FigureHistoryCard* m_history;
    QWidget* m_days;
    QVBoxLayout* m_dayColumn;
    ReportListView* m_list;
    ReportListDelegate* m_delegate;
    ArchiveSummaryCard* m_summary;
    CompareBar* m_compareBar;
    QWidget* m_dock;
    QVBoxLayout* m_folderDock;
    TwoPane* m_panes;

    // Histories worked out so far, by test and listed runs: going back to a test seen before
    // costs nothing. Only a few texts each; emptied when runs go.
    QHash<QString, FigureHistoryCard::Summary> m_histories;

    bool m_opening = false;
    QPointer<QuestionDialog> m_question;
    ControlCommand* m_deleting;
};

} // namespace corvane

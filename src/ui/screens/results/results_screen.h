#pragma once

#include "domain/analyze_mode.h"
#include "figure_history_card.h"
#include "report_picks.h"
#include "state/report_list.h"
#include "ui/shell/question_dialog.h"

#include <optional>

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
class CompareBar;
class ControlCommand;
class DayCard;
class EmptyState;
class FilterCard;
class FolderWatch;
class ReportFilterModel;
class ReportRow;
class ReportsModel;
class TwoPane;
struct WindowContext;

// The archive of stored runs: filtered by test and device, grouped by day, with the history of
// one test's figures and the picking of two runs to compare. The list is rebuilt when the
// stored runs or the filters change, never while painting.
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
    const QList<DayCard*>& dayCards() const { return m_dayCards; }
    const CompareBar& compareBar() const { return *m_compareBar; }
    const ArchiveSummaryCard& summaryCard() const { return *m_summary; }
    // Shown while the reports folder cannot be read.
    const ActionNote& folderNote() const { return *m_folderNote; }
    // The question on screen, if any.
    QuestionDialog* question() const { return m_question; }

signals:
    void reportChosen(StoredRun run);
    void comparisonChosen(StoredRun older, StoredRun newer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void rebuildList(const std::vector<StoredRun>& listed);
    void showHistory(const std::vector<StoredRun>& listed, const QStringList& devices);
    void showPicks();
    void onRowClicked(ReportRow& row);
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

    ActionNote* m_folderNote;
    QStackedWidget* m_pages;
    EmptyState* m_empty;
    FilterCard* m_filter;
    FigureHistoryCard* m_history;
    QWidget* m_days;
    QVBoxLayout* m_dayColumn;
    QList<DayCard*> m_dayCards;
    QList<ReportRow*> m_rows;
    ArchiveSummaryCard* m_summary;
    CompareBar* m_compareBar;
    QWidget* m_dock;
    TwoPane* m_panes;

    // Histories worked out so far, by test and listed runs: going back to a test seen before
    // costs nothing. Only a few texts each; emptied when runs go.
    QHash<QString, FigureHistoryCard::Summary> m_histories;

    QPointer<QuestionDialog> m_question;
    ControlCommand* m_deleting;
};

} // namespace corvane

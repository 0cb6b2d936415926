#include "figure_history_card.h"

#include "domain/run_analysis.h"
#include "domain/test_history.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "ui/controls/action_note.h"

#include <map>

#include <QVBoxLayout>

namespace corvane {

FigureHistoryCard::Summary FigureHistoryCard::summarise(AnalyzeMode mode,
                                                        const std::vector<StoredRun>& listed)
{
    std::vector<AnalysisRun> runs;
    for (const StoredRun& run : listed) {
        if (run->mode() == mode)
            runs.push_back(*run);
    }
    TestHistory history = TestHistory::of(mode, runs);
    runs.clear();

    Summary summary;
    summary.runs = int(history.runs.size());
    summary.first = history.firstRun().value_or(QDateTime());
    summary.last = history.lastRun().value_or(QDateTime());

    // A trace keeps its English label only; the arguments that label was built from come from
    // the oldest run that produced the key, which is nearly always the oldest run of all.
    std::map<QString, std::vector<double>> labelArgs;
    for (const AnalysisRun& run : history.runs) {
        if (labelArgs.size() == history.traces.size())
            break;
        for (const RunFigure& figure : RunAnalysis::of(run).allFigures())
            labelArgs.try_emplace(figure.key, figure.labelArgs);
    }
    for (FigureTrace& trace : history.traces) {
        const auto args = labelArgs.find(trace.key);
        summary.lines.push_back(TraceTable::Line{
            std::move(trace), args == labelArgs.end() ? std::vector<double>() : args->second});
    }
    return summary;
}

FigureHistoryCard::FigureHistoryCard(QWidget* parent)
    : SectionCard(parent), m_devicesNote(new ActionNote(NoteTone::info, QString(), this)),
      m_table(new TraceTable(this))
{
    body()->setSpacing(12);
    body()->addWidget(m_devicesNote);
    body()->addWidget(m_table);
}

void FigureHistoryCard::setContent(const S& s, const Summary& summary,
                                   const std::optional<QString>& deviceFilter,
                                   const QStringList& devices)
{
    setTitle(resultsHistoryTitle(s));
    QString span;
    if (summary.runs > 0) {
        const QString first = formatDate(s, summary.first);
        const QString last = formatDate(s, summary.last);
        span = summary.first.toLocalTime().date() == summary.last.toLocalTime().date()
                   ? QStringLiteral(", ") + first
                   : QStringLiteral(", ") + first + QStringLiteral(" — ") + last;
    }
    QString device;
    if (deviceFilter)
        device = *deviceFilter;
    else if (devices.size() == 1)
        device = devices.front();
    else
        device = resultsDeviceCount(s, devices.size());
    m_subtitle = s.reportsHistorySubtitle(summary.runs, span, device);
    setSubtitle(m_subtitle);

    const bool mixed = !deviceFilter && devices.size() > 1;
    m_devicesNote->setVisible(mixed);
    if (mixed)
        m_devicesNote->setText(resultsDifferentDevices(s, devices.size()));
    m_table->setLines(s, summary.lines);
}

} // namespace corvane

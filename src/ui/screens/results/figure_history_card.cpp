/*
 * Reduces the listed runs of one test to a summary, then shows that summary as a subtitle, a note
 * and a table of traces. The two steps are separate, so setContent() can run again for new units
 * or another language without going through the runs.
 */
#include "figure_history_card.h"

#include "domain/test_history.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "ui/controls/action_note.h"

#include <algorithm>

#include <QVBoxLayout>

namespace corvane {

FigureHistoryCard::Summary FigureHistoryCard::summarise(AnalyzeMode mode,
                                                        const std::vector<ListedReport>& listed)
{
    std::vector<ListedReport> runs;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(runs),
                 [mode](const ListedReport& run) { return run->mode() == mode; });
    // Sorting first makes front() and back() the earliest and latest run and hands the figures
    // over in time order. Runs with equal starts keep their listed order.
    std::stable_sort(runs.begin(), runs.end(), [](const ListedReport& a, const ListedReport& b) {
        return a->startMicros() < b->startMicros();
    });
    std::vector<TestHistory::FiguresOfRun> figures;
    figures.reserve(runs.size());
    for (const ListedReport& run : runs)
        figures.push_back({run->startTime(), run->figures()});

    Summary summary;
    summary.runs = int(runs.size());
    // With no matching run the dates stay invalid, and setContent() checks the count before it
    // formats them.
    if (!runs.empty()) {
        summary.first = runs.front()->startTime();
        summary.last = runs.back()->startTime();
    }
    summary.traces = TestHistory::tracesOf(figures);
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
                                   const QStringList& devices, const DisplayUnits& units)
{
    setTitle(resultsHistoryTitle(s));
    QString span;
    if (summary.runs > 0) {
        const QString first = formatDate(s, summary.first);
        const QString last = formatDate(s, summary.last);
        // Days are compared in local time: runs at 23:50 and 00:10 span two dates, runs at 09:00
        // and 17:00 show one.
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

    // A chosen device rules the note out, even when several names are passed in.
    const bool mixed = !deviceFilter && devices.size() > 1;
    m_devicesNote->setVisible(mixed);
    if (mixed)
        m_devicesNote->setText(resultsDifferentDevices(s, devices.size()));
    m_table->setTraces(s, summary.traces, units);
}

} // namespace corvane

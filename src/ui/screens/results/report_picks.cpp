/*
 * Holds the runs picked for a comparison and decides whether they can be compared. Each pick wraps
 * a run from either list and is recognised by its key alone, so toggle() and positionOf() work the
 * same for both. inStartOrder() hands out runs only when issue() finds nothing in the way.
 */
#include "report_picks.h"

#include "domain/analyze_mode.h"

#include <algorithm>

namespace corvane {

PickedRun::PickedRun(ListedReport report, const QString& fileBase)
    : m_run(report), m_key(folderKey(*report, fileBase))
{
}

// The ID is read from the stored run, as the parameter has been moved from by then. This relies on
// m_run being declared before m_key.
PickedRun::PickedRun(ArchivedRun run) : m_run(std::move(run)), m_key(archiveKey(archivedRun()->id))
{
}

QString PickedRun::folderKey(const RunSummary& report, const QString& fileBase)
{
    // The prefixes keep the two sources apart: "folder:7" and "archive:7" are different runs.
    return QStringLiteral("folder:") + (fileBase.isEmpty() ? report.id() : fileBase);
}

QString PickedRun::archiveKey(qint64 id)
{
    return QStringLiteral("archive:") + QString::number(id);
}

QString PickedRun::program() const
{
    if (const ListedReport* report = folderRun())
        return analyzeModeName((*report)->mode());
    return archivedRun()->program;
}

qint64 PickedRun::startMicros() const
{
    if (const ListedReport* report = folderRun())
        return (*report)->startMicros();
    // Milliseconds become microseconds, the unit of folder runs, so that both kinds sort together.
    return archivedRun()->start.toMSecsSinceEpoch() * 1000;
}

QDateTime PickedRun::startTime() const
{
    if (const ListedReport* report = folderRun())
        return (*report)->startTime();
    return archivedRun()->start.toLocalTime();
}

void ReportPicks::toggle(const PickedRun& run)
{
    const auto picked = std::find_if(m_runs.begin(), m_runs.end(), [&](const PickedRun& pick) {
        return pick.key() == run.key();
    });
    if (picked != m_runs.end()) {
        m_runs.erase(picked);
        return;
    }
    m_runs.push_back(run);
    // A seventh pick drops the first, and every other pick moves up one letter: "B" becomes "A".
    if (m_runs.size() > size_t(most))
        m_runs.erase(m_runs.begin());
}

void ReportPicks::keepOnly(const std::function<bool(const PickedRun& pick)>& kept)
{
    std::erase_if(m_runs, [&](const PickedRun& pick) { return !kept(pick); });
}

std::optional<int> ReportPicks::positionOf(const QString& key) const
{
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].key() == key)
            return int(i);
    }
    return std::nullopt;
}

ReportPicks::Issue ReportPicks::issue() const
{
    if (m_runs.size() < size_t(fewest))
        return Issue::pickMore;
    const QString program = m_runs.front().program();
    const bool oneTest = std::all_of(m_runs.begin(), m_runs.end(), [&](const PickedRun& run) {
        return run.program() == program;
    });
    return oneTest ? Issue::none : Issue::differentTests;
}

int ReportPicks::missing() const
{
    return std::max(0, fewest - int(m_runs.size()));
}

std::optional<std::vector<PickedRun>> ReportPicks::inStartOrder() const
{
    if (issue() != Issue::none)
        return std::nullopt;
    std::vector<PickedRun> runs = m_runs;
    // Runs with the same start keep the order they were picked in.
    std::stable_sort(runs.begin(), runs.end(), [](const PickedRun& x, const PickedRun& y) {
        return x.startMicros() < y.startMicros();
    });
    return runs;
}

} // namespace corvane

#include "report_list.h"

#include "report_store.h"

#include <algorithm>

namespace corvane {

std::vector<StoredRun> ReportList::reports() const
{
    return {m_runs.rbegin(), m_runs.rend()};
}

std::vector<StoredRun> ReportList::runsOf(AnalyzeMode mode) const
{
    std::vector<StoredRun> runs;
    std::copy_if(m_runs.begin(), m_runs.end(), std::back_inserter(runs),
                 [&](const StoredRun& run) { return run->mode() == mode; });
    return runs;
}

std::vector<AnalyzeMode> ReportList::testedModes() const
{
    std::vector<AnalyzeMode> modes;
    for (const AnalyzeMode mode : allAnalyzeModes)
        if (std::any_of(m_runs.begin(), m_runs.end(),
                        [&](const StoredRun& run) { return run->mode() == mode; }))
            modes.push_back(mode);
    return modes;
}

bool ReportList::holds(const QString& id) const
{
    return std::any_of(m_runs.begin(), m_runs.end(),
                       [&](const StoredRun& run) { return run->id() == id; });
}

bool ReportList::load()
{
    return add(m_store.load());
}

ReportStore::Listing ReportList::beginLoad()
{
    return m_store.listReports();
}

bool ReportList::finishLoad(const ReportStore::Listing& listing,
                            std::vector<ReportFileReader::Outcome> outcomes)
{
    return add(m_store.adopt(listing, std::move(outcomes)));
}

bool ReportList::add(std::vector<AnalysisRun> runs)
{
    bool added = false;
    for (AnalysisRun& run : runs) {
        if (holds(run.id()))
            continue;
        m_runs.push_back(std::make_shared<const AnalysisRun>(std::move(run)));
        added = true;
    }
    if (!added)
        return false;
    std::stable_sort(m_runs.begin(), m_runs.end(), [](const StoredRun& a, const StoredRun& b) {
        return a->startMicros() < b->startMicros();
    });
    m_events.reset();
    return true;
}

std::shared_ptr<RunJournal> ReportList::beginRun(const AnalysisRun& run)
{
    return m_store.beginRun(run);
}

ReportSave ReportList::keep(StoredRun run, const std::shared_ptr<RunJournal>& journal)
{
    m_runs.push_back(run);
    m_events.inserted(int(m_runs.size()) - 1, 1);
    return m_store.finishRun(journal, *run);
}

bool ReportList::deleteReport(const AnalysisRun& run)
{
    const QString id = run.id();
    const auto found = std::find_if(m_runs.begin(), m_runs.end(),
                                    [&](const StoredRun& known) { return known->id() == id; });
    if (found == m_runs.end())
        return false;
    // `run` may be the listed run itself, which must outlive its own removal.
    const StoredRun removed = *found;
    const int row = int(found - m_runs.begin());
    m_runs.erase(found);
    m_events.removed(row, 1);
    m_store.remove(*removed);
    return true;
}

bool ReportList::clearReports()
{
    if (m_runs.empty())
        return false;
    const int count = int(m_runs.size());
    m_runs.clear();
    m_events.removed(0, count);
    m_store.clear();
    return true;
}

std::optional<QString> ReportList::reportsFolder() const
{
    return m_store.folderPath();
}

QString ReportList::reportFileBase(const AnalysisRun& run) const
{
    return m_store.baseNameOf(run);
}

} // namespace corvane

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

bool ReportList::holds(const ReportStore::ListedRun& listed) const
{
    const QString id = listed.run.id();
    return std::any_of(m_runs.begin(), m_runs.end(), [&](const StoredRun& run) {
        return run->id() == id && reportFileBase(*run) == listed.baseName;
    });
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

bool ReportList::add(std::vector<ReportStore::ListedRun> runs)
{
    bool added = false;
    for (ReportStore::ListedRun& listed : runs) {
        if (holds(listed))
            continue;
        m_runs.push_back(std::make_shared<const AnalysisRun>(std::move(listed.run)));
        m_bases.emplace(m_runs.back().get(), std::move(listed.baseName));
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
    const ReportSave save = m_store.finishRun(journal, *run);
    if (save.saved())
        m_bases.emplace(run.get(), m_store.baseNameOf(*run));
    dropPruned();
    return save;
}

void ReportList::dropPruned()
{
    for (const ReportStore::RunFile& pruned : m_store.takePruned())
        dropListed(pruned);
}

bool ReportList::dropListed(const ReportStore::RunFile& file)
{
    const auto found = std::find_if(m_runs.begin(), m_runs.end(), [&](const StoredRun& run) {
        return run->id() == file.id && reportFileBase(*run) == file.baseName;
    });
    if (found == m_runs.end())
        return false;
    drop(found);
    return true;
}

bool ReportList::syncWithFolder()
{
    ReportStore::FolderChange change = m_store.syncWithFolder();
    bool changed = false;
    for (const ReportStore::RunFile& removed : change.removed)
        changed = dropListed(removed) || changed;
    return add(std::move(change.added)) || changed;
}

std::vector<StoredRun>::iterator ReportList::find(const AnalysisRun& run)
{
    // The listed run itself first: its copies share its id.
    const auto same = std::find_if(m_runs.begin(), m_runs.end(),
                                   [&](const StoredRun& known) { return known.get() == &run; });
    if (same != m_runs.end())
        return same;
    const QString id = run.id();
    return std::find_if(m_runs.begin(), m_runs.end(),
                        [&](const StoredRun& known) { return known->id() == id; });
}

void ReportList::drop(std::vector<StoredRun>::iterator run)
{
    const int row = int(run - m_runs.begin());
    m_bases.erase(run->get());
    m_runs.erase(run);
    m_events.removed(row, 1);
}

bool ReportList::deleteReport(const AnalysisRun& run)
{
    const auto found = find(run);
    if (found == m_runs.end())
        return false;
    // `run` may be the listed run itself, which must outlive its own removal.
    const StoredRun removed = *found;
    const QString base = reportFileBase(*removed);
    drop(found);
    m_store.remove(base);
    return true;
}

bool ReportList::clearReports()
{
    if (m_runs.empty())
        return false;
    const int count = int(m_runs.size());
    m_runs.clear();
    m_bases.clear();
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
    const auto listed = m_bases.find(&run);
    return listed != m_bases.end() ? listed->second : m_store.baseNameOf(run);
}

} // namespace corvane

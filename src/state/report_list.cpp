/*
 * Keeps the listed reports in step with the store's files and announces changes through events.
 * The summaries sit in m_runs in row order; m_entries, keyed by a summary's address, holds each
 * one's file name and the way to its samples, so the two must change together. Samples are owned
 * by the entry while a run has no file; otherwise the entry refers to them weakly, and they last
 * as long as m_recent or a caller holds them. Saving and opening post their file work to m_work
 * and touch the list in the completion.
 */
#include "report_list.h"

#include "archive_unavailable_exception.h"
#include "report_store.h"
#include "state_logging.h"

#include <algorithm>

#include <QSet>
#include <QtDebug>

namespace corvane {

ReportList::ReportList(ReportStore& store, ReportListEvents events, WorkQueue::Where where)
    : m_store(store), m_events(std::move(events)), m_work(std::make_unique<WorkQueue>(where))
{
}

std::vector<ListedReport> ReportList::reports() const
{
    // Rows run from the front of m_runs, but callers get the reverse: the last row comes first.
    return {m_runs.rbegin(), m_runs.rend()};
}

std::vector<ListedReport> ReportList::runsOf(AnalyzeMode mode) const
{
    std::vector<ListedReport> runs;
    std::copy_if(m_runs.begin(), m_runs.end(), std::back_inserter(runs),
                 [&](const ListedReport& run) { return run->mode() == mode; });
    return runs;
}

std::vector<AnalyzeMode> ReportList::testedModes() const
{
    std::vector<AnalyzeMode> modes;
    // The result follows the order of allAnalyzeModes, not the order in which the runs were made.
    for (const AnalyzeMode mode : allAnalyzeModes)
        if (std::any_of(m_runs.begin(), m_runs.end(),
                        [&](const ListedReport& run) { return run->mode() == mode; }))
            modes.push_back(mode);
    return modes;
}

bool ReportList::load()
{
    return add(m_store.load());
}

// First half of a load whose files are read elsewhere: the listing returned here goes back to
// finishLoad with the outcomes.
ReportStore::Listing ReportList::beginLoad()
{
    return m_store.listReports();
}

bool ReportList::finishLoad(const ReportStore::Listing& listing,
                            std::vector<ReportFileReader::SummaryOutcome> outcomes)
{
    return add(m_store.adopt(listing, std::move(outcomes)));
}

bool ReportList::add(std::vector<ReportStore::ListedRun> runs)
{
    // A run is known by its id and its file: copies of one run are two reports.
    const auto keyOf = [](const QString& id, const QString& base) {
        // The line break keeps the two parts apart: without it, id "a" with base "bc" would equal
        // id "ab" with base "c".
        return id + QLatin1Char('\n') + base;
    };
    QSet<QString> known;
    known.reserve(qsizetype(m_runs.size()));
    for (const ListedReport& run : m_runs)
        known.insert(keyOf(run->id(), reportFileBase(*run)));
    bool added = false;
    for (ReportStore::ListedRun& listed : runs) {
        if (known.contains(keyOf(listed.summary.id(), listed.baseName)))
            continue;
        m_runs.push_back(std::make_shared<const RunSummary>(std::move(listed.summary)));
        // The key is the address of the shared summary, which stays the same when the vector grows
        // or is sorted. No samples are held yet.
        m_entries.emplace(m_runs.back().get(), Entry{std::move(listed.baseName), nullptr, {}});
        added = true;
    }
    if (!added)
        return false;
    // Stable, so runs that started at the same microsecond keep their order.
    std::stable_sort(m_runs.begin(), m_runs.end(),
                     [](const ListedReport& a, const ListedReport& b) {
                         return a->startMicros() < b->startMicros();
                     });
    // New runs may land between old ones, so a reset is sent rather than a range of inserted rows.
    m_events.reset();
    return true;
}

std::shared_ptr<RunJournal> ReportList::beginRun(const AnalysisRun& run)
{
    return m_store.beginRun(run);
}

void ReportList::keep(StoredRun run, const std::shared_ptr<RunJournal>& journal,
                      std::function<void(const ReportSave&)> saved)
{
    // A save has three steps: begin it here, write on the queue, end it in the completion. Both
    // closures hold the run, so its samples outlive the write.
    const ReportStore::PendingSave pending = m_store.beginSave(journal, *run);
    // Filled on the queue's thread, read in the completion after it.
    struct Outcome {
        std::optional<FileWriteFailure> failure;
        std::optional<RunSummary> summary;
    };
    auto outcome = std::make_shared<Outcome>();
    m_work->post(
        [this, run, pending, outcome] {
            // Working out the figures of a long run takes about as long as writing it.
            outcome->summary = RunSummary::of(*run);
            try {
                outcome->failure = m_store.writeSave(pending, *run);
            } catch (const std::exception& error) {
                // Text the file cannot hold (a name that is not UTF-8): nothing was written.
                outcome->failure = FileWriteFailure{FileWriteFailure::Step::write, pending.path,
                                                    QString::fromUtf8(error.what()), 0, 0};
            }
        },
        [this, run, pending, outcome, saved = std::move(saved)] {
            const ReportSave save = m_store.endSave(pending, *run, outcome->failure);
            // An empty base name marks a run that has no file; it is listed all the same.
            onSaved(run, std::move(*outcome->summary), save.saved() ? pending.baseName : QString());
            saved(save);
        });
}

void ReportList::onSaved(const StoredRun& run, RunSummary summary, const QString& base)
{
    m_runs.push_back(std::make_shared<const RunSummary>(std::move(summary)));
    // When the save failed, the entry itself owns the samples, since there is no file to read them
    // from again.
    Entry entry{base, base.isEmpty() ? run : nullptr, run};
    m_entries.emplace(m_runs.back().get(), std::move(entry));
    m_recent.use(run);
    // Row and count: the third run is announced as row 2, count 1.
    m_events.inserted(int(m_runs.size()) - 1, 1);
    dropPruned();
}

// Calls `opened` before returning when the samples are held or no file is found, otherwise after
// the read. A null run means it could not be opened.
void ReportList::open(const ListedReport& report, std::function<void(StoredRun)> opened)
{
    if (StoredRun held = heldRun(*report)) {
        m_recent.use(held);
        opened(std::move(held));
        return;
    }
    const Entry* entry = entryOf(*report);
    const std::optional<std::filesystem::path> file =
        entry ? m_store.reportFile(entry->base) : std::nullopt;
    if (!file) {
        opened(nullptr);
        return;
    }
    auto read = std::make_shared<ReportFileReader::Outcome>();
    m_work->post([file = *file, read] { *read = ReportFileReader::read(file); },
                 [this, report, read, opened = std::move(opened)] {
                     // Looked up again, since the report may have left the list during the read.
                     // The captured `report` keeps its summary alive, so no other summary can have
                     // taken its address.
                     const auto listed = m_entries.find(report.get());
                     if (listed == m_entries.end() || !read->run ||
                         !report->describes(*read->run)) {
                         qCWarning(lcState).noquote()
                             << QStringLiteral("ReportStore: cannot open %1 — %2")
                                    .arg(report->id(), read->error.value_or(QStringLiteral(
                                                           "its file no longer holds that run")));
                         opened(nullptr);
                         return;
                     }
                     auto run = std::make_shared<const AnalysisRun>(std::move(*read->run));
                     // A weak reference: m_recent keeps the samples, and once nobody holds them
                     // the next open reads the file again.
                     listed->second.opened = run;
                     m_recent.use(run);
                     opened(std::move(run));
                 });
}

StoredRun ReportList::heldRun(const RunSummary& report) const
{
    const Entry* entry = entryOf(report);
    if (!entry)
        return nullptr;
    // Null when the samples have been let go, which for a saved run is normal.
    return entry->unsaved ? entry->unsaved : entry->opened.lock();
}

const ReportList::Entry* ReportList::entryOf(const RunSummary& report) const
{
    const auto entry = m_entries.find(&report);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

void ReportList::dropPruned()
{
    for (const ReportStore::RunFile& pruned : m_store.takePruned())
        dropListed(pruned);
}

bool ReportList::dropListed(const ReportStore::RunFile& file)
{
    // Both parts must match, as copies of a run share its id.
    const auto found = std::find_if(m_runs.begin(), m_runs.end(), [&](const ListedReport& run) {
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
    // dropListed stands first so that it runs for every removed file; after `changed ||` it would
    // be skipped once one was dropped. The same goes for add below.
    for (const ReportStore::RunFile& removed : change.removed)
        changed = dropListed(removed) || changed;
    return add(std::move(change.added)) || changed;
}

std::vector<ListedReport>::iterator ReportList::find(const RunSummary& report)
{
    // Compares addresses, so an equal copy of a listed summary is not found.
    return std::find_if(m_runs.begin(), m_runs.end(),
                        [&](const ListedReport& known) { return known.get() == &report; });
}

std::vector<ListedReport>::iterator ReportList::find(const AnalysisRun& run)
{
    // The listed run whose samples these are first: its copies share its id.
    const auto same = std::find_if(m_runs.begin(), m_runs.end(), [&](const ListedReport& known) {
        return heldRun(*known).get() == &run;
    });
    if (same != m_runs.end())
        return same;
    // Reached when no listed report holds these very samples, as when they were read separately;
    // the first run with that id is taken.
    const QString id = run.id();
    return std::find_if(m_runs.begin(), m_runs.end(),
                        [&](const ListedReport& known) { return known->id() == id; });
}

void ReportList::drop(std::vector<ListedReport>::iterator report)
{
    const int row = int(report - m_runs.begin());
    // Before the entry goes, since heldRun looks the samples up through it.
    if (const StoredRun held = heldRun(**report))
        m_recent.forget(held.get());
    // The key is read through the iterator, so this comes before the erase from m_runs that ends
    // it.
    m_entries.erase(report->get());
    m_runs.erase(report);
    // Sent last, when the list no longer holds the row; its number was taken before the erase.
    m_events.removed(row, 1);
}

bool ReportList::deleteListed(std::vector<ListedReport>::iterator found)
{
    if (found == m_runs.end())
        return false;
    // The caller's summary may be the listed one itself, which must outlive its own removal.
    const ListedReport removed = *found;
    // The name and the stored flag both come from the entry, which drop erases.
    const QString base = reportFileBase(*removed);
    const bool stored = !entryOf(*removed)->base.isEmpty();
    drop(found);
    if (stored)
        m_store.remove(base);
    return true;
}

bool ReportList::deleteReport(const RunSummary& report)
{
    return deleteListed(find(report));
}

bool ReportList::deleteReport(const AnalysisRun& run)
{
    return deleteListed(find(run));
}

bool ReportList::clearReports()
{
    if (m_runs.empty())
        return false;
    // Counted before clearing, as the event needs the number of rows that went.
    const int count = int(m_runs.size());
    m_runs.clear();
    m_entries.clear();
    m_recent.clear();
    m_events.removed(0, count);
    m_store.clear();
    return true;
}

void ReportList::archiveWaiting()
{
    m_store.archiveWaiting();
    // Archived runs the store reports as pruned leave the list here.
    dropPruned();
}

void ReportList::moveToArchive(const RunSummary& report)
{
    const auto found = find(report);
    if (found == m_runs.end())
        return;
    // The caller's summary may be the listed one itself, which must outlive its own removal.
    const ListedReport moved = *found;
    const Entry* entry = entryOf(*moved);
    if (entry->base.isEmpty())
        throw ArchiveUnavailableException(
            {ArchiveFailure::Kind::notARun, {}, QStringLiteral("its report was never written"), 0});
    // Before the drop, so an exception leaves the run listed, and because `entry` points into the
    // map that drop erases from.
    m_store.moveToArchive(entry->base);
    drop(found);
}

std::variant<ListedReport, FileWriteFailure> ReportList::restore(const QByteArray& reportJson,
                                                                 const AnalysisRun& run)
{
    std::variant<ReportStore::ListedRun, FileWriteFailure> restored =
        m_store.restore(reportJson, run);
    // Returned before the list is touched, so a failed write changes no row.
    if (const auto* failure = std::get_if<FileWriteFailure>(&restored))
        return *failure;
    const ReportStore::ListedRun listed = std::get<ReportStore::ListedRun>(restored);
    add({listed});
    dropPruned();
    // Written here last, it is never among the pruned; a run already listed keeps its entry.
    const auto found = std::find_if(m_runs.begin(), m_runs.end(), [&](const ListedReport& known) {
        return known->id() == listed.summary.id() && reportFileBase(*known) == listed.baseName;
    });
    // Should the run not be in the list after all, the caller still gets a summary, one that no
    // entry belongs to.
    return found != m_runs.end() ? *found : std::make_shared<const RunSummary>(listed.summary);
}

std::optional<QString> ReportList::reportsFolder() const
{
    return m_store.folderPath();
}

QString ReportList::reportFileBase(const RunSummary& report) const
{
    const Entry* entry = entryOf(report);
    if (entry && !entry->base.isEmpty())
        return entry->base;
    // Without a stored name, the store works one out from the run's header.
    return m_store.baseNameOf(report.header());
}

QString ReportList::reportFileBase(const AnalysisRun& run) const
{
    // Matched by the samples' address first, so that among copies sharing an id the right file
    // name is given.
    const auto listed = std::find_if(m_runs.begin(), m_runs.end(), [&](const ListedReport& known) {
        return heldRun(*known).get() == &run;
    });
    if (listed != m_runs.end())
        return reportFileBase(**listed);
    return m_store.baseNameOf(run);
}

} // namespace corvane

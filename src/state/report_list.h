#pragma once

#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/run_summary.h"
#include "platform/work_queue.h"
#include "recent_runs.h"
#include "report_store.h"
#include "run_journal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QString>

namespace corvane {

// A run with its samples, shared: a screen may keep showing a report after it left the list.
using StoredRun = std::shared_ptr<const AnalysisRun>;
// A listed report: the summary of a stored run, shared in the same way.
using ListedReport = std::shared_ptr<const RunSummary>;

// How the list moved, told after it moved: rows [first, first + count) of runs().
struct ReportListEvents {
    std::function<void(int first, int count)> inserted = [](int, int) {};
    std::function<void(int first, int count)> removed = [](int, int) {};
    // The list was read again and sorted: any row may have moved.
    std::function<void()> reset = [] {};
};

// Every known report, oldest first, and the only way the application reaches the report
// store: journals are opened through it, ended runs are listed and written, deletions go to
// both, and the reports the store prunes leave the list as they leave the folder. A run is
// listed once per file it is stored in. The list holds summaries; a run's samples are read
// from its file when a page asks for them, and the last few opened stay at hand. The
// mutators say whether the list changed, so the owner notifies only then.
class ReportList {
public:
    // File work (writing reports, reading a run's samples) runs `where` the owner says.
    explicit ReportList(ReportStore& store, ReportListEvents events = {},
                        WorkQueue::Where where = WorkQueue::Where::atOnce);

    const std::vector<ListedReport>& runs() const { return m_runs; }
    // Newest first.
    std::vector<ListedReport> reports() const;
    std::vector<ListedReport> runsOf(AnalyzeMode mode) const;
    // The kinds with at least one run, in the order of the kinds.
    std::vector<AnalyzeMode> testedModes() const;

    // Reads the folder (recovering what a crash left) and adds the runs not already listed:
    // a run may have been recorded while the folder was still being read.
    bool load();
    // load() with the reading done elsewhere: beginLoad() recovers and lists here, the caller
    // summarises the listed files (ReportFileReader::summariseAll, on any thread), and
    // finishLoad() adds the runs not already listed.
    ReportStore::Listing beginLoad();
    bool finishLoad(const ReportStore::Listing& listing,
                    std::vector<ReportFileReader::SummaryOutcome> outcomes);
    // The journal of a run that starts recording; none when there is no folder.
    std::shared_ptr<RunJournal> beginRun(const AnalysisRun& run);
    // Writes the report of a run that has ended, away from the event loop, then lists the
    // run and tells `saved` how the write went. A run whose report could not be written
    // stays listed for this session with its samples in memory (it can still be exported),
    // and the outcome says why and where its samples wait for the next start. The reports
    // this pushed beyond the store's limit leave the list.
    void keep(StoredRun run, const std::shared_ptr<RunJournal>& journal,
              std::function<void(const ReportSave&)> saved);
    // The listed run with its samples, to `opened`: at once when they are at hand, else
    // once read from its file (away from the event loop). `opened` gets none when the run
    // left the list meanwhile or its file no longer reads as that run.
    void open(const ListedReport& report, std::function<void(StoredRun)> opened);
    // The samples of the listed run when they are in memory; none when they must be read.
    StoredRun heldRun(const RunSummary& report) const;
    bool deleteReport(const RunSummary& report);
    // Takes what another program wrote to the folder or deleted from it since the last look
    // (ReportStore::syncWithFolder).
    bool syncWithFolder();
    QStringList unreadableReports() const { return m_store.unreadableReports(); }
    bool deleteReport(const AnalysisRun& run);
    bool clearReports();
    // The store's archiving (ReportStore::archiveWaiting, moveToArchive, restore), with the
    // list following what left the folder and what came into it.
    void archiveWaiting();
    // Throws ArchiveUnavailableException, and the report stays listed, when it did not go.
    void moveToArchive(const RunSummary& report);
    // The listed report of the archived run, written into the folder when it was not there.
    std::variant<ListedReport, FileWriteFailure> restore(const QByteArray& reportJson,
                                                         const AnalysisRun& run);

    std::optional<QString> reportsFolder() const;
    // The name of the file the listed run was read from or written to.
    QString reportFileBase(const RunSummary& report) const;
    QString reportFileBase(const AnalysisRun& run) const;

    // Runs the file work given so far to its end, completions included (tests, benchmarks).
    void finishPending() { m_work->finishPending(); }

private:
    // What the list knows of a listed run beside its summary.
    struct Entry {
        // The file it was read from or written to; empty when no file holds it.
        QString base;
        // The samples of a run no file holds: this session's only copy.
        StoredRun unsaved;
        // The samples as last read or recorded, while anything holds them.
        std::weak_ptr<const AnalysisRun> opened;
    };

    bool add(std::vector<ReportStore::ListedRun> runs);
    // `base` is empty when the report was not written.
    void onSaved(const StoredRun& run, RunSummary summary, const QString& base);
    void dropPruned();
    // Drops the run listed from that file; whether it was listed.
    bool dropListed(const ReportStore::RunFile& file);
    void drop(std::vector<ListedReport>::iterator report);
    bool deleteListed(std::vector<ListedReport>::iterator found);
    std::vector<ListedReport>::iterator find(const RunSummary& report);
    std::vector<ListedReport>::iterator find(const AnalysisRun& run);
    const Entry* entryOf(const RunSummary& report) const;

    ReportStore& m_store;
    ReportListEvents m_events;
    std::vector<ListedReport> m_runs;
    // Keyed by the listed summary; copies of one run share its id but not their entry.
    std::map<const RunSummary*, Entry> m_entries;
    RecentRuns m_recent;
    // Last: it finishes its work before the rest goes, and its completions go with it.
    std::unique_ptr<WorkQueue> m_work;
};

} // namespace corvane

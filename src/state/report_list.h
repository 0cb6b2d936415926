#pragma once

#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "report_store.h"
#include "run_journal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// A stored run, shared: a screen may keep showing a report after it left the list.
using StoredRun = std::shared_ptr<const AnalysisRun>;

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
// listed once per file it is stored in. The mutators say whether the list changed, so the
// owner notifies only then.
class ReportList {
public:
    explicit ReportList(ReportStore& store, ReportListEvents events = {})
        : m_store(store), m_events(std::move(events))
    {
    }

    const std::vector<StoredRun>& runs() const { return m_runs; }
    // Newest first.
    std::vector<StoredRun> reports() const;
    std::vector<StoredRun> runsOf(AnalyzeMode mode) const;
    // The kinds with at least one run, in the order of the kinds.
    std::vector<AnalyzeMode> testedModes() const;

    // Reads the folder (recovering what a crash left) and adds the runs not already listed:
    // a run may have been recorded while the folder was still being read.
    bool load();
    // load() with the reading done elsewhere: beginLoad() recovers and lists here, the caller
    // reads the listed files (ReportFileReader::readAll, on any thread), and finishLoad() adds
    // the runs not already listed.
    ReportStore::Listing beginLoad();
    bool finishLoad(const ReportStore::Listing& listing,
                    std::vector<ReportFileReader::Outcome> outcomes);
    // The journal of a run that starts recording; none when there is no folder.
    std::shared_ptr<RunJournal> beginRun(const AnalysisRun& run);
    // Lists a run that has ended and writes its report. A run whose report could not be
    // written stays listed for this session (it can still be exported), and the outcome
    // says why and where its samples wait for the next start. The reports this pushed beyond
    // the store's limit leave the list.
    ReportSave keep(StoredRun run, const std::shared_ptr<RunJournal>& journal);
    // Takes what another program wrote to the folder or deleted from it since the last look
    // (ReportStore::syncWithFolder).
    bool syncWithFolder();
    QStringList unreadableReports() const { return m_store.unreadableReports(); }
    bool deleteReport(const AnalysisRun& run);
    bool clearReports();

    std::optional<QString> reportsFolder() const;
    // The name of the file the listed run was read from or written to.
    QString reportFileBase(const AnalysisRun& run) const;

private:
    bool holds(const ReportStore::ListedRun& listed) const;
    bool add(std::vector<ReportStore::ListedRun> runs);
    void dropPruned();
    // Drops the run listed from that file; whether it was listed.
    bool dropListed(const ReportStore::RunFile& file);
    void drop(std::vector<StoredRun>::iterator run);
    std::vector<StoredRun>::iterator find(const AnalysisRun& run);

    ReportStore& m_store;
    ReportListEvents m_events;
    std::vector<StoredRun> m_runs;
    // The file of each listed run; copies of one run share its id but not their file.
    std::map<const AnalysisRun*, QString> m_bases;
};

} // namespace corvane

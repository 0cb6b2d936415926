#pragma once

#include "invariant_log.h"
#include "sample_ledger.h"
#include "soak_stats.h"
#include "state/report_save.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane {

class AnalysisRun;
class Clock;

namespace soak {

class SoakRig;

// Keeps what the application received while it recorded, apart from the application, and
// checks each ended run against it: its report on disk must hold every such sample. The
// checked report is then deleted through the application, as an operator clearing the list,
// so that the list in memory does not grow with the hours.
class RunAuditor {
public:
    RunAuditor(SoakRig& rig, const Clock& clock, InvariantLog& log, SoakStats& stats);

    // Listens to the application's device; again after every start.
    void subscribe();
    // The run the state has just ended, counted by its outcome and checked. A run whose report
    // was not written must have every sample in its journal, checked again once the next start
    // has recovered it; only a run whose journal the disk may have refused too
    // (`journalMayHaveFailed`) may be kept nowhere, and it must say so.
    void auditEndedRun(const QString& runId, const QString& kind, bool journalMayHaveFailed);
    // After a start: the runs whose reports were not written are recovered now, whole.
    void checkRecoveries();
    // Runs not written that no start has recovered yet.
    bool recoveriesPending() const { return !m_pending.empty(); }
    // Calls them all lost.
    void failPendingRecoveries();
    // A run whose application was killed: recovered from its journal at the next start.
    void auditRecoveredRun(const QString& runId, const QString& kind,
                           const std::vector<LedgerSample>& received, bool interrupted);

    // The sample as it belongs in `run`, stamped with the clock's now.
    static LedgerSample stamped(const AnalysisRun& run, const TelemetryData& sample,
                                const Clock& clock);

private:
    struct PendingRecovery {
        QString runId;
        QString journalPath;
        std::vector<LedgerSample> samples;
    };

    void auditUnsaved(const QString& runId, const ReportSave& save,
                      const std::vector<LedgerSample>& expected, bool journalMayHaveFailed);
    void checkStored(const QString& runId, const std::vector<LedgerSample>& expected,
                     std::optional<bool> interrupted);

    SoakRig& m_rig;
    const Clock& m_clock;
    InvariantLog& m_log;
    SoakStats& m_stats;
    SampleLedger m_ledger;
    std::vector<PendingRecovery> m_pending;
};

} // namespace soak
} // namespace corvane

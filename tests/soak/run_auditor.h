#pragma once

#include "invariant_log.h"
#include "sample_ledger.h"
#include "soak_stats.h"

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
    // The run the state has just ended, counted by its outcome and checked.
    void auditEndedRun(const QString& runId, const QString& kind);
    // A run whose application was killed: recovered from its journal at the next start.
    void auditRecoveredRun(const QString& runId, const QString& kind,
                           const std::vector<LedgerSample>& received, bool interrupted);

    // The sample as it belongs in `run`, stamped with the clock's now.
    static LedgerSample stamped(const AnalysisRun& run, const TelemetryData& sample,
                                const Clock& clock);

private:
    void checkStored(const QString& runId, const std::vector<LedgerSample>& expected,
                     std::optional<bool> interrupted);

    SoakRig& m_rig;
    const Clock& m_clock;
    InvariantLog& m_log;
    SoakStats& m_stats;
    SampleLedger m_ledger;
};

} // namespace soak
} // namespace corvane

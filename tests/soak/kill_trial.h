#pragma once

#include "invariant_log.h"
#include "run_auditor.h"
#include "soak_random.h"
#include "soak_stats.h"

#include <QString>

namespace corvane {

class ManualClock;

namespace soak {

class SoakRig;

// The application killed in the middle of a run and started again on the same folder. The
// application, as it stands, is forked: the child starts a run, writes every sample it
// received while recording to a side file with one write() each (what reached the kernel
// survives the kill), and SIGKILLs itself at a random moment. The parent, whose copy of the
// application never saw the run, ends its copy, lets the virtual time pass the child's,
// starts the application again and checks that the run came back from its journal with every
// sample of the side file, marked interrupted.
class KillTrial {
public:
    KillTrial(ManualClock& clock, SoakRig& rig, RunAuditor& auditor, InvariantLog& log,
              SoakStats& stats, QString sideFolder);

    // Forks, waits for the child's death and checks the recovery. Call only while nothing
    // records and no operation is open: the child's copy starts from this moment.
    void run(SoakRandom& random);

private:
    [[noreturn]] void runChild(quint64 seed, const QString& sidePath);

    ManualClock& m_clock;
    SoakRig& m_rig;
    RunAuditor& m_auditor;
    InvariantLog& m_log;
    SoakStats& m_stats;
    QString m_sideFolder;
    int m_trials = 0;
};

} // namespace soak
} // namespace corvane

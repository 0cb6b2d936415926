#pragma once

#include "command_watch.h"
#include "device/ota_uploader.h"
#include "domain/analyze_mode.h"
#include "fault_injector.h"
#include "invariant_log.h"
#include "kill_trial.h"
#include "memory_watch.h"
#include "run_auditor.h"
#include "soak_random.h"
#include "soak_stats.h"
#include "storage_faults.h"

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

namespace corvane {

class ManualClock;

namespace testing {
class SmallFileSystem;
}

namespace soak {

class SoakRig;

// The operator and the bench's bad day, at random from one seed, for a given number of
// virtual hours: programs of every kind and manual sessions, firmware uploads cancelled
// midway, every fault switch of the bench and of the disk flipping, the application killed
// in a run and started again.
// Each tick of virtual time it takes one step and checks the invariants it can see.
class SoakDriver {
public:
    static constexpr qint64 tickMs = 50;
    // A command waits for the one in flight and a few queued before it (the profile burst
    // after connecting), each held at most for the five-second answer deadline.
    static constexpr qint64 commandBoundMs = 6 * 5'000 + 1'000;
    // After a cancel, the upload gives up on the command in flight and sends the abort. A
    // start or finish command already queued is still sent and waits out its own deadline,
    // then the abort its own, behind whatever any command may wait for.
    static constexpr qint64 cancelBoundMs =
        OtaUploader::commandDeadlineMs + OtaUploader::abortDeadlineMs + commandBoundMs;

    // `disk` is the small file system the reports folder is on; none where none could be had,
    // and then only the report writes fail.
    SoakDriver(ManualClock& clock, SoakRig& rig, quint64 seed, double hours, QString sideFolder,
               testing::SmallFileSystem* disk);

    // Runs the whole soak; true when every invariant held.
    bool run();
    const SoakStats& stats() const { return m_stats; }

private:
    enum class Activity { idle, program, manual, upload, kill };

    void step();
    void stepIdle();
    void stepProgram();
    void stepManual();
    void stepUpload();
    void stepFaults();
    void checkInvariants();
    bool connected() const;
    // Arms once per activity; true once the arm command has finished either way.
    bool armed();
    void startRun(AnalyzeMode mode);
    void endActivity();
    void windDown();
    qint64 now() const;

    ManualClock& m_clock;
    SoakRig& m_rig;
    SoakRandom m_random;
    qint64 m_endMs;
    InvariantLog m_log;
    SoakStats m_stats;
    CommandWatch m_watch;
    FaultInjector m_faults;
    StorageFaults m_storage;
    RunAuditor m_auditor;
    KillTrial m_kill;
    MemoryWatch m_memory;

    Activity m_activity = Activity::idle;
    qint64 m_activityStartMs = 0;
    qint64 m_waitUntilMs = 0;
    qint64 m_nextFaultMs = 0;
    qint64 m_nextKillMs = 0;
    qint64 m_disconnectedSinceMs = -1;
    int m_hoursDone = 0;
    bool m_everConnected = false;
    bool m_logOverflowSeen = false;
    std::shared_ptr<WatchedCommand> m_connecting;
    std::shared_ptr<WatchedCommand> m_arming;
    std::shared_ptr<WatchedCommand> m_throttle;
    std::shared_ptr<WatchedCommand> m_ending;
    std::shared_ptr<WatchedCommand> m_upload;

    // The run of the current activity.
    AnalyzeMode m_programMode = AnalyzeMode::sweep;
    std::optional<QString> m_runId;
    QString m_runKind;
    qint64 m_runDeadlineMs = 0;
    qint64 m_nextThrottleMs = 0;
    qint64 m_sessionEndMs = 0;
    qint64 m_cancelAtMs = 0;
    bool m_cancelled = false;
    // A storage fault that may refuse a journal was on while the current run recorded.
    bool m_journalMayHaveFailed = false;
};

} // namespace soak
} // namespace corvane

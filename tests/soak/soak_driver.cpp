/*
 * Plays the operator in virtual time, one step per tick. run() repeats step(), a clock advance and
 * the invariant checks; step() flips faults and reconnects before it serves the current activity.
 * Program and manual activities first arm, then start a run and set m_runId, and hand the run to
 * the auditor once recording has stopped; endActivity() then clears their state and sets a pause.
 * Choices here are drawn from m_random, so adding or reordering a draw changes the rest of the
 * soak for the same seed.
 */
#include "soak_driver.h"

#include "device/device_client.h"
#include "domain/analysis_run.h"
#include "platform/manual_clock.h"
#include "short_programs.h"
#include "soak_rig.h"
#include "state/app_state.h"
#include "transport/ble_transport.h"

namespace corvane::soak {

namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 memorySamplePeriodMs = 10'000;
// The operator notices a dropped link and connects again after a moment.
constexpr qint64 reconnectPauseMs = 1'000;
// A manual session whose link is gone is ended by the operator after a while.
constexpr qint64 manualGiveUpMs = 5'000;
// A program that should long have ended is stopped (not an invariant: the soak moves on).
constexpr qint64 programOverrunMs = 120'000;

QByteArray randomImage(SoakRandom& random)
{
    // Left uninitialized because the loop writes every byte. Each byte takes a draw, so the image
    // size also shifts the draws that follow.
    QByteArray image(random.between(4 * 1024, 64 * 1024), Qt::Uninitialized);
    for (char& byte : image)
        byte = char(random.between(0, 255));
    return image;
}

} // namespace

// Members are built in the order the header declares them, and several take references to earlier
// ones: the log before the watch, the auditor before the kill trial. The end is fixed here, not in
// run(): 1.5 hours end 5,400,000 ms after construction.
SoakDriver::SoakDriver(ManualClock& clock, SoakRig& rig, quint64 seed, double hours,
                       QString sideFolder, testing::SmallFileSystem* disk)
    : m_clock(clock), m_rig(rig), m_random(seed),
      m_endMs(clock.monotonicMs() + qint64(hours * double(hourMs))), m_log(seed, clock),
      m_watch(clock, m_log), m_faults(rig.bench(), m_random.engine()),
      m_storage(rig.reportWriter(), disk), m_auditor(rig, clock, m_log, m_stats),
      m_kill(clock, rig, m_auditor, m_log, m_stats, std::move(sideFolder)),
      m_memory(m_log, hours > 2), m_disconnectedSinceMs(clock.monotonicMs())
{
    // The application already up is subscribed to directly; the hook covers later starts, where
    // waiting recoveries are checked as well.
    m_auditor.subscribe();
    m_rig.onStarted([this] {
        m_auditor.subscribe();
        m_auditor.checkRecoveries();
    });
}

qint64 SoakDriver::now() const
{
    return m_clock.monotonicMs();
}

bool SoakDriver::connected() const
{
    return m_rig.device().isConnected();
}

bool SoakDriver::run()
{
    const qint64 startMs = now();
    m_nextFaultMs = now() + m_random.between(5'000, 40'000);
    m_nextKillMs = now() + m_random.between(2 * 60'000, 15 * 60'000);
    qint64 nextHourMs = startMs + hourMs;
    qint64 nextMemorySampleMs = startMs;
    // The checks follow the advance, so they see what the tick has brought.
    while (now() < m_endMs) {
        step();
        m_clock.advance(tickMs);
        checkInvariants();
        if (now() >= nextMemorySampleMs) {
            m_memory.sample();
            nextMemorySampleMs = now() + memorySamplePeriodMs;
        }
        // A loop, because a kill trial can move the clock by far more than a tick. A jump from
        // minute 59 to minute 121 ends hours 1 and 2, each with its own number.
        while (now() >= nextHourMs) {
            m_memory.hourEnded(++m_hoursDone);
            nextHourMs += hourMs;
        }
    }
    windDown();

    // The totals are taken after windDown(), which can still add breaches and restarts. The
    // bench's fault counts are assigned first and the disk's added to them.
    m_stats.virtualHours = double(now() - startMs) / double(hourMs);
    m_stats.faultsInjected = m_faults.injected();
    for (const auto& [kind, count] : m_storage.injected())
        m_stats.faultsInjected[kind] += count;
    m_memory.sample();
    m_stats.peakRssBytes = m_memory.peakBytes();
    m_stats.breaches = m_log.breaches();
    return m_log.held();
}

void SoakDriver::step()
{
    stepFaults();
    // Once set, this stays set for the run, even if the fault clears before the end: a journal
    // refused earlier may still be missing. startRun() sets it afresh.
    if (m_storage.journalMayFail() && m_rig.state().recording())
        m_journalMayHaveFailed = true;
    // One attempt runs at a time. A drop seen at 10,000 ms is answered from 11,000 ms on; a failed
    // attempt does not restart the pause, so the next follows on a later tick.
    if (!connected() && m_disconnectedSinceMs >= 0 && (!m_connecting || m_connecting->finished) &&
        now() - m_disconnectedSinceMs >= reconnectPauseMs)
        m_connecting = m_watch.watch(QStringLiteral("connect"),
                                     m_rig.device().connectToDevice(m_rig.benchDevice()),
                                     BleTransport::connectDeadlineMs + commandBoundMs);
    switch (m_activity) {
    case Activity::idle:
        stepIdle();
        break;
    case Activity::program:
        stepProgram();
        break;
    case Activity::manual:
        stepManual();
        break;
    case Activity::upload:
        stepUpload();
        break;
    // stepIdle() runs the whole trial in one step and returns to idle, so there is nothing to do
    // here.
    case Activity::kill:
        break;
    }
}

void SoakDriver::stepFaults()
{
    if (now() < m_nextFaultMs)
        return;
    // The second chance applies to the remaining 90 percent: 10 percent calm everything, 22.5
    // percent flip a disk fault and 67.5 percent a bench fault.
    if (m_random.chance(0.1)) {
        m_faults.calm();
        m_storage.calm();
    } else if (m_random.chance(0.25)) {
        m_storage.flipOne(m_random);
    } else {
        m_faults.flipOne();
    }
    m_nextFaultMs = now() + m_random.between(5'000, 40'000);
}

void SoakDriver::stepIdle()
{
    if (!connected() || now() < m_waitUntilMs)
        return;
    m_activityStartMs = now();
    // A trial that is due while a command is still open stays due, and an ordinary activity may be
    // chosen first.
    if (now() >= m_nextKillMs && !m_rig.state().recording() && m_watch.quiet()) {
        m_activity = Activity::kill;
        // The kill trial checks that a crash loses nothing, which takes a disk that works.
        m_storage.calm();
        m_kill.run(m_random);
        // Counted from the time after the trial, which has moved the clock.
        m_nextKillMs = now() + m_random.between(5 * 60'000, 25 * 60'000);
        endActivity();
        return;
    }
    // 45 in 100 choose a program, 30 a manual session, 10 an upload and 15 a longer pause. The
    // chosen activity takes its first step on the next tick.
    const qint64 choice = m_random.between(0, 99);
    if (choice < 45) {
        m_activity = Activity::program;
        // The bounds must fit allAnalyzeModes: a mode added past index 7 would not be drawn.
        m_programMode = allAnalyzeModes.at(size_t(m_random.between(0, 7)));
    } else if (choice < 75) {
        m_activity = Activity::manual;
    } else if (choice < 85) {
        m_activity = Activity::upload;
    } else {
        m_waitUntilMs = now() + m_random.between(1'000, 10'000);
    }
}

bool SoakDriver::armed()
{
    // endActivity() clears m_arming, which is what limits arming to once per activity. A failed
    // arm also returns true; startRun() then finds out whether the state records.
    if (!m_arming)
        m_arming = m_watch.watch(QStringLiteral("arm"), m_rig.state().arm(), commandBoundMs);
    return m_arming->finished;
}

void SoakDriver::startRun(AnalyzeMode mode)
{
    AppState& state = m_rig.state();
    const ParamValues params = ShortPrograms::draw(mode, m_random);
    if (mode == AnalyzeMode::manual) {
        state.setManualRecording(true);
        state.startManualRun();
    } else {
        state.startAnalysis(mode, params);
    }
    const std::shared_ptr<const AnalysisRun> run = state.currentRun();
    // When the start was refused, m_runId stays empty, which is how stepManual() knows that no
    // session began.
    if (!state.recording() || !run) {
        endActivity();
        return;
    }
    m_runId = run->id();
    m_runKind = analyzeModeName(mode);
    m_journalMayHaveFailed = m_storage.journalMayFail();
    // A 20-second plan started at 100,000 ms gives a deadline of 240,000 ms. Paused time counts
    // towards it, but stepProgram() looks at it only while the run is not paused.
    m_runDeadlineMs = now() + ShortPrograms::planMs(mode, params) + programOverrunMs;
}

void SoakDriver::stepProgram()
{
    AppState& state = m_rig.state();
    if (!m_runId) {
        if (armed())
            startRun(m_programMode);
        return;
    }
    if (state.recording()) {
        // Chances are per 50 ms tick: 0.02 resumes after 2.5 seconds on average, 0.0005 pauses
        // after about 100 seconds.
        if (state.paused()) {
            if (m_random.chance(0.02))
                state.resumeAnalysis();
        } else if (m_random.chance(0.0005)) {
            state.pauseAnalysis();
        } else if (m_random.chance(0.0005) || now() > m_runDeadlineMs) {
            state.stopAnalysis();
        }
        return;
    }
    // Reached on the first step after recording stopped, whatever stopped it. The audit needs the
    // run's id, so it comes before endActivity() clears it.
    m_auditor.auditEndedRun(*m_runId, m_runKind, m_journalMayHaveFailed);
    endActivity();
}

void SoakDriver::stepManual()
{
    AppState& state = m_rig.state();
    if (!m_runId) {
        if (!armed())
            return;
        startRun(AnalyzeMode::manual);
        if (m_runId) {
            ++m_stats.manualSessions;
            m_sessionEndMs = now() + m_random.between(5'000, 90'000);
            m_nextThrottleMs = now();
        }
        return;
    }
    if (state.recording()) {
        // With a disarm or abort issued, nothing more is sent; otherwise each tick past the
        // session's end would issue another.
        if (m_ending)
            return;
        if (!connected() && m_disconnectedSinceMs >= 0 &&
            now() - m_disconnectedSinceMs > manualGiveUpMs) {
            state.stopAnalysis();
        } else if (now() >= m_sessionEndMs) {
            // Five in ten end by disarming, three by a stop and two by an abort.
            const qint64 choice = m_random.between(0, 9);
            if (choice < 5)
                m_ending = m_watch.watch(QStringLiteral("disarm"), state.disarm(), commandBoundMs);
            else if (choice < 8)
                state.stopAnalysis();
            else
                m_ending = m_watch.watch(QStringLiteral("abort"), state.abort(), commandBoundMs);
        } else if (now() >= m_nextThrottleMs && (!m_throttle || m_throttle->finished)) {
            const double percent =
                m_random.chance(0.1) ? m_random.real(60, 100) : m_random.real(0, 60);
            // The next throttle waits until this one has finished, so throttle commands do not
            // pile up and outlast their bound.
            m_throttle = m_watch.watch(QStringLiteral("set throttle"), state.setThrottle(percent),
                                       commandBoundMs);
            m_nextThrottleMs = now() + m_random.between(300, 3'000);
        }
        return;
    }
    m_auditor.auditEndedRun(*m_runId, m_runKind, m_journalMayHaveFailed);
    endActivity();
}

void SoakDriver::stepUpload()
{
    AppState& state = m_rig.state();
    if (!m_upload) {
        // The update card is offered only with the motor down.
        if (state.armed() && !m_ending)
            m_ending = m_watch.watch(QStringLiteral("disarm"), state.disarm(), commandBoundMs);
        // The upload waits for the disarm to finish, either way; a motor that was already down
        // goes straight on.
        if (m_ending && !m_ending->finished)
            return;
        ++m_stats.uploadsStarted;
        m_cancelAtMs = now() + m_random.between(100, 4'000);
        m_cancelled = false;
        // An upload still running is cancelled at m_cancelAtMs, so its bound is the time until
        // then plus the cancel's own: with a cancel due in 2,000 ms, 2,000 + cancelBoundMs.
        m_upload = m_watch.watch(
            QStringLiteral("firmware upload"),
            state.ota().upload(randomImage(m_random), QStringLiteral("soak-firmware.bin")),
            m_cancelAtMs - now() + cancelBoundMs);
        return;
    }
    if (!m_upload->finished) {
        if (!m_cancelled && now() >= m_cancelAtMs) {
            state.ota().cancel();
            m_cancelled = true;
            // The cancel lands on the first tick past its moment: its bound counts from here.
            m_upload->boundMs = now() - m_upload->issuedMs + cancelBoundMs;
        }
        return;
    }
    // Success is asked first, so an upload that completes despite its cancel counts as completed.
    // No result counts as no success.
    if (m_upload->result.value_or(false))
        ++m_stats.uploadsCompleted;
    else if (m_cancelled)
        ++m_stats.uploadsCancelled;
    else
        ++m_stats.uploadsFailed;
    state.ota().reset();
    endActivity();
}

void SoakDriver::endActivity()
{
    // m_connecting is left alone, since reconnecting runs alongside the activities.
    m_activity = Activity::idle;
    m_runId.reset();
    m_arming.reset();
    m_throttle.reset();
    m_ending.reset();
    m_upload.reset();
    m_waitUntilMs = now() + m_random.between(200, 3'000);
}

void SoakDriver::checkInvariants()
{
    m_watch.check();
    const qsizetype logLines = m_rig.state().logs().size();
    // One breach per overflow: the flag keeps later ticks quiet until the log is back within its
    // capacity.
    if (logLines > AppState::logCapacity && !m_logOverflowSeen)
        m_log.breach(
            QStringLiteral("session log"),
            QStringLiteral("%1 lines, more than %2").arg(logLines).arg(AppState::logCapacity));
    m_logOverflowSeen = logLines > AppState::logCapacity;

    const bool up = connected();
    // -1 stands for a link that is up. The first connection is not counted as a reconnect.
    if (up && m_disconnectedSinceMs >= 0) {
        if (m_everConnected)
            ++m_stats.reconnects;
        m_everConnected = true;
        m_disconnectedSinceMs = -1;
    } else if (!up && m_disconnectedSinceMs < 0) {
        m_disconnectedSinceMs = now();
    }
}

void SoakDriver::windDown()
{
    AppState& state = m_rig.state();
    // Two command bounds are 62 virtual seconds. step() is not called here, so no new fault or
    // activity starts while the open ones end.
    const qint64 until = now() + 2 * commandBoundMs;
    while (now() < until && (state.recording() || state.ota().isBusy() || !m_watch.quiet())) {
        if (state.recording())
            state.stopAnalysis();
        if (state.ota().isBusy())
            state.ota().cancel();
        m_clock.advance(tickMs);
        m_watch.check();
    }
    // A run that was already audited has no m_runId any more, so none is audited twice. This
    // precedes the check for pending recoveries because it may add one.
    if (m_runId && !state.recording())
        m_auditor.auditEndedRun(*m_runId, m_runKind, m_journalMayHaveFailed);
    m_watch.check();
    // A last start on a disk that works recovers every run whose report was not written.
    m_storage.calm();
    if (m_auditor.recoveriesPending()) {
        m_rig.stop();
        m_rig.start();
        ++m_stats.restarts;
    }
    // The start above has checked the recoveries through the hook, so a run still waiting now
    // counts as lost.
    m_auditor.failPendingRecoveries();
}

} // namespace corvane::soak

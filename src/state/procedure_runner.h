#pragma once

#include "domain/low_voltage_watch.h"
#include "domain/run_end.h"
#include "domain/run_limits.h"
#include "domain/telemetry_data.h"
#include "domain/throttle_schedule.h"
#include "platform/clock.h"
#include "run_stopwatch.h"

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QtGlobal>
#include <qcoro/qcorotask.h>

namespace corvane {

// Drives one program's throttle plan against a run clock and ends it, once, when the plan
// runs out, the operator stops it, a sample passes a limit, the pack stays below its floor or
// the bench refuses a throttle command. Used for one run only.
class ProcedureRunner {
public:
    // Commands a throttle percent. Fails with BenchRefusedException when the bench refuses
    // it, which stops the program: a bench that will not take the throttle is not following
    // the plan. Any other failure the runner ignores (the next point change tries again).
    using SetThrottle = std::function<QCoro::Task<void>(double percent)>;
    // Told how the program ended and, for `limit`, the limit code. The runner is already
    // finished when it is called, so the callee may destroy it.
    using OnEnded = std::function<void(RunEnd end, std::optional<LimitCode> code)>;
    // Told the index of the plan's segment the run has just entered.
    using OnStep = std::function<void(int index)>;

    static constexpr qint64 tickMs = 100;
    // A new throttle goes out only this far from the last one and this long after it.
    static constexpr double minStepPercent = 0.4;
    static constexpr qint64 minGapMs = 200;

    ProcedureRunner(Clock& clock, ThrottleSchedule plan, SetThrottle setThrottle, RunLimits limits,
                    OnEnded onEnded);
    ~ProcedureRunner();
    ProcedureRunner(const ProcedureRunner&) = delete;
    ProcedureRunner& operator=(const ProcedureRunner&) = delete;

    // Before start(): who hears of each segment as the run enters it.
    void setOnStep(OnStep onStep) { m_onStep = std::move(onStep); }
    void start();
    // Run-clock seconds, to the millisecond.
    double elapsed() const;
    void pause();
    void resume();
    void stop();
    // Ends with `limit` and the code, or with `stopped` when there is none.
    void cut(std::optional<LimitCode> code);
    // Checked while running, paused included; the pack floor by the clock's time of arrival.
    void onSample(const TelemetryData& sample);
    // Stops everything for good without reporting an end.
    void dispose();

    const ThrottleSchedule& plan() const { return m_plan; }
    const RunLimits& limits() const { return m_limits; }
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    bool isFinished() const { return m_finished; }
    bool isSending() const { return m_command->sending; }
    const std::optional<double>& lastSent() const { return m_lastSent; }

private:
    // What the command in flight settles, shared with it so that it can even when the
    // runner is gone by then. A refusal is read at the next tick, not acted on from inside
    // the command: the end it causes may destroy the runner, and with it the command.
    struct CommandState {
        bool sending = false;
        bool refused = false;
    };
    // Runs one throttle command to its end, notes a refusal and clears the in-flight flag
    // whatever happens. It holds its own copies of everything it touches, so the runner may
    // be gone by the time the command completes.
    static QCoro::Task<void> commandThrottle(SetThrottle setThrottle, double percent,
                                             std::shared_ptr<CommandState> command);

    void drive();
    bool worthSending(double target) const;
    void send(double target);
    void end(RunEnd how, std::optional<LimitCode> code = std::nullopt);
    void halt();

    Clock& m_clock;
    ThrottleSchedule m_plan;
    SetThrottle m_setThrottle;
    RunLimits m_limits;
    OnEnded m_onEnded;
    LowVoltageWatch m_lowVoltage;
    OnStep m_onStep = [](int) {};
    std::optional<int> m_step;
    RunStopwatch m_runClock;
    Timer m_tick;
    bool m_running = false;
    bool m_paused = false;
    bool m_finished = false;
    // Shared with the command in flight.
    std::shared_ptr<CommandState> m_command = std::make_shared<CommandState>();
    // The throttle command on its way; it finishes on its own should the runner go first.
    std::optional<QCoro::Task<void>> m_inFlight;
    std::optional<double> m_lastSent;
    // Monotonic, so that a change of the system time cannot hold the throttle back.
    std::optional<qint64> m_lastSentAtMs;
};

} // namespace corvane

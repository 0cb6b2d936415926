#include "procedure_runner.h"

#include "protocol/bench_refused_exception.h"

#include <cmath>

namespace corvane {

ProcedureRunner::ProcedureRunner(Clock& clock, ThrottleSchedule plan, SetThrottle setThrottle,
                                 RunLimits limits, OnEnded onEnded)
    : m_clock(clock), m_plan(std::move(plan)), m_setThrottle(std::move(setThrottle)),
      m_limits(std::move(limits)), m_onEnded(std::move(onEnded)),
      m_lowVoltage(m_limits.packFloor()), m_runClock(clock)
{
}

ProcedureRunner::~ProcedureRunner() = default;

void ProcedureRunner::start()
{
    if (m_running || m_finished)
        return;
    if (m_plan.isEmpty()) {
        end(RunEnd::finished);
        return;
    }
    m_running = true;
    m_runClock.start();
    m_tick = m_clock.periodic(tickMs, [this] { drive(); });
    drive();
}

double ProcedureRunner::elapsed() const
{
    return double(m_runClock.elapsedMs()) / 1000.0;
}

void ProcedureRunner::pause()
{
    if (!m_running || m_paused)
        return;
    m_paused = true;
    m_runClock.stop();
}

void ProcedureRunner::resume()
{
    if (!m_running || !m_paused)
        return;
    m_paused = false;
    m_runClock.start();
}

void ProcedureRunner::stop()
{
    end(RunEnd::stopped);
}

void ProcedureRunner::cut(std::optional<LimitCode> code)
{
    if (code)
        end(RunEnd::limit, code);
    else
        end(RunEnd::stopped);
}

void ProcedureRunner::onSample(const TelemetryData& sample)
{
    if (!m_running || m_finished)
        return;
    if (std::optional<LimitCode> code = m_limits.exceededBy(sample))
        end(RunEnd::limit, code);
    else if (m_lowVoltage.take(sample.voltage, m_clock.monotonicMs()))
        end(RunEnd::limit, LimitCode::voltage);
}

void ProcedureRunner::dispose()
{
    // Finished too, silently: a discarded runner must neither start again nor report.
    m_finished = true;
    halt();
}

void ProcedureRunner::drive()
{
    if (!m_running || m_finished)
        return;
    // Paused or not: the refused command was one of the plan's.
    if (m_command->refused) {
        end(RunEnd::throttleRefused);
        return;
    }
    if (m_paused)
        return;
    const std::optional<ThrottleStage> stage = m_plan.stageAt(elapsed());
    if (!stage) {
        end(RunEnd::finished);
        return;
    }
    if (stage->index != m_step) {
        m_step = stage->index;
        m_onStep(stage->index);
    }
    const double target = stage->segment.throttleAt(stage->offset);
    if (worthSending(target))
        send(target);
}

bool ProcedureRunner::worthSending(double target) const
{
    if (m_command->sending)
        return false;
    if (!m_lastSent)
        return true;
    if (std::abs(target - *m_lastSent) < minStepPercent)
        return false;
    return m_clock.monotonicMs() - *m_lastSentAtMs >= minGapMs;
}

QCoro::Task<void> ProcedureRunner::commandThrottle(SetThrottle setThrottle, double percent,
                                                   std::shared_ptr<CommandState> command)
{
    try {
        co_await setThrottle(percent);
    } catch (const BenchRefusedException&) {
        command->refused = true;
    } catch (...) {
        // A failed command is the application state's to log; the runner only needs to know
        // the link is free again, and the next point change will try anew.
    }
    command->sending = false;
}

void ProcedureRunner::send(double target)
{
    m_command->sending = true;
    m_lastSent = target;
    m_lastSentAtMs = m_clock.monotonicMs();
    // Kept, not awaited: the tick goes on while the command travels, and the sending flag
    // keeps a second one from following it, so the one replaced here has ended.
    m_inFlight = commandThrottle(m_setThrottle, target, m_command);
}

void ProcedureRunner::end(RunEnd how, std::optional<LimitCode> code)
{
    if (m_finished)
        return;
    m_finished = true;
    halt();
    // Last, and through a copy: the callee may well destroy this runner.
    const OnEnded onEnded = m_onEnded;
    onEnded(how, std::move(code));
}

void ProcedureRunner::halt()
{
    m_tick.cancel();
    m_runClock.stop();
    m_running = false;
    m_paused = false;
}

} // namespace corvane

#include "procedure_runner.h"

#include <cmath>

namespace corvane {

namespace {

// Runs one throttle command to its end and clears the in-flight flag whatever happens. It
// holds its own copies of everything it touches, so the runner may be gone by the time the
// command completes.
QCoro::Task<void> commandThrottle(ProcedureRunner::SetThrottle setThrottle, double percent,
                                  std::shared_ptr<bool> sending)
{
    try {
        co_await setThrottle(percent);
    } catch (...) {
        // A failed command is the application state's to log; the runner only needs to know
        // the link is free again, and the next point change will try anew.
    }
    *sending = false;
}

} // namespace

ProcedureRunner::ProcedureRunner(Clock& clock, ThrottleSchedule plan, SetThrottle setThrottle,
                                 RunLimits limits, OnEnded onEnded)
    : m_clock(clock), m_plan(std::move(plan)), m_setThrottle(std::move(setThrottle)),
      m_limits(std::move(limits)), m_onEnded(std::move(onEnded)), m_runClock(clock)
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
}

void ProcedureRunner::dispose()
{
    // Finished too, silently: a discarded runner must neither start again nor report.
    m_finished = true;
    halt();
}

void ProcedureRunner::drive()
{
    if (!m_running || m_paused || m_finished)
        return;
    const std::optional<ThrottleStage> stage = m_plan.stageAt(elapsed());
    if (!stage) {
        end(RunEnd::finished);
        return;
    }
    const double target = stage->segment.throttleAt(stage->offset);
    if (worthSending(target))
        send(target);
}

bool ProcedureRunner::worthSending(double target) const
{
    if (*m_sending)
        return false;
    if (!m_lastSent)
        return true;
    if (std::abs(target - *m_lastSent) < minStepPercent)
        return false;
    return m_clock.monotonicMs() - *m_lastSentAtMs >= minGapMs;
}

void ProcedureRunner::send(double target)
{
    *m_sending = true;
    m_lastSent = target;
    m_lastSentAtMs = m_clock.monotonicMs();
    // Kept, not awaited: the tick goes on while the command travels, and the sending flag
    // keeps a second one from following it, so the one replaced here has ended.
    m_command = commandThrottle(m_setThrottle, target, m_sending);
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

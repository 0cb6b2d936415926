#include "safe_exit.h"

#include "state/app_state.h"

#include <exception>

namespace corvane {

SafeExit::SafeExit(AppState& state, Clock& clock, QObject* parent)
    : QObject(parent), m_state(state), m_clock(clock), m_statePointer(&state)
{
}

SafeExit::~SafeExit() = default;

void SafeExit::request()
{
    if (m_standingDown) {
        finish(true);
        return;
    }
    if (!m_state.isConnected()) {
        // Nothing can be sent. A recording still ends here rather than as a crash would,
        // so its report is kept whole instead of being recovered from the journal.
        if (m_state.recording())
            m_state.stopAnalysis();
        emit mayExit();
        return;
    }
    if (!m_state.benchWork()) {
        emit mayExit();
        return;
    }
    if (m_unconfirmed && m_state.armed()) {
        m_question.emplace(askAgain());
        return;
    }
    beginStandDown();
}

void SafeExit::beginStandDown()
{
    m_standingDown = true;
    m_unconfirmed = false;
    m_cap = m_clock.singleShot(capMs, [this] { finish(); });
    emit standingDown();
    m_task.emplace(standDown());
}

QCoro::Task<void> SafeExit::askAgain()
{
    const QPointer<SafeExit> self(this);
    const LeaveAnswer answer = co_await m_state.askLeaving();
    if (!self || !m_statePointer)
        co_return;
    if (answer == LeaveAnswer::leave)
        emit mayExit();
    else if (answer == LeaveAnswer::disarmAndLeave && !m_standingDown)
        beginStandDown();
}

QCoro::Task<void> SafeExit::standDown()
{
    const QPointer<SafeExit> self(this);
    // The motor goes down even should this object go first: from the first wait on, only
    // the state is touched until `self` has been checked.
    const QPointer<AppState> state(&m_state);
    // A program ends as the operator's stop ends it: stopped, never finished, its samples
    // kept. A manual session is left to the disarm, which ends it as finished.
    if (state->analyzing())
        state->stopAnalysis();
    try {
        // The end of a program has already brought the throttle back to idle; a second
        // command would only queue ahead of the disarm.
        if (state->armed() && state->throttlePercent() > state->armThrottlePercent()) {
            co_await state->setThrottle(0);
            if (!state)
                co_return;
        }
        co_await state->disarm();
    } catch (const std::exception&) {
        // Whatever went wrong on the way, the exit goes ahead; the session log has it.
    }
    if (self && state)
        finish();
}

void SafeExit::finish(bool insisted)
{
    if (!m_standingDown)
        return;
    m_standingDown = false;
    m_cap.cancel();
    // Cut short before the disarm's answer (the cap, or the operator insisting): the
    // session is ended here so its report is kept whole.
    if (m_statePointer && m_state.recording())
        m_state.stopAnalysis();
    // Never gone as if the motor were down while the bench still reports it armed.
    if (!insisted && m_statePointer && m_state.isConnected() && m_state.armed()) {
        m_unconfirmed = true;
        emit disarmUnconfirmed();
        return;
    }
    emit mayExit();
}

} // namespace corvane

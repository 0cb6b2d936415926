#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace corvane {

// The operator's answer to one question, which a coroutine awaits: yes or no, and for a
// question with a preferred way ahead, whether yes went that way. Copies share the answer;
// the first settle() wins and resumes the waiting coroutine inside the call.
class QuestionOutcome {
public:
    QuestionOutcome() : m_state(std::make_shared<State>()) {}

    bool isSettled() const { return m_state->answer.has_value(); }

    void settle(bool yes, bool preferred = false) const
    {
        if (isSettled())
            return;
        // The resumed coroutine may drop every other copy of this outcome.
        const std::shared_ptr<State> state = m_state;
        state->preferred = yes && preferred;
        state->answer = yes;
        if (std::coroutine_handle<> waiting = std::exchange(state->waiter, {}))
            waiting.resume();
    }

    bool await_ready() const noexcept { return isSettled(); }
    void await_suspend(std::coroutine_handle<> waiting) const { m_state->waiter = waiting; }
    bool await_resume() const { return *m_state->answer; }
    // Yes, the preferred way.
    bool preferred() const { return m_state->preferred; }

private:
    struct State {
        std::optional<bool> answer;
        bool preferred = false;
        std::coroutine_handle<> waiter;
    };

    std::shared_ptr<State> m_state;
};

} // namespace corvane

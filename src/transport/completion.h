#pragma once

#include "platform/clock.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <QMetaObject>
#include <QObject>

namespace corvane {

// The one outcome of something a coroutine waits for: a value, a failure, or a deadline on
// the injected clock, whichever comes first. Copies share the outcome, so signal handlers
// can settle it after the waiting coroutine is gone. Settling disconnects every watched
// connection and cancels the deadline, so nothing outlives the wait; later settlements are
// ignored. The waiting coroutine resumes inside the call that settles it.
template <typename T = std::monostate> class Completion {
public:
    Completion() : m_state(std::make_shared<State>()) {}

    bool isSettled() const { return m_state->isSettled(); }

    void resolve(T value = T{}) const
    {
        if (isSettled())
            return;
        m_state->value = std::move(value);
        finish();
    }

    void fail(std::exception_ptr error) const
    {
        if (isSettled())
            return;
        m_state->error = std::move(error);
        finish();
    }

    template <typename Exception> void fail(Exception error) const
    {
        fail(std::make_exception_ptr(std::move(error)));
    }

    // Disconnects `connection` once the outcome is known.
    void watch(QMetaObject::Connection connection) const
    {
        if (isSettled())
            QObject::disconnect(connection);
        else
            m_state->connections.push_back(std::move(connection));
    }

    // Fails with `error` when nothing else settles the outcome within `ms` of `clock`'s time.
    template <typename Exception> void expireAfter(Clock& clock, qint64 ms, Exception error) const
    {
        std::weak_ptr<State> weak = m_state;
        m_state->deadline =
            clock.singleShot(ms, [weak, failure = std::make_exception_ptr(std::move(error))] {
                if (auto state = weak.lock())
                    Completion(std::move(state)).fail(failure);
            });
    }

    bool await_ready() const noexcept { return isSettled(); }
    void await_suspend(std::coroutine_handle<> waiting) const { m_state->waiter = waiting; }
    T await_resume() const
    {
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        return std::move(*m_state->value);
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
        std::vector<QMetaObject::Connection> connections;
        Timer deadline;

        bool isSettled() const { return value.has_value() || error != nullptr; }
    };

    explicit Completion(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void finish() const
    {
        // The resumed coroutine may drop every other copy of this outcome.
        const std::shared_ptr<State> state = m_state;
        for (const QMetaObject::Connection& connection : state->connections)
            QObject::disconnect(connection);
        state->connections.clear();
        state->deadline.cancel();
        if (std::coroutine_handle<> waiting = std::exchange(state->waiter, {}))
            waiting.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace corvane

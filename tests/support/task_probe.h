/*
 * Runs a coroutine task and keeps its result where a test can read it at any moment. The
 * constructor hands the task to observe(), which awaits it and writes the value or the exception
 * into a shared Outcome that the accessors read. QCoro tasks start at once, so one that never
 * suspends has finished when the constructor returns.
 */
#pragma once

#include "domain/corvane_exception.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane::testing {

// Watches a task without awaiting it, so a test can move a ManualClock and then ask whether
// the task has finished, with what value or which failure.
template <typename T = void> class TaskProbe {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    explicit TaskProbe(QCoro::Task<T>&& task)
        : m_outcome(std::make_shared<Outcome>()), m_runner(observe(std::move(task), m_outcome))
    {
    }

    bool finished() const { return m_outcome->finished; }
    // A suspended task has no error yet either, so the error alone cannot tell success from
    // waiting.
    bool succeeded() const { return finished() && !m_outcome->error; }
    const std::optional<Value>& value() const { return m_outcome->value; }
    const std::exception_ptr& exception() const { return m_outcome->error; }

    // The failure's message, empty when there was none.
    QString error() const
    {
        if (!m_outcome->error)
            return {};
        try {
            std::rethrow_exception(m_outcome->error);
        } catch (const CorvaneException& error) {
            return error.message();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
    }

    template <typename Exception> bool failedWith() const
    {
        if (!m_outcome->error)
            return false;
        try {
            std::rethrow_exception(m_outcome->error);
        } catch (const Exception&) {
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    struct Outcome {
        bool finished = false;
        std::exception_ptr error;
        std::optional<Value> value;
    };

    // Both parameters are taken by value: the coroutine frame must own them across a suspension,
    // where a reference could dangle.
    static QCoro::Task<void> observe(QCoro::Task<T> task, std::shared_ptr<Outcome> outcome)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome->value = std::monostate{};
            } else {
                outcome->value = co_await task;
            }
        } catch (...) {
            // Nothing awaits m_runner, so a failure has to be kept here to be seen.
            outcome->error = std::current_exception();
        }
        outcome->finished = true;
    }

    // Must stay above m_runner, whose initialiser already passes it on.
    std::shared_ptr<Outcome> m_outcome;
    QCoro::Task<void> m_runner;
};

} // namespace corvane::testing

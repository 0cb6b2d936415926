#pragma once

#include "domain/corvane_exception.h"
#include "invariant_log.h"
#include "platform/clock.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane::soak {

// One operation the driver started, as the watch sees it.
struct WatchedCommand {
    QString what;
    qint64 issuedMs = 0;
    qint64 boundMs = 0;
    bool finished = false;
    bool failed = false;
    // The value of an operation that answers yes or no (an upload).
    std::optional<bool> result;
    bool reported = false;
};

// Every operation the driver starts must finish, or fail, within its bound of virtual time:
// a queue that stalls shows as an operation still open past its bound.
class CommandWatch {
public:
    CommandWatch(const Clock& clock, InvariantLog& log) : m_clock(clock), m_log(log) {}

    template <typename T>
    std::shared_ptr<WatchedCommand> watch(const QString& what, QCoro::Task<T>&& task,
                                          qint64 boundMs)
    {
        auto command = std::make_shared<WatchedCommand>();
        command->what = what;
        command->issuedMs = m_clock.monotonicMs();
        command->boundMs = boundMs;
        m_observers.push_back(Observed{command, observe(std::move(task), command)});
        return command;
    }

    // Reports each operation past its bound once and forgets the finished ones.
    void check();
    // No operation is open.
    bool quiet() const;
    // Operations still open.
    int open() const;

private:
    struct Observed {
        std::shared_ptr<WatchedCommand> command;
        QCoro::Task<void> observer;
    };

    template <typename T>
    static QCoro::Task<void> observe(QCoro::Task<T> task, std::shared_ptr<WatchedCommand> command)
    {
        try {
            if constexpr (std::is_same_v<T, bool>)
                command->result = co_await task;
            else
                co_await task;
        } catch (const std::exception&) {
            command->failed = true;
        }
        command->finished = true;
    }

    const Clock& m_clock;
    InvariantLog& m_log;
    std::vector<Observed> m_observers;
};

} // namespace corvane::soak

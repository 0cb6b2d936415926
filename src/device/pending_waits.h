#pragma once

#include "transport/completion.h"

#include <exception>
#include <functional>
#include <vector>

namespace corvane {

// Every wait a session object suspends on, so that closing the object can end them all at
// once: a coroutine resumed by close() runs on while its owner is still alive, and nothing
// is left suspended to resume into freed memory later. After close() a new wait fails at once.
class PendingWaits {
public:
    template <typename T> Completion<T> track(Completion<T> wait)
    {
        if (m_closed) {
            wait.fail(m_closeReason);
            return wait;
        }
        dropSettled();
        m_waits.push_back({[wait] { return wait.isSettled(); },
                           [wait](const std::exception_ptr& reason) { wait.fail(reason); }});
        return wait;
    }

    template <typename Exception> void close(Exception reason)
    {
        if (m_closed)
            return;
        m_closed = true;
        m_closeReason = std::make_exception_ptr(std::move(reason));
        // A resumed coroutine may track a new wait (failed at once) but never adds to the list.
        const std::vector<Entry> waits = std::exchange(m_waits, {});
        for (const Entry& wait : waits)
            wait.fail(m_closeReason);
    }

    bool isClosed() const { return m_closed; }

private:
    struct Entry {
        std::function<bool()> isSettled;
        std::function<void(const std::exception_ptr&)> fail;
    };

    void dropSettled()
    {
        std::erase_if(m_waits, [](const Entry& wait) { return wait.isSettled(); });
    }

    std::vector<Entry> m_waits;
    bool m_closed = false;
    std::exception_ptr m_closeReason;
};

} // namespace corvane

/*
 * Turns operations that outlive their time bound into breaches. Each entry pairs a shared record
 * with the coroutine that fills it in, so a check needs just the record's flags and the clock. It
 * has to be called repeatedly, since nothing here fires by itself.
 */
#include "command_watch.h"

#include <algorithm>

namespace corvane::soak {

void CommandWatch::check()
{
    const qint64 now = m_clock.monotonicMs();
    for (Observed& observed : m_observers) {
        WatchedCommand& command = *observed.command;
        // Strict: at exactly the bound an operation still passes.
        if (command.finished || command.reported || now - command.issuedMs <= command.boundMs)
            continue;
        command.reported = true;
        m_log.breach(QStringLiteral("command stalled"),
                     QStringLiteral("%1 still open %2 ms after it was issued (bound %3 ms)")
                         .arg(command.what)
                         .arg(now - command.issuedMs)
                         .arg(command.boundMs));
    }
    // A stalled entry stays, so open() keeps counting it until it finishes.
    std::erase_if(m_observers, [](const Observed& observed) { return observed.command->finished; });
}

bool CommandWatch::quiet() const
{
    return open() == 0;
}

int CommandWatch::open() const
{
    return int(std::count_if(m_observers.begin(), m_observers.end(),
                             [](const Observed& observed) { return !observed.command->finished; }));
}

} // namespace corvane::soak

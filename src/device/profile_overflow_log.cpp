/*
 * Keeps two counts: m_burst grows until the burst ends, and being non-zero marks one as open,
 * while m_sinceCheck starts over at each timer check. note() opens a burst and starts the timer;
 * endBurst() stops it.
 */
#include "profile_overflow_log.h"

#include "device_logging.h"
#include "domain/bench_profile_list.h"

#include <utility>

namespace corvane {

ProfileOverflowLog::ProfileOverflowLog(Clock& clock, SessionLog& log) : m_clock(clock), m_log(log)
{
}

void ProfileOverflowLog::note(qsizetype count)
{
    if (count <= 0)
        return;
    const bool starts = m_burst == 0;
    m_burst += count;
    m_sinceCheck += count;
    if (!starts)
        return;
    say(QStringLiteral("The bench sent more profiles than the %1 a bench holds; those beyond "
                       "are left out of the list.")
            .arg(BenchProfileList::capacity));
    m_quietCheck = m_clock.periodic(quietMs, [this] { checkQuiet(); });
}

void ProfileOverflowLog::checkQuiet()
{
    // An overflow 100 ms after one check keeps the burst open at the next, so it ends 1900 ms
    // after that overflow.
    if (std::exchange(m_sinceCheck, 0) == 0)
        endBurst();
}

void ProfileOverflowLog::endBurst()
{
    m_quietCheck.cancel();
    if (m_burst == 0)
        return;
    // Zeroing m_burst lets the next note() open a new burst.
    say(QStringLiteral("%1 profile(s) beyond the bench's %2 slots were left out.")
            .arg(std::exchange(m_burst, 0))
            .arg(BenchProfileList::capacity));
    m_sinceCheck = 0;
}

void ProfileOverflowLog::say(const QString& line)
{
    m_log.add(LogLevel::warning, line);
    qCWarning(lcDevice).noquote() << line;
}

} // namespace corvane

/*
 * Counts breaches and prints each to stderr, timed from a clock reading taken at construction.
 */
#include "invariant_log.h"

#include "platform/clock.h"

#include <cstdio>

namespace corvane::soak {

InvariantLog::InvariantLog(quint64 seed, const Clock& clock)
    : m_seed(seed), m_clock(clock), m_startMs(clock.monotonicMs())
{
}

QString InvariantLog::virtualTime() const
{
    // 3'723'004 ms gives 1:02:03.004; hours are neither padded nor wrapped at 24.
    const qint64 ms = m_clock.monotonicMs() - m_startMs;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3'600'000)
        .arg(ms / 60'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1'000, 3, 10, QLatin1Char('0'));
}

void InvariantLog::breach(const QString& invariant, const QString& detail)
{
    ++m_breaches;
    std::fprintf(stderr, "INVARIANT BROKEN [%s] seed %llu, virtual time %s: %s\n",
                 qPrintable(invariant), static_cast<unsigned long long>(m_seed),
                 qPrintable(virtualTime()), qPrintable(detail));
    // Pushed out at once, so the line is there even if the process dies next.
    std::fflush(stderr);
}

} // namespace corvane::soak

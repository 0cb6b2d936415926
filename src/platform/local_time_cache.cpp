/*
 * Keeps the offset of the last minute asked for, so offsetAt(), and at() through it, ask the zone
 * only when the minute changes or has a change of offset in it. Const calls write that cache, so
 * threads must not share an object without a lock.
 */
#include "local_time_cache.h"

namespace corvane {

namespace {

constexpr qint64 minuteMs = 60'000;

qint64 minuteOf(qint64 msecsSinceEpoch)
{
    // Rounded down, before 1970 too.
    const qint64 minute = msecsSinceEpoch / minuteMs;
    // Division truncates towards zero: -1 ms gives quotient 0 and remainder -1, hence minute -1.
    return msecsSinceEpoch % minuteMs < 0 ? minute - 1 : minute;
}

} // namespace

int LocalTimeCache::lookUp(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime).offsetFromUtc();
}

int LocalTimeCache::offsetAt(qint64 msecsSinceEpoch) const
{
    const qint64 minute = minuteOf(msecsSinceEpoch);
    if (minute != m_minute) {
        const int first = lookUp(minute * minuteMs);
        const int last = lookUp(minute * minuteMs + minuteMs - 1);
        m_minute = minute;
        m_offset = first == last ? std::optional(first) : std::nullopt;
    }
    return m_offset ? *m_offset : lookUp(msecsSinceEpoch);
}

QDateTime LocalTimeCache::at(qint64 msecsSinceEpoch) const
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC,
                                          offsetAt(msecsSinceEpoch));
}

} // namespace corvane

#pragma once

#include <limits>
#include <optional>

#include <QDateTime>

namespace corvane {

// The local wall time at an instant, as a moment with the zone's offset from UTC at that
// instant (Qt::OffsetFromUTC): comparing, subtracting and printing it then asks the zone
// nothing, where a moment in Qt::LocalTime asks the C library on each of those calls (and,
// with TZ unset, the C library looks at /etc/localtime every time). The offset is looked up
// once per minute of UTC time: zones change it on whole minutes, and a minute whose first and
// last millisecond disagree is looked up instant by instant. A change of the machine's zone
// shows within the minute.
class LocalTimeCache {
public:
    QDateTime at(qint64 msecsSinceEpoch) const;
    // Seconds east of UTC at the instant, as QDateTime's own local time has them.
    int offsetAt(qint64 msecsSinceEpoch) const;

private:
    static int lookUp(qint64 msecsSinceEpoch);

    mutable qint64 m_minute = std::numeric_limits<qint64>::min();
    // None for a minute with a change of offset in it.
    mutable std::optional<int> m_offset;
};

} // namespace corvane

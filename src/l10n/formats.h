#pragma once

#include "s.h"

#include <chrono>

#include <QDateTime>
#include <QString>

namespace corvane {

// The date, time and duration formats every screen and the PDF share. Moments are shown in
// local time; "today" is the calendar date of `now`, which the caller takes from its clock.

// "7 Mar 2025"
QString formatDate(const S& s, const QDateTime& moment);
// "09:05"
QString formatClock(const S& s, const QDateTime& moment);
// "09:05:03"
QString formatClockSeconds(const S& s, const QDateTime& moment);
// "7 Mar 2025, 09:05"
QString formatStamp(const S& s, const QDateTime& moment);
// The clock alone on today's date, the full stamp otherwise.
QString formatWhen(const S& s, const QDateTime& moment, const QDateTime& now);
// "Today", "Yesterday", or "Friday 7 Mar 2025".
QString formatDayHeading(const S& s, const QDateTime& day, const QDateTime& now);
// A length of time in seconds: "4.5 s", "42 s", "2 m 05 s", "1 h 07 m".
QString formatSpan(const S& s, double seconds);
// `text` as a value that a wrapping line must not split, such as a length of time
// ("1 m 03 s"): its spaces become no-break spaces.
QString unbreakable(QString text);
// A gap in its largest whole unit, truncated: "59 seconds", "1 minute", "1 day".
QString formatGap(const S& s, std::chrono::milliseconds gap);

} // namespace corvane

/*
 * Turns moments, spans and gaps into display strings and keeps no state. A moment is converted to
 * local time before a day or an hour is read from it, so one instant can show different dates in
 * different time zones. The stamp is built from the date and the clock; formatWhen and
 * formatDayHeading choose a form by comparing local calendar dates with the caller's `now`. Words
 * are marked for translation and go through `s`, while digits are padded here.
 */
#include "formats.h"

#include "domain/format_fixed.h"

#include <array>
#include <cmath>

namespace corvane {

namespace {

// The width is a minimum: 5 becomes "05", while 123 would stay "123".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// `month` must be 1 to 12, as QDate gives for a valid date. An invalid date has month 0; the index
// then wraps to a huge size_t, which at() rejects with an exception instead of reading outside the
// table.
QString monthShortName(const S& s, int month)
{
    static constexpr std::array<S::Entry, 12> months{{
        QT_TRANSLATE_NOOP3("S", "Jan", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Feb", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Mar", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Apr", "month, short"),
        QT_TRANSLATE_NOOP3("S", "May", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Jun", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Jul", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Aug", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Sep", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Oct", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Nov", "month, short"),
        QT_TRANSLATE_NOOP3("S", "Dec", "month, short"),
    }};
    return s.text(months.at(size_t(month - 1)));
}

QString weekdayName(const S& s, int dayOfWeek)
{
    // Monday comes first because QDate numbers weekdays from 1 for Monday to 7 for Sunday.
    static constexpr std::array<S::Entry, 7> weekdays{{
        QT_TRANSLATE_NOOP3("S", "Monday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Tuesday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Wednesday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Thursday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Friday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Saturday", "starts a day heading"),
        QT_TRANSLATE_NOOP3("S", "Sunday", "starts a day heading"),
    }};
    return s.text(weekdays.at(size_t(dayOfWeek - 1)));
}

} // namespace

QString formatDate(const S& s, const QDateTime& moment)
{
    const QDate date = moment.toLocalTime().date();
    return QStringLiteral("%1 %2 %3")
        .arg(QString::number(date.day()), monthShortName(s, date.month()),
             QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

QString formatClock(const S&, const QDateTime& moment)
{
    const QTime time = moment.toLocalTime().time();
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
}

QString formatClockSeconds(const S& s, const QDateTime& moment)
{
    return formatClock(s, moment) + QLatin1Char(':') +
           twoDigits(moment.toLocalTime().time().second());
}

QString formatStamp(const S& s, const QDateTime& moment)
{
    return formatDate(s, moment) + QStringLiteral(", ") + formatClock(s, moment);
}

QString formatWhen(const S& s, const QDateTime& moment, const QDateTime& now)
{
    if (moment.toLocalTime().date() == now.toLocalTime().date())
        return formatClock(s, moment);
    return formatStamp(s, moment);
}

QString formatDayHeading(const S& s, const QDateTime& day, const QDateTime& now)
{
    // Calendar dates, not 24-hour blocks: the day after clocks go forward is only 23 hours
    // long and must still read "Yesterday".
    const QDate date = day.toLocalTime().date();
    // Positive for past days. A future day gives a negative count and takes the weekday form, as
    // does a day two or more back.
    const qint64 daysAgo = date.daysTo(now.toLocalTime().date());
    if (daysAgo == 0)
        return s.text(QT_TRANSLATE_NOOP("S", "Today"));
    if (daysAgo == 1)
        return s.text(QT_TRANSLATE_NOOP("S", "Yesterday"));
    return weekdayName(s, date.dayOfWeek()) + QLatin1Char(' ') + formatDate(s, day);
}

QString formatSpan(const S& s, double seconds)
{
    // NaN fails both comparisons below and would otherwise fall through to the hour form.
    if (!std::isfinite(seconds))
        return QStringLiteral("—");
    if (seconds < 60) {
        const int decimals = seconds < 10 ? 1 : 0;
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 s", "length of time"))
            .arg(formatFixed(seconds, decimals));
    }
    // Rounding comes before the split so that the seconds part never reaches 60: 119.6 becomes 120
    // and reads "2 m 00 s", and 3599.5 becomes 3600 and takes the hour form.
    const double whole = std::round(seconds);
    if (whole < 3600) {
        const double minutes = std::floor(whole / 60);
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 m %2 s", "length of time"))
            .arg(formatFixed(minutes, 0), twoDigits(qint64(whole - minutes * 60)));
    }
    const double hours = std::floor(whole / 3600);
    // Leftover seconds are dropped, not rounded: 4079 s is 1 hour and 479 s, so 7 whole minutes
    // and "1 h 07 m".
    const double minutes = std::floor((whole - hours * 3600) / 60);
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 h %2 m", "length of time"))
        .arg(formatFixed(hours, 0), twoDigits(qint64(minutes)));
}

QString unbreakable(QString text)
{
    return text.replace(QLatin1Char(' '), QChar::Nbsp);
}

QString formatGap(const S& s, std::chrono::milliseconds gap)
{
    using namespace std::chrono;
    // Units are tried from the largest down, each truncated: 90 minutes is 0 days, then 1 whole
    // hour. A zero or negative gap fails these tests and ends in seconds.
    if (const auto days = duration_cast<duration<qint64, std::ratio<86400>>>(gap).count();
        days >= 1)
        return s.gapDays(days);
    if (const auto wholeHours = duration_cast<hours>(gap).count(); wholeHours >= 1)
        return s.gapHours(wholeHours);
    if (const auto wholeMinutes = duration_cast<minutes>(gap).count(); wholeMinutes >= 1)
        return s.gapMinutes(wholeMinutes);
    return s.gapSeconds(duration_cast<seconds>(gap).count());
}

} // namespace corvane

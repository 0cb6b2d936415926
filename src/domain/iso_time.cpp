/*
 * Converts between microseconds since the epoch and ISO-8601 text. Both directions go through
 * QDateTime, which resolves only milliseconds, so finer digits travel beside it as integers:
 * formatting appends them to the text, parsing adds the fraction to the converted whole second.
 */
#include "iso_time.h"

#include <QDateTime>
#include <QRegularExpression>

namespace corvane {

namespace {

// Rounds toward minus infinity where plain division truncates toward zero: -1 / 1000 is 0, and the
// correction makes it -1.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)));
}

} // namespace

QString formatLocalIsoMicros(qint64 microsSinceEpoch)
{
    const qint64 millis = floorDiv(microsSinceEpoch, 1000);
    // Stays within 0..999 before 1970 too, thanks to the floor: -1 gives millis -1 and micros 999.
    const qint64 micros = microsSinceEpoch - millis * 1000;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(millis).toLocalTime();
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<qint64> parseIsoMicros(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)"
        R"((Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A group that took no part in the match reads as 0, so a date alone becomes midnight.
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    // Padding makes the digits count microseconds: "12" becomes "120000".
    const QString fraction = match.captured(7).left(6).leftJustified(6, QLatin1Char('0'));
    const qint64 fractionMicros = fraction.toLongLong();
    const QStringView zone = match.capturedView(8);

    QDateTime moment;
    if (zone.isEmpty()) {
        moment = QDateTime(date, time);
    } else if (zone == QLatin1String("Z")) {
        moment = QDateTime(date, time, Qt::UTC);
    } else {
        const int sign = zone.front() == QLatin1Char('-') ? -1 : 1;
        const QString digits = zone.mid(1).toString().remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // "+05:30" gives 5 * 3600 + 30 * 60 = 19800 seconds.
        moment = QDateTime(date, time, Qt::OffsetFromUTC, sign * (hours * 3600 + minutes * 60));
    }
    if (!moment.isValid())
        return std::nullopt;
    return moment.toMSecsSinceEpoch() * 1000 + fractionMicros;
}

} // namespace corvane

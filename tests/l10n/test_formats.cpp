/*
 * Pins how dates, clock times, day headings, elapsed spans and rough gaps are written in both
 * languages. The time zone is fixed once before the other tests, since nearly all the moments are
 * built in local time. The current moment is passed in as an argument, which lets the tests place
 * it just after midnight or after a clock change. The tables for spans and gaps concentrate on the
 * values where rounding or the choice of unit could go wrong.
 */
#include "l10n/formats.h"

#include <QTest>

using namespace corvane;
using namespace std::chrono_literals;

class TestFormats : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot once before the others and their data functions, so the rows that hold
    // local times are built in the zone set here.
    void initTestCase();
    void datesAndClocks();
    void whenShowsTheClockOnlyToday();
    void dayHeadings_data();
    void dayHeadings();
    void dayAfterClocksGoForwardIsYesterday();
    void spans_data();
    void spans();
    void gaps_data();
    void gaps();
};

namespace {

// Without an explicit zone QDateTime takes the system's local time, so the result depends on the
// TZ value set in initTestCase.
QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

void TestFormats::initTestCase()
{
    // A zone with daylight saving, so a 23-hour day exists in the tests below.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the changed TZ value again.
    tzset();
}

// The moment lies in winter time, one hour ahead of UTC, so 08:05 UTC in the last check is 09:05
// on the local clock.
void TestFormats::datesAndClocks()
{
    const S& en = S::english();
    const S& ru = S::russian();
    const QDateTime moment = local(2025, 3, 7, 9, 5, 3);
    QCOMPARE(formatDate(en, moment), QStringLiteral("7 Mar 2025"));
    QCOMPARE(formatDate(ru, moment), QStringLiteral("7 мар 2025"));
    // May is written in the form it takes after a day number, "мая". Days have no leading zero,
    // unlike hours and minutes.
    QCOMPARE(formatDate(ru, local(2025, 5, 1, 12, 0)), QStringLiteral("1 мая 2025"));
    QCOMPARE(formatDate(en, local(2025, 12, 31, 12, 0)), QStringLiteral("31 Dec 2025"));
    QCOMPARE(formatClock(en, moment), QStringLiteral("09:05"));
    QCOMPARE(formatClockSeconds(ru, moment), QStringLiteral("09:05:03"));
    QCOMPARE(formatStamp(en, moment), QStringLiteral("7 Mar 2025, 09:05"));
    QCOMPARE(formatStamp(ru, moment), QStringLiteral("7 мар 2025, 09:05"));
    // A moment given in another zone is shown in local time.
    QCOMPARE(formatClock(en, QDateTime(QDate(2025, 3, 7), QTime(8, 5), Qt::UTC)),
             QStringLiteral("09:05"));
}

void TestFormats::whenShowsTheClockOnlyToday()
{
    const S& en = S::english();
    // Half past midnight separates the calendar day from elapsed time: 23:59 the evening before is
    // only 31 minutes ago, yet it needs its date.
    const QDateTime now = local(2025, 3, 7, 0, 30);
    QCOMPARE(formatWhen(en, local(2025, 3, 7, 0, 10), now), QStringLiteral("00:10"));
    // A moment still to come counts as today as long as the date is the same.
    QCOMPARE(formatWhen(en, local(2025, 3, 7, 23, 59), now), QStringLiteral("23:59"));
    QCOMPARE(formatWhen(en, local(2025, 3, 6, 23, 59), now), QStringLiteral("6 Mar 2025, 23:59"));
}

void TestFormats::dayHeadings_data()
{
    QTest::addColumn<QDateTime>("day");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // The rows are read against the fixed moment in dayHeadings, 9 March 2025 at 18:00.
    QTest::newRow("earlier today") << local(2025, 3, 9, 0, 1) << "Today"
                                   << "Сегодня";
    QTest::newRow("late yesterday") << local(2025, 3, 8, 23, 59) << "Yesterday"
                                    << "Вчера";
    // This is 42 hours before that moment and still yesterday, because dates are compared and not
    // hours.
    QTest::newRow("early yesterday") << local(2025, 3, 8, 0, 0) << "Yesterday"
                                     << "Вчера";
    QTest::newRow("two days ago") << local(2025, 3, 7, 9, 5) << "Friday 7 Mar 2025"
                                  << "Пятница 7 мар 2025";
    // Only today and yesterday have words of their own; a later day gets its weekday and date.
    QTest::newRow("tomorrow") << local(2025, 3, 10, 9, 0) << "Monday 10 Mar 2025"
                              << "Понедельник 10 мар 2025";
    // QDate numbers the weekdays from 1 for Monday to 7 for Sunday, so this row reaches the last
    // name in a list of weekdays.
    QTest::newRow("a Sunday") << local(2025, 3, 2, 9, 0) << "Sunday 2 Mar 2025"
                              << "Воскресенье 2 мар 2025";
}

void TestFormats::dayHeadings()
{
    QFETCH(QDateTime, day);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    const QDateTime now = local(2025, 3, 9, 18, 0);
    QCOMPARE(formatDayHeading(S::english(), day, now), english);
    QCOMPARE(formatDayHeading(S::russian(), day, now), russian);
}

void TestFormats::dayAfterClocksGoForwardIsYesterday()
{
    // 30 March 2025 lasts 23 hours in Berlin: midnight to midnight is not a whole day.
    const QDateTime now = local(2025, 3, 31, 0, 30);
    // Dividing the 23 hours between the two midnights by 24 and dropping the rest would give 0
    // days, and so "Today".
    QCOMPARE(formatDayHeading(S::english(), local(2025, 3, 30, 12, 0), now),
             QStringLiteral("Yesterday"));
    // The same mistake would turn the 47 hours from midnight on the 29th to midnight on the 31st
    // into one day, and so "Yesterday".
    QCOMPARE(formatDayHeading(S::english(), local(2025, 3, 29, 12, 0), now),
             QStringLiteral("Saturday 29 Mar 2025"));
}

void TestFormats::spans_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("4.5") << 4.5 << "4.5 s"
                         << "4.5 с";
    QTest::newRow("zero") << 0.0 << "0.0 s"
                          << "0.0 с";
    // The format is chosen before rounding: 9.96 is below 10, keeps its decimal and becomes 10.0,
    // while 10 itself has none.
    QTest::newRow("9.96 rounds to 10.0") << 9.96 << "10.0 s"
                                         << "10.0 с";
    QTest::newRow("10") << 10.0 << "10 s"
                        << "10 с";
    QTest::newRow("59.4") << 59.4 << "59 s"
                          << "59 с";
    // The same holds at the minute: 59.6 is below 60, so it stays in seconds although it rounds to
    // 60.
    QTest::newRow("59.6 rounds to 60") << 59.6 << "60 s"
                                       << "60 с";
    QTest::newRow("60") << 60.0 << "1 m 00 s"
                        << "1 м 00 с";
    QTest::newRow("125") << 125.0 << "2 m 05 s"
                         << "2 м 05 с";
    QTest::newRow("3599.4") << 3599.4 << "59 m 59 s"
                            << "59 м 59 с";
    // At the hour it is the rounded value that decides: 3599.5 becomes 3600 and moves to hours, so
    // "60 m" cannot appear. 3599.4 becomes 3599, or 59 × 60 + 59.
    QTest::newRow("3599.5 rounds to an hour") << 3599.5 << "1 h 00 m"
                                              << "1 ч 00 м";
    // 4025 is 3600 + 7 × 60 + 5, and the last 5 seconds are dropped.
    QTest::newRow("4025 drops seconds") << 4025.0 << "1 h 07 m"
                                        << "1 ч 07 м";
    QTest::newRow("7325") << 7325.0 << "2 h 02 m"
                          << "2 ч 02 м";
    // Hours are the largest unit of a span and do not turn into days.
    QTest::newRow("100 hours") << 360000.0 << "100 h 00 m"
                               << "100 ч 00 м";
    // A missing duration is a dash with no unit after it, alike in both languages.
    QTest::newRow("not a number") << qQNaN() << "—"
                                  << "—";
}

void TestFormats::spans()
{
    QFETCH(double, seconds);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QCOMPARE(formatSpan(S::english(), seconds), english);
    QCOMPARE(formatSpan(S::russian(), seconds), russian);
}

void TestFormats::gaps_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // A gap is one whole number of the largest unit that fits, always cut down and never rounded
    // up. The rows also walk through the plural forms: Russian has one form for 1, another for 2
    // and a third for 0 and 5.
    QTest::newRow("zero") << qint64(0) << "0 seconds"
                          << "0 секунд";
    QTest::newRow("999 ms") << qint64(999) << "0 seconds"
                            << "0 секунд";
    QTest::newRow("1 s") << qint64(1000) << "1 second"
                         << "1 секунда";
    QTest::newRow("59 s") << qint64(59000) << "59 seconds"
                          << "59 секунд";
    // The odd second is dropped, just as 59 of the 119 minutes are in the hour row below.
    QTest::newRow("61 s") << qint64(61000) << "1 minute"
                          << "1 минута";
    QTest::newRow("1 h 59 m truncates") << qint64((3600 + 59 * 60) * 1000) << "1 hour"
                                        << "1 час";
    QTest::newRow("2 h") << qint64(7200000) << "2 hours"
                         << "2 часа";
    // 25 hours pass the 24 needed for a day, and the remaining hour is lost.
    QTest::newRow("25 h") << qint64(25 * 3600000LL) << "1 day"
                          << "1 день";
    QTest::newRow("5 days") << qint64(5 * 86400000LL) << "5 days"
                            << "5 дней";
}

void TestFormats::gaps()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QCOMPARE(formatGap(S::english(), std::chrono::milliseconds(milliseconds)), english);
    QCOMPARE(formatGap(S::russian(), std::chrono::milliseconds(milliseconds)), russian);
}

QTEST_GUILESS_MAIN(TestFormats)
#include "test_formats.moc"

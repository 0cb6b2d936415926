/*
 * Compares LocalTimeCache with Qt's own conversion to local time around instants at which a zone
 * changes its offset from UTC. A row gives the zone, the instant of the change and the direction
 * in which time is read. The test sets TZ before it creates the cache and then asks that one cache
 * for all instants in turn, so something kept from an earlier answer would show as a wrong later
 * one.
 */
#include "platform/local_time_cache.h"

#include <ctime>

#include <QTest>
#include <QTimeZone>

using namespace corvane;

namespace {

qint64 utcMs(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC)
        .toMSecsSinceEpoch();
}

} // namespace

class TestLocalTimeCache : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void agreesWithQtAcrossChangesOfOffset_data();
    void agreesWithQtAcrossChangesOfOffset();
};

// QTest calls this after every row, also after one that failed, so the zone doesn't leak into the
// next. The C library picks up the changed variable through tzset.
void TestLocalTimeCache::cleanup()
{
    qunsetenv("TZ");
    tzset();
}

void TestLocalTimeCache::agreesWithQtAcrossChangesOfOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("change");
    QTest::addColumn<bool>("backwards");
    // Berlin springs forward at 01:00 UTC (02:00 becomes 03:00) and falls back at 01:00 UTC
    // (03:00 becomes 02:00, which then comes twice).
    const qint64 spring = utcMs(2025, 3, 30, 1, 0);
    const qint64 fall = utcMs(2025, 10, 26, 1, 0);
    QTest::newRow("Berlin, spring forward") << QByteArray("Europe/Berlin") << spring << false;
    QTest::newRow("Berlin, fall back") << QByteArray("Europe/Berlin") << fall << false;
    QTest::newRow("Berlin, fall back, time read backwards")
        << QByteArray("Europe/Berlin") << fall << true;
    // 16:00 UTC is 03:00 on the next day in Sydney, where clocks go back to 02:00, so the local
    // date differs from the UTC date here.
    QTest::newRow("Sydney, fall back")
        << QByteArray("Australia/Sydney") << utcMs(2025, 4, 5, 16, 0) << false;
    // Monrovia left its own mean time (-0:44:30) at 00:44:30 UTC: a change inside a minute.
    QTest::newRow("Monrovia, within a minute")
        << QByteArray("Africa/Monrovia") << utcMs(1972, 1, 7, 0, 44, 30) << false;
}

void TestLocalTimeCache::agreesWithQtAcrossChangesOfOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, change);
    QFETCH(bool, backwards);
    qputenv("TZ", zone);
    tzset();
    QVERIFY2(QTimeZone(zone).isValid(), zone.constData());

    // Around the change: to the millisecond at its edges, every seven seconds for two
    // minutes either side, and an hour away.
    std::vector<qint64> instants{change - 3'600'000, change - 1,      change,
                                 change + 1,         change + 59'999, change + 60'000,
                                 change + 3'600'000};
    // The steps run from -120'000 to 118'000 and pass the change at -1'000 and 6'000, so they
    // never repeat an instant from the list above.
    for (qint64 step = -120'000; step <= 120'000; step += 7'000)
        instants.push_back(change + step);
    std::sort(instants.begin(), instants.end());
    if (backwards)
        std::reverse(instants.begin(), instants.end());

    const LocalTimeCache cache;
    // The change is the first instant with the new offset, so one millisecond earlier must still
    // have the old one. This guards against a mistyped row, or zone data without the change, which
    // would test nothing.
    const int before = QDateTime::fromMSecsSinceEpoch(change - 1).offsetFromUtc();
    const int after = QDateTime::fromMSecsSinceEpoch(change).offsetFromUtc();
    QVERIFY2(before != after, "the row's instant changes no offset");
    for (const qint64 instant : instants) {
        const QDateTime cached = cache.at(instant);
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(instant).toLocalTime();
        const QByteArray where = QByteArray::number(instant - change) + " ms from the change";
        QVERIFY2(cached.toMSecsSinceEpoch() == instant, where.constData());
        // When clocks go back, the same date and time come twice, and the offset alone tells the
        // two apart.
        QVERIFY2(cached.offsetFromUtc() == qt.offsetFromUtc(), where.constData());
        QVERIFY2(cached.date() == qt.date(), where.constData());
        QVERIFY2(cached.time() == qt.time(), where.constData());
    }
}

QTEST_GUILESS_MAIN(TestLocalTimeCache)
#include "test_local_time_cache.moc"

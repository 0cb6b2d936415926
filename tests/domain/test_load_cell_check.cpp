/*
 * Tests the record of a load cell check, made by weighing a known mass, and the standing drawn
 * from it at a given moment. The standing carries the age in days and two separate warnings, one
 * for the error and one for the age. All times are microseconds counted back from one fixed
 * moment, so the results do not depend on the clock. The record must also survive being stored as
 * JSON, and a damaged one must read as none.
 */
#include "domain/iso_time.h"
#include "domain/load_cell_check.h"

#include <QTest>

using namespace corvane;

namespace {

// The LL makes the product 64-bit: 3,600,000,000 does not fit a 32-bit int.
constexpr qint64 hourMicros = 3600LL * 1000 * 1000;
constexpr qint64 dayMicros = 24 * hourMicros;
// 2027-01-05 12:00 local time, the moment each standing is asked about.
const qint64 now = *parseIsoMicros(QStringLiteral("2027-01-05T12:00:00"));

// A negative agoMicros puts the check in the future.
LoadCellCheckResult checked(double massGrams, double readGrams, qint64 agoMicros)
{
    return LoadCellCheckResult{now - agoMicros, massGrams, readGrams};
}

} // namespace

class TestLoadCellCheck : public QObject {
    Q_OBJECT

private slots:
    void errorIsTheReadingsShareOffTheMass_data();
    void errorIsTheReadingsShareOffTheMass();
    void standingWarnsPastTheErrorOrAgeLimit_data();
    void standingWarnsPastTheErrorOrAgeLimit();
    void aCellNeverCheckedCarriesNoWarning();
    void storedCheckReadsBack();
    void storedCheckThatDoesNotReadIsNone_data();
    void storedCheckThatDoesNotReadIsNone();
};

void TestLoadCellCheck::errorIsTheReadingsShareOffTheMass_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("read");
    QTest::addColumn<double>("errorPercent");

    QTest::newRow("exact") << 500.0 << 500.0 << 0.0;
    // The sign is kept: (498 − 500) / 500 is −0.4 %, so a negative error means the cell reads low.
    QTest::newRow("reads low") << 500.0 << 498.0 << -0.4;
    QTest::newRow("reads high") << 200.0 << 206.0 << 3.0;
    // 2 g off is 0.4 % of 500 g but 4 % of 50 g; the error is relative to the mass, not to the
    // grams.
    QTest::newRow("small mass, same grams, larger share") << 50.0 << 52.0 << 4.0;
}

void TestLoadCellCheck::errorIsTheReadingsShareOffTheMass()
{
    QFETCH(double, mass);
    QFETCH(double, read);
    QFETCH(double, errorPercent);
    QCOMPARE(checked(mass, read, 0).errorPercent(), errorPercent);
}

void TestLoadCellCheck::standingWarnsPastTheErrorOrAgeLimit_data()
{
    QTest::addColumn<double>("read");
    QTest::addColumn<qint64>("ago");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("errorTooLarge");
    QTest::addColumn<bool>("outOfDate");

    // Of 500 g: 10 g is exactly 2 %, which does not yet pass the limit.
    QTest::newRow("fresh and close") << 498.0 << qint64(0) << 0 << false << false;
    QTest::newRow("exactly 2 % high") << 510.0 << qint64(0) << 0 << false << false;
    QTest::newRow("exactly 2 % low") << 490.0 << qint64(0) << 0 << false << false;
    // 10.5 g of 500 g is 2.1 %. The limit applies to the size of the error, so the next row fails
    // the same way from below.
    QTest::newRow("past 2 % high") << 510.5 << qint64(0) << 0 << true << false;
    QTest::newRow("past 2 % low") << 489.5 << qint64(0) << 0 << true << false;
    // Age is counted in whole elapsed days, rounded down.
    QTest::newRow("23 hours is still today") << 500.0 << 23 * hourMicros << 0 << false << false;
    QTest::newRow("3 days") << 500.0 << 3 * dayMicros + hourMicros << 3 << false << false;
    QTest::newRow("exactly 30 days") << 500.0 << 30 * dayMicros << 30 << false << false;
    // The age still shows as 30 days, the same as in the row above, yet the check is out of date.
    // The limit must be tested on the exact time, not on ageDays.
    QTest::newRow("an hour past 30 days")
        << 500.0 << 30 * dayMicros + hourMicros << 30 << false << true;
    QTest::newRow("old and off") << 520.0 << 45 * dayMicros << 45 << true << true;
    // A check stamped two days ahead, as after a clock was set back, must not give a negative age.
    QTest::newRow("stamped in the future reads as today")
        << 500.0 << -2 * dayMicros << 0 << false << false;
}

void TestLoadCellCheck::standingWarnsPastTheErrorOrAgeLimit()
{
    QFETCH(double, read);
    QFETCH(qint64, ago);
    QFETCH(int, ageDays);
    QFETCH(bool, errorTooLarge);
    QFETCH(bool, outOfDate);

    const LoadCellStanding standing = loadCellStandingOf(checked(500.0, read, ago), now);
    QCOMPARE(standing.ageDays, ageDays);
    QCOMPARE(standing.errorTooLarge, errorTooLarge);
    QCOMPARE(standing.outOfDate, outOfDate);
    QCOMPARE(standing.warns(), errorTooLarge || outOfDate);
}

void TestLoadCellCheck::aCellNeverCheckedCarriesNoWarning()
{
    const LoadCellStanding standing = loadCellStandingOf(std::nullopt, now);
    // Never checked is told by the empty check, not by a warning, so a caller has to look at both.
    QVERIFY(!standing.check);
    QVERIFY(!standing.warns());
}

void TestLoadCellCheck::storedCheckReadsBack()
{
    // The odd microseconds show that the stored time keeps all six decimals; the trip goes through
    // dumped text, as it would on disk.
    const LoadCellCheckResult check{now + 123'456, 500.0, 497.9};
    const Json stored = check.toJson();
    QCOMPARE(stored.at("checkedAt").get<std::string>(), "2027-01-05T12:00:00.123456");
    QCOMPARE(LoadCellCheckResult::fromJson(Json::parse(stored.dump())), check);
}

void TestLoadCellCheck::storedCheckThatDoesNotReadIsNone_data()
{
    QTest::addColumn<QString>("json");

    // Every text here is valid JSON, so the refusal has to come from fromJson and not from the
    // parser.
    QTest::newRow("not an object") << QStringLiteral("[1,2]");
    QTest::newRow("no time") << QStringLiteral(R"({"massGrams":500.0,"readGrams":498.0})");
    QTest::newRow("time not a date")
        << QStringLiteral(R"({"checkedAt":"soon","massGrams":500.0,"readGrams":498.0})");
    QTest::newRow("time as a number")
        << QStringLiteral(R"({"checkedAt":12,"massGrams":500.0,"readGrams":498.0})");
    QTest::newRow("no mass") << QStringLiteral(
        R"({"checkedAt":"2027-01-05T12:00:00","readGrams":498.0})");
    // The error is a share of the mass, so a mass of zero has no error to give and the record is
    // refused.
    QTest::newRow("zero mass") << QStringLiteral(
        R"({"checkedAt":"2027-01-05T12:00:00","massGrams":0,"readGrams":498.0})");
    QTest::newRow("reading as text") << QStringLiteral(
        R"({"checkedAt":"2027-01-05T12:00:00","massGrams":500.0,"readGrams":"498"})");
}

void TestLoadCellCheck::storedCheckThatDoesNotReadIsNone()
{
    QFETCH(QString, json);
    QVERIFY(!LoadCellCheckResult::fromJson(Json::parse(toStdString(json))));
}

// Runs without an application object; the fixed moment above is even worked out before main
// starts.
QTEST_APPLESS_MAIN(TestLoadCellCheck)
#include "test_load_cell_check.moc"

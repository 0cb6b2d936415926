/*
 * Runs formatFixed() over one table of value, number of decimals and expected text. The rows pin
 * down three rules: the exact binary value is rounded with halves away from zero, a result of zero
 * has no sign, and magnitudes from 1e21 up switch to the shortest form and ignore the decimals.
 */
#include "domain/format_fixed.h"

#include <limits>

#include <QTest>

using namespace corvane;

class TestFormatFixed : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
};

void TestFormatFixed::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Exact binary halves go away from zero, where printf would pick the even neighbour.
    QTest::newRow("0.125 to 2") << 0.125 << 2 << "0.13";
    QTest::newRow("0.625 to 2") << 0.625 << 2 << "0.63";
    QTest::newRow("0.0625 to 3") << 0.0625 << 3 << "0.063";
    QTest::newRow("12.5 to 0") << 12.5 << 0 << "13";
    // Rounding halves to the even neighbour would give 2 here, and 0 for the 0.5 in the next row.
    QTest::newRow("2.5 to 0") << 2.5 << 0 << "3";
    QTest::newRow("0.5 to 0") << 0.5 << 0 << "1";
    QTest::newRow("-2.5 to 0") << -2.5 << 0 << "-3";
    QTest::newRow("-0.625 to 2") << -0.625 << 2 << "-0.63";
    QTest::newRow("99.5 carries into a new digit") << 99.5 << 0 << "100";
    QTest::newRow("9.9999 carries through the point") << 9.9999 << 2 << "10.00";

    // Decimal literals that look like halves are stored just below or above one.
    QTest::newRow("1.005 is below the half") << 1.005 << 2 << "1.00";
    QTest::newRow("2.675 is below the half") << 2.675 << 2 << "2.67";
    QTest::newRow("0.35 is below the half") << 0.35 << 1 << "0.3";
    // The stored value lies just above 999.995, so it rounds up and the carry adds a digit before
    // the point.
    QTest::newRow("999.995 is above the half") << 999.995 << 2 << "1000.00";
    // Adding 0.5 and taking the floor would fail here, because that sum rounds to exactly 1.0 in
    // double arithmetic.
    QTest::newRow("largest double below 0.5") << 0.49999999999999994 << 0 << "0";
    QTest::newRow("0.0005 is above the half") << 0.0005 << 3 << "0.001";

    QTest::newRow("pads decimals") << 12.5 << 2 << "12.50";
    QTest::newRow("whole value with decimals") << 3.0 << 3 << "3.000";
    QTest::newRow("no decimals of an integer") << 1500.0 << 0 << "1500";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    QTest::newRow("negative zero has no sign") << -0.0 << 2 << "0.00";
    // The sign is decided after rounding: no non-zero digit is left, so there is no minus.
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << 2 << "0.00";
    QTest::newRow("smallest subnormal") << 5e-324 << 3 << "0.000";
    // Doubles of this size are 16 apart, and the nearest one to the literal is 123456789012345680.
    QTest::newRow("large integer keeps its exact value")
        << 123456789012345678.0 << 0 << "123456789012345680";
    QTest::newRow("just below 1e21 stays fixed") << 1e20 << 2 << "100000000000000000000.00";

    QTest::newRow("1e21 is shortest form") << 1e21 << 2 << "1e+21";
    QTest::newRow("-1e21 is shortest form") << -1e21 << 0 << "-1e+21";
    QTest::newRow("1.5e300 is shortest form") << 1.5e300 << 3 << "1.5e+300";
    // Digits past 64 bits of scaled value, and tiny values at many decimals.
    QTest::newRow("0.1 to 20 shows its binary value") << 0.1 << 20 << "0.10000000000000000555";
    // Scaled by 10 to the power 20 this is about 1.2e25, well past the 1.8e19 that 64 bits can
    // hold.
    QTest::newRow("123456.789 to 20") << 123456.789 << 20 << "123456.78900000000430736691";
    QTest::newRow("2^-60 to 20") << 0x1p-60 << 20 << "0.00000000000000000087";
    QTest::newRow("1e-7 to 10") << 1e-7 << 10 << "0.0000001000";
    QTest::newRow("negative whole number") << -1e20 << 2 << "-100000000000000000000.00";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 2 << "NaN";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1 << "Infinity";
    QTest::newRow("negative infinity")
        << -std::numeric_limits<double>::infinity() << 1 << "-Infinity";
    // -3 is treated as 0 decimals, and the half in 7.5 then rounds up to 8.
    QTest::newRow("negative decimals count as none") << 7.5 << -3 << "8";
}

void TestFormatFixed::formats()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(formatFixed(value, decimals), expected);
}

QTEST_GUILESS_MAIN(TestFormatFixed)
#include "test_format_fixed.moc"

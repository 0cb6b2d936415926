/*
 * Checks AxisScale::of in two ways: a table of chosen ranges with the exact tick labels expected
 * for them, and a generated sweep that states the rules a result must keep wherever the range
 * lies. Both pass a range, a smallest span and a flag for quantities that are not negative, then
 * read back the ticks, step, ends and labels. The sweep passes a smallest span of 0, so widening
 * and non-finite input are covered by the table alone. Qt Test fills each test from the _data slot
 * of the same name.
 */
#include "domain/axis_scale.h"

#include <cmath>
#include <limits>

#include <QSet>
#include <QTest>

using namespace corvane;

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    void roundTicksCoverTheData_data();
    void roundTicksCoverTheData();
    void everyScaleIsRoundAndCovers_data();
    void everyScaleIsRoundAndCovers();
};

void TestAxisScale::roundTicksCoverTheData_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("minSpan");
    QTest::addColumn<bool>("neverNegative");
    QTest::addColumn<QStringList>("labels");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The quarter grid of a padded range read "-9.08, 40.9, 90.9 s" here.
    QTest::newRow("time of a 90.9 s run")
        << 0.0 << 90.9 << 0.0 << true << QStringList{"0", "20", "40", "60", "80", "100"};
    // A step of 200 gives four intervals, while 100 would need eight. The smallest span of 24
    // plays no part, as the data is already wider.
    QTest::newRow("thrust of a sweep to 750 g")
        << 0.0 << 750.0 << 24.0 << true << QStringList{"0", "200", "400", "600", "800"};
    // The quarter grid ended at "-83.7" and "825"; data that does go below zero keeps it.
    QTest::newRow("the old padded thrust range, taken as data")
        << -83.7 << 825.0 << 24.0 << false
        << QStringList{"-200", "0", "200", "400", "600", "800", "1000"};
    // The flag does not clip data: -2 is a real reading, so the axis still goes down by one whole
    // step to -200.
    QTest::newRow("a thrust reading below zero lets the axis follow")
        << -2.0 << 800.0 << 24.0 << true << QStringList{"-200", "0", "200", "400", "600", "800"};
    QTest::newRow("throttle") << 0.0 << 100.0 << 2.0 << true
                              << QStringList{"0", "20", "40", "60", "80", "100"};
    QTest::newRow("speed") << 0.0 << 22800.0 << 480.0 << true
                           << QStringList{"0", "5000", "10000", "15000", "20000", "25000"};
    // Steps of 5 would run from 0 to 35 in seven intervals, one more than the six the sweep below
    // allows, so the step becomes 10.
    QTest::newRow("current, data from 0.5 A")
        << 0.5 << 30.5 << 1.6 << true << QStringList{"0", "10", "20", "30", "40"};
    // The flag only keeps the axis from going below zero. It does not pull zero in, so 22.1 rounds
    // down to 22.
    QTest::newRow("pack voltage far from zero")
        << 22.1 << 25.2 << 0.6 << true << QStringList{"22", "23", "24", "25", "26"};
    // Widened around 0 it would reach -12 g: it starts at zero instead.
    QTest::newRow("thrust all zero, widened to its smallest span")
        << 0.0 << 0.0 << 24.0 << true << QStringList{"0", "5", "10", "15", "20", "25"};
    // Half of 2.4 on each side gives -1.2 to 1.2, which steps of 0.5 cover from -1.5 to 1.5. Zero
    // reads "0.0" because the labels of one scale share their number of decimals.
    QTest::newRow("temperature all zero may go below it")
        << 0.0 << 0.0 << 2.4 << false
        << QStringList{"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"};
    QTest::newRow("temperature below zero")
        << -12.5 << -3.2 << 2.4 << false
        << QStringList{"-14", "-12", "-10", "-8", "-6", "-4", "-2"};
    // Equal ends with no smallest span leave a width of zero, from which no step can be derived,
    // yet the value must still get an axis around it.
    QTest::newRow("a single value, no smallest span")
        << 12.0 << 12.0 << 0.0 << false << QStringList{"11.0", "11.5", "12.0", "12.5", "13.0"};
    QTest::newRow("a single value with a span")
        << 5.0 << 5.0 << 0.6 << false
        << QStringList{"4.7", "4.8", "4.9", "5.0", "5.1", "5.2", "5.3"};
    QTest::newRow("a tiny range") << 0.0012 << 0.0019 << 0.0 << true
                                  << QStringList{"0.0012", "0.0014", "0.0016", "0.0018", "0.0020"};
    // The middle, 2.32, widened to a span of 0.2 gives 2.22 to 2.42. Steps of 0.05 then round the
    // ends outwards to 2.20 and 2.45.
    QTest::newRow("efficiency, narrower than its smallest span")
        << 2.31 << 2.33 << 0.2 << true
        << QStringList{"2.20", "2.25", "2.30", "2.35", "2.40", "2.45"};
    // The case that needs 2.5: steps of 2 would take seven intervals to reach 14, and steps of 5
    // only three to reach 15.
    QTest::newRow("steps of 2.5") << 0.5 << 13.0 << 0.0 << false
                                  << QStringList{"0.0",  "2.5",  "5.0", "7.5",
                                                 "10.0", "12.5", "15.0"};
    // One end that is not finite spoils the whole range: the finite 3.0 is dropped too and the
    // axis falls back to 0 to 1.
    QTest::newRow("not a number") << nan << 3.0 << 0.0 << false
                                  << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("infinite") << 0.0 << inf << 0.0 << true
                              << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
}

void TestAxisScale::roundTicksCoverTheData()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, minSpan);
    QFETCH(bool, neverNegative);
    QFETCH(QStringList, labels);
    const AxisScale scale = AxisScale::of(lo, hi, minSpan, neverNegative);
    QStringList actual;
    for (const double tick : scale.ticks)
        actual << scale.label(tick);
    // Comparing labels checks the number of ticks, their values and their decimals at once. It
    // also returns on a mismatch, so front() and back() below are not reached with an empty list,
    // as no row expects one.
    QCOMPARE(actual, labels);
    QCOMPARE(scale.first, scale.ticks.front());
    QCOMPARE(scale.last, scale.ticks.back());
}

void TestAxisScale::everyScaleIsRoundAndCovers_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("neverNegative");
    // Ranges of every size and place, each a little off the round values.
    for (int exponent = -3; exponent <= 5; ++exponent) {
        for (const double width : {1.0, 1.3, 1.9, 2.6, 3.7, 5.2, 7.1, 9.6}) {
            const double span = width * std::pow(10.0, exponent);
            // Offsets are shares of the span: the negative ones put zero inside the range, 4.4
            // moves it far away. A span of 260 with -0.13 runs from -33.8 to 226.2.
            for (const double offset : {-0.77, -0.13, 0.0, 0.31, 4.4}) {
                const double lo = offset * span;
                // The flag is set only where the data allows it, since the test then demands a
                // first tick of at least zero.
                QTest::addRow("%g..%g", lo, lo + span) << lo << lo + span << (lo >= 0);
            }
        }
    }
}

void TestAxisScale::everyScaleIsRoundAndCovers()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, neverNegative);
    const AxisScale scale = AxisScale::of(lo, hi, 0, neverNegative);
    // Converted to a signed type before subtracting, so that a scale without ticks reports -1
    // instead of a huge wrapped number.
    const qsizetype intervals = qsizetype(scale.ticks.size()) - 1;
    QVERIFY2(intervals >= 4 && intervals <= 6, qPrintable(QString::number(intervals)));
    // Covered, to the rounding of a tick that lands on an end.
    const double rounding = scale.step * 1e-9;
    QVERIFY(scale.first <= lo + rounding && scale.last >= hi - rounding);
    if (neverNegative)
        QVERIFY(scale.first >= 0);
    // The step is 1, 2, 2.5 or 5 times a power of ten, and every tick a whole number of steps.
    const double power = std::pow(10.0, std::floor(std::log10(scale.step)));
    // Brings the step into the range from 1 up to 10. For a step of 250 the power is 100 and the
    // mantissa 2.5.
    const double mantissa = scale.step / power;
    QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                 std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9,
             qPrintable(QString::number(scale.step)));
    for (size_t i = 0; i < scale.ticks.size(); ++i) {
        const double steps = scale.ticks[i] / scale.step;
        // The tolerance is a share of one step, so it means the same for tiny and for large
        // ranges.
        QVERIFY(std::fabs(steps - std::round(steps)) < 1e-6);
        if (i > 0)
            QVERIFY(std::fabs(scale.ticks[i] - scale.ticks[i - 1] - scale.step) <
                    scale.step * 1e-9);
    }
    // The labels tell every tick apart.
    QStringList labels;
    for (const double tick : scale.ticks)
        labels << scale.label(tick);
    // The set drops duplicates, so its size falls short when labels have too few decimals: 11.5
    // and 12.0 would both read "12" without any.
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
}

QTEST_APPLESS_MAIN(TestAxisScale)
#include "test_axis_scale.moc"

/*
 * Checks the numeric helpers behind measured series against values worked out by hand: line
 * fitting, Kalman smoothing, bucket widths for plots, statistics, value ranges and means. The
 * helpers are tested independently of each other. The Kalman filter carries state from one update
 * to the next, so the order of calls matters in its tests. Missing readings are empty optionals.
 */
#include "domain/kalman_filter.h"
#include "domain/linear_fit.h"
#include "domain/plot_thinning.h"
#include "domain/series_means.h"
#include "domain/series_stats.h"
#include "domain/value_range.h"

#include <cmath>
#include <vector>

#include <QTest>

using namespace corvane;

using Optionals = std::vector<std::optional<double>>;
using Reals = std::vector<double>;

// Needed because the table for means holds whole lists; the list of optionals appears in no table
// and needs no declaration.
Q_DECLARE_METATYPE(Reals)

class TestSignalHelpers : public QObject {
    Q_OBJECT

private slots:
    void linearFitOfALine();
    void linearFitOfFlatY();
    void linearFitUsesTheShorterList();
    void linearFitNeedsTwoDistinctX();
    void linearFitOfNoisyPointsHasPartialRSquared();
    void kalmanFirstReadingPassesThrough();
    void kalmanSmoothing();
    void kalmanNegativeStepAddsNoVariance();
    void bucketWidths_data();
    void bucketWidths();
    void seriesStats();
    void valueRanges();
    void easing();
    void means_data();
    void means();
};

void TestSignalHelpers::linearFitOfALine()
{
    const auto fit = LinearFit::of(Reals{0, 1, 2}, Reals{1, 3, 5});
    QVERIFY(fit);
    QCOMPARE(fit->slope, 2.0);
    QCOMPARE(fit->intercept, 1.0);
    QCOMPARE(fit->rSquared, 1.0);
    QCOMPARE(fit->count, 3);
}

// With a flat y the total variation is zero, and the usual 1 − SSres / SStot would be 0 / 0. The
// fit is exact, so the answer is fixed at 1.
void TestSignalHelpers::linearFitOfFlatY()
{
    const auto fit = LinearFit::of(Reals{1, 2, 3, 4}, Reals{7, 7, 7, 7});
    QVERIFY(fit);
    QCOMPARE(fit->slope, 0.0);
    QCOMPARE(fit->intercept, 7.0);
    QCOMPARE(fit->rSquared, 1.0);
}

// The two x values without a partner are ignored, leaving three points on y = 2x.
void TestSignalHelpers::linearFitUsesTheShorterList()
{
    const auto fit = LinearFit::of(Reals{0, 1, 2, 3, 4}, Reals{0, 2, 4});
    QVERIFY(fit);
    QCOMPARE(fit->count, 3);
    QCOMPARE(fit->slope, 2.0);
}

// Points that share one x have no spread to divide by, so no slope exists. One point or none fails
// for the same reason, and the result is empty.
void TestSignalHelpers::linearFitNeedsTwoDistinctX()
{
    QVERIFY(!LinearFit::of(Reals{2, 2}, Reals{1, 5}));
    QVERIFY(!LinearFit::of(Reals{2}, Reals{1}));
    QVERIFY(!LinearFit::of(Reals{}, Reals{}));
}

void TestSignalHelpers::linearFitOfNoisyPointsHasPartialRSquared()
{
    // Mean y 1.5, SStot 9; the fit y = x leaves residuals 1, -1, -1, 1: SSres 4.
    const auto fit = LinearFit::of(Reals{0, 1, 2, 3}, Reals{1, 0, 1, 4});
    QVERIFY(fit);
    QCOMPARE(fit->slope, 1.0);
    // QCOMPARE allows a relative error for doubles, which is useless next to zero. The intercept
    // should be 0, so both sides are moved up by 1.
    QCOMPARE(fit->intercept + 1, 1.0);
    // 1 − 4 / 9 = 5 / 9.
    QVERIFY(qAbs(fit->rSquared - 5.0 / 9.0) < 1e-12);
}

void TestSignalHelpers::kalmanFirstReadingPassesThrough()
{
    KalmanFilter filter = KalmanFilter::forNoise(2);
    QCOMPARE(filter.measurementNoise(), 4.0);
    QCOMPARE(filter.processNoise(), 2.0);
    QCOMPARE(filter.estimate(), std::nullopt);
    // The first reading is taken over whole and its time step of 5 has no effect: the variance
    // starts at the measurement noise, 4, not at a value grown by the step.
    QCOMPARE(filter.update(10, 5), 10.0);
    QCOMPARE(filter.variance(), 4.0);
    // variance 4 + 2·1 = 6, gain 6/10, estimate 10 + 0.6·(20 − 10)
    QCOMPARE(filter.update(20, 1), 16.0);
    // What remains of the variance is 6 · (1 − 0.6) = 2.4.
    QVERIFY(qAbs(filter.variance() - 2.4) < 1e-12);
}

void TestSignalHelpers::kalmanSmoothing()
{
    const Optionals values{std::nullopt, 10.0, 12.0, std::nullopt, 30.0};
    const Optionals times{0.0, 0.1, 0.2, 0.3, std::nullopt};
    // The output has one entry per input, and a gap stays a gap instead of being filled with an
    // estimate. The last argument is the same noise that forNoise takes below.
    const Optionals smoothed = KalmanFilter::smooth(values, times, 1);
    QCOMPARE(smoothed.size(), values.size());
    QCOMPARE(smoothed[0], std::nullopt);
    QCOMPARE(smoothed[1], std::optional(10.0));
    QVERIFY(*smoothed[2] > 10 && *smoothed[2] < 12);
    QCOMPARE(smoothed[3], std::nullopt);
    QVERIFY(*smoothed[4] > *smoothed[2] && *smoothed[4] < 30);

    // The step between present readings is measured from the previous present one.
    KalmanFilter filter = KalmanFilter::forNoise(1);
    // Feeds a second filter the present readings by hand, with the steps that smooth should have
    // used. It must go through them in the same order, since each estimate builds on the one
    // before.
    filter.update(10, 1);
    const double second = filter.update(12, 0.1);
    QCOMPARE(smoothed[2], std::optional(second));
    // A missing time counts as one second.
    QCOMPARE(smoothed[4], std::optional(filter.update(30, 1)));
}

// A step back in time counts as no time at all. Multiplying the process noise by −5 would lower
// the variance and make the filter trust its old estimate too much.
void TestSignalHelpers::kalmanNegativeStepAddsNoVariance()
{
    KalmanFilter backwards = KalmanFilter::forNoise(1);
    KalmanFilter still = KalmanFilter::forNoise(1);
    backwards.update(0, 0);
    still.update(0, 0);
    QCOMPARE(backwards.update(10, -5), still.update(10, 0));
}

void TestSignalHelpers::bucketWidths_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("width");
    // Spans that are zero, negative or not finite give width 0. The other rows fit the smallest
    // power of two not below span / 120: 12 / 120 = 0.1 gives 0.125, 61 / 120 is just over 0.5 and
    // gives 1, and 3600 / 120 = 30 gives 32.
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("negative") << -5.0 << 0.0;
    QTest::newRow("NaN") << qQNaN() << 0.0;
    QTest::newRow("infinite") << qInf() << 0.0;
    QTest::newRow("12") << 12.0 << 0.125;
    QTest::newRow("60") << 60.0 << 0.5;
    QTest::newRow("61") << 61.0 << 1.0;
    QTest::newRow("120") << 120.0 << 1.0;
    QTest::newRow("240") << 240.0 << 2.0;
    QTest::newRow("3600") << 3600.0 << 32.0;
}

void TestSignalHelpers::bucketWidths()
{
    QFETCH(double, span);
    QFETCH(double, width);
    QCOMPARE(PlotThinning::bucketWidth(span), width);
}

void TestSignalHelpers::seriesStats()
{
    QCOMPARE(SeriesStats::of(Optionals{std::nullopt, std::nullopt}).has_value(), false);
    QCOMPARE(SeriesStats::of(Optionals{}).has_value(), false);
    // The gap is counted as missing but left out of the mean: (2 + 4) / 2 = 3, not 2.
    const auto stats = SeriesStats::of(Optionals{std::nullopt, 2.0, 4.0});
    QVERIFY(stats);
    QCOMPARE(stats->min, 2.0);
    QCOMPARE(stats->max, 4.0);
    QCOMPARE(stats->mean, 3.0);
    QCOMPARE(stats->last, 4.0);
    QCOMPARE(stats->missing, 1);
    const auto falling = SeriesStats::of(Optionals{-1.0, 5.0, -7.0, std::nullopt});
    QCOMPARE(falling->min, -7.0);
    // The last value is the last one present; the gap after it is skipped.
    QCOMPARE(falling->last, -7.0);
}

void TestSignalHelpers::valueRanges()
{
    QCOMPARE(ValueRange::of(Reals{}), std::nullopt);
    const auto single = ValueRange::of(Reals{5});
    // A single value is widened to the default minimum span of 1, so 4.5 to 5.5, and then padded
    // by 5 % of the span on each side.
    QVERIFY(qAbs(single->min - 4.45) < 1e-12 && qAbs(single->max - 5.55) < 1e-12);
    QCOMPARE(ValueRange::of(Reals{100, 0}), std::optional(ValueRange{-5, 105}));
    // The span of 1 is raised to 20 around the centre 10.5, giving 0.5 to 20.5; 5 % of 20 adds 1
    // at each end.
    const auto floored = ValueRange::of(Reals{10, 11}, 20.0);
    QVERIFY(qAbs(floored->min - -0.5) < 1e-12 && qAbs(floored->max - 21.5) < 1e-12);
    // A non-positive minimum span falls back to 1.
    QCOMPARE(ValueRange::of(Reals{5}, 0.0), single);
}

void TestSignalHelpers::easing()
{
    const ValueRange from{0, 100};
    const ValueRange target{20, 60};
    // Each end moves a quarter of the way on its own: 0 + 20 / 4 = 5 and 100 − 40 / 4 = 90.
    QCOMPARE(from.towards(target), (ValueRange{5, 90}));
    QVERIFY(!from.settledAt(target));
    // The tolerance grows with the width: at 100 wide, a distance of 0.05 counts as settled and
    // 0.2 does not.
    QVERIFY(from.settledAt(ValueRange{0.05, 100.05}));
    QVERIFY(!from.settledAt(ValueRange{0.2, 100}));
    // A zero-width range judges against a scale of 1.
    const ValueRange point{3, 3};
    QVERIFY(point.settledAt(ValueRange{3.0005, 3.0005}));
    QVERIFY(!point.settledAt(ValueRange{3.002, 3}));
}

void TestSignalHelpers::means_data()
{
    QTest::addColumn<Reals>("values");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("head");
    QTest::addColumn<double>("tail");
    // A fifth of ten values is two, so the head is (1 + 2) / 2 and the tail (9 + 10) / 2.
    QTest::newRow("ten values") << Reals{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 0.2 << 5.5 << 1.5 << 9.5;
    // A fifth of one value rounds to none, yet at least one is used.
    QTest::newRow("one value") << Reals{4} << 0.2 << 4.0 << 4.0 << 4.0;
    // 5 · 0.5 = 2.5 rounds away from zero to 3; 5 · 0.2 = 1.
    QTest::newRow("half rounds up") << Reals{1, 2, 3, 4, 5} << 0.5 << 3.0 << 2.0 << 5.0;
    // A fraction above one takes the whole list, so the head equals the mean. The tail, with its
    // own share, still takes one value.
    QTest::newRow("fraction above one") << Reals{1, 3} << 4.0 << 2.0 << 2.0 << 3.0;
}

void TestSignalHelpers::means()
{
    QFETCH(Reals, values);
    QFETCH(double, fraction);
    QFETCH(double, mean);
    QFETCH(double, head);
    QFETCH(double, tail);
    // The qualified name is required: the local variable fetched as mean hides the function.
    QCOMPARE(corvane::mean(values), mean);
    QCOMPARE(headMean(values, fraction), head);
    // Called without a fraction, so the fraction column affects the head only; the expected tails
    // follow from the default share of 0.2.
    QCOMPARE(tailMean(values), tail);
}

QTEST_GUILESS_MAIN(TestSignalHelpers)
#include "test_signal_helpers.moc"

/*
 * Checks how the samples of a run are cut into steady steps and how straight lines are fitted
 * through those steps. Small builders turn short lists into RunSamples or finished SteadyStep
 * values, and table-driven slots compare the results with figures worked out beforehand. Together
 * the rows fix the rules of a step: it is one stretch of unchanged throttle, it settles for one
 * second or half its length, whichever is shorter, and it needs at least three settled samples.
 * Later slots feed hand-made steps to the IR and KV fits, then take a whole run through
 * SteadySteps::of.
 */
#include "domain/steady_steps.h"
#include "domain/student_t.h"

#include <cmath>
#include <utility>
#include <vector>

#include <QTest>

using namespace corvane;

namespace {

using Reals = std::vector<double>;
using Optionals = std::vector<std::optional<double>>;
using Steps = std::vector<SteadyStep>;
using Readings = std::vector<std::pair<StepReading, ReadingStats>>;

// One reading's values in sample order. The list may be shorter than the timestamps; the samples
// past its end then have no such reading.
struct Column {
    StepReading reading;
    Optionals values;
};

// Samples with the given timestamps and throttles (either list may be the shorter) and the
// given reading columns; every other column is empty.
RunSamples samplesOf(Reals times, Reals throttle, const std::vector<Column>& columns = {})
{
    RunSamples samples;
    samples.timestamps = std::move(times);
    samples.throttle = std::move(throttle);
    // Values are appended, so naming one reading in two columns would join their values end to end
    // rather than replace the first.
    for (const Column& column : columns) {
        for (const std::optional<double>& value : column.values) {
            switch (column.reading) {
            case StepReading::voltage:
                samples.voltage.push_back(value);
                break;
            case StepReading::current:
                samples.current.push_back(value);
                break;
            case StepReading::power:
                samples.power.push_back(value);
                break;
            case StepReading::rpm:
                // Speed is held as a whole number, so the cast drops any fraction. A null stays
                // null; turning it into 0 would make it a reading that counts in the mean.
                samples.rpm.push_back(value ? std::optional(qint64(*value)) : std::nullopt);
                break;
            case StepReading::thrust:
                samples.thrust.push_back(value);
                break;
            case StepReading::escTemp:
                samples.escTemp.push_back(value);
                break;
            case StepReading::motorTemp:
                samples.motorTemp.push_back(value);
                break;
            }
        }
    }
    return samples;
}

ReadingStats stats(double mean, std::optional<double> std, int n)
{
    // Positional: mean, spread, then the number of readings behind them. A null spread goes with a
    // single reading, which has a mean but nothing to vary against.
    return ReadingStats{mean, std, n};
}

// A step whose readings not named are absent (mean null, n 0).
SteadyStep stepOf(double throttle, double start, double end, double settledAt, int count,
                  const Readings& readings = {}, std::optional<double> efficiency = std::nullopt)
{
    // The initialiser is positional and so depends on the member order of SteadyStep. The empty
    // braces leave the readings at their defaults, and the loop then fills in those named, each at
    // the index given by its enum value.
    SteadyStep step{throttle, start, end, settledAt, count, {}, efficiency};
    for (const auto& [reading, value] : readings)
        step.readings[size_t(reading)] = value;
    return step;
}

// `count` timestamps from `first`, `spacing` apart.
Reals timesFrom(double first, double spacing, int count)
{
    Reals times;
    // Each time is computed from `first` rather than by adding to the one before, so rounding does
    // not build up. With the spacings of 0.25 and 0.5 used here the times are exact in binary, and
    // a sample meant to lie on a settling boundary really does.
    for (int i = 0; i < count; ++i)
        times.push_back(first + spacing * i);
    return times;
}

Reals repeated(double value, int count)
{
    // The parentheses matter: they pick the constructor for `count` copies of `value`, where
    // braces would ask for a list of two elements.
    return Reals(size_t(count), value);
}

// Puts the parts one after another. In a call such as joined({{10}, ...}) the inner {10} is a list
// holding the single value 10, not ten elements.
Reals joined(std::initializer_list<Reals> parts)
{
    Reals all;
    for (const Reals& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A finished step for the fit tests, which bypass the cutting of samples. Each reading given has
// no spread and the same count, so the points differ only in throttle and in their means.
SteadyStep pointStep(double throttle, std::optional<double> voltage, std::optional<double> current,
                     std::optional<double> rpm)
{
    SteadyStep step = stepOf(throttle, 0, 2, 1, 20);
    const auto set = [&](StepReading reading, std::optional<double> value) {
        // This tests for presence, not for zero: a current of 0.0 or a speed of 0 is stored as a
        // reading, and only a null leaves the reading absent.
        if (value)
            step.readings[size_t(reading)] = stats(*value, 0.0, 20);
    };
    set(StepReading::voltage, voltage);
    set(StepReading::current, current);
    set(StepReading::rpm, rpm);
    return step;
}

} // namespace

// QTest::addColumn and QFETCH pass these through Qt's metatype system. The macro specialises a Qt
// template, so it has to stand outside any namespace, the unnamed one above included.
Q_DECLARE_METATYPE(RunSamples)
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Reals)
Q_DECLARE_METATYPE(std::optional<StepFit>)

class TestSteadySteps : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus `_data` and runs it once for each
    // row added there. Renaming one of a pair without the other leaves the test without its rows.
    void studentQuantile_data();
    void studentQuantile();
    void steps_data();
    void steps();
    void stepsOfAStoredOrderFollowTime();
    void fits_data();
    void fits();
    void irFitOverCurrentAndVoltage();
    void kvFitLeavesOutIdleAndStillSteps();
    void fitsOfARun();
    void columnNamesAreTheReportFiles();
    void presentReadingsAreThoseAnyStepHolds();
};

void TestSteadySteps::studentQuantile_data()
{
    QTest::addColumn<int>("freedom");
    QTest::addColumn<double>("quantile");
    // One degree of freedom is the heaviest tail, and the fits reach it with three points. The
    // last row, a million, is close to the normal distribution's 1.95996.
    QTest::newRow("1") << 1 << 12.706204736174707;
    QTest::newRow("2") << 2 << 4.302652729749464;
    QTest::newRow("3") << 3 << 3.182446305284263;
    QTest::newRow("4") << 4 << 2.776445105197799;
    QTest::newRow("5") << 5 << 2.570581835636314;
    QTest::newRow("7") << 7 << 2.364624251592785;
    QTest::newRow("10") << 10 << 2.228138851986274;
    QTest::newRow("30") << 30 << 2.042272456301238;
    QTest::newRow("100") << 100 << 1.983971518523552;
    QTest::newRow("1000") << 1000 << 1.962339080826052;
    QTest::newRow("a million") << 1000000 << 1.959966356814;
}

void TestSteadySteps::studentQuantile()
{
    QFETCH(int, freedom);
    QFETCH(double, quantile);
    const double t = studentT975(freedom);
    // The tolerance is relative: about 1.3e-8 for the first row and 2e-9 for the last. On failure
    // the value is printed with 17 digits, enough to identify the double exactly.
    QVERIFY2(std::fabs(t - quantile) <= 1e-9 * quantile, qPrintable(QString::number(t, 'g', 17)));
}

// Spreads divide by n − 1. In the "null readings" row the settled thrusts 100 to 140 have mean 120
// and squared deviations adding up to 1000, so the spread is √(1000 / 4) = √250. Efficiency is
// mean thrust over mean power, 120 / 50 there, even though only one of the five settled samples
// has a power reading.
void TestSteadySteps::steps_data()
{
    QTest::addColumn<RunSamples>("samples");
    QTest::addColumn<Steps>("expected");
    using R = StepReading;

    // Seven samples over three seconds: the first second is left to settle, and its wild
    // readings never reach the means.
    QTest::newRow("a long step settles for one second")
        << samplesOf(timesFrom(0, 0.5, 7), repeated(50, 7),
                     {{R::thrust, {500, 300, 10, 12, 14, 12, 12}},
                      {R::power, {90, 90, 10, 10, 10, 10, 10}}})
        << Steps{stepOf(50, 0, 3, 1, 5,
                        {{R::thrust, stats(12, std::sqrt(2.0), 5)}, {R::power, stats(10, 0.0, 5)}},
                        1.2)};
    // One second long: it settles for half of it, and the sample on the boundary counts.
    QTest::newRow("a short step settles for half its length")
        << samplesOf(timesFrom(0, 0.25, 5), repeated(30, 5), {{R::current, {99, 99, 4, 5, 6}}})
        << Steps{stepOf(30, 0, 1, 0.5, 3, {{R::current, stats(5, 1.0, 3)}})};
    // Tenths are not exact in binary, yet the sample at 0.2 must still count as on the boundary:
    // half of 0.4 is 0.2, which leaves 4, 5 and 6 with mean 5.
    QTest::newRow("a boundary in tenths of a second")
        << samplesOf({0.0, 0.1, 0.2, 0.3, 0.4}, repeated(30, 5), {{R::current, {99, 99, 4, 5, 6}}})
        << Steps{stepOf(30, 0, 0.4, 0.2, 3, {{R::current, stats(5, 1.0, 3)}})};
    // The link went quiet for four seconds; the throttle did not change.
    QTest::newRow("a gap inside a step")
        << samplesOf({0, 0.25, 0.5, 5.0, 5.25, 5.5}, repeated(20, 6),
                     {{R::voltage, {1, 1, 1, 16, 17, 18}}})
        << Steps{stepOf(20, 0, 5.5, 1, 3, {{R::voltage, stats(17, 1.0, 3)}})};
    // The throttle runs 10, 20, 20, then five samples at 30 and five at 20. The 30 % step spans
    // 0.75 to 1.75 and settles at 1.25, leaving thrusts 30, 31 and 32. The later stretch at 20 %
    // must not be merged with the two samples seen earlier.
    QTest::newRow("one- and two-sample steps are left out, a return is a new step")
        << samplesOf(timesFrom(0, 0.25, 13),
                     joined({{10}, repeated(20, 2), repeated(30, 5), repeated(20, 5)}),
                     {{R::thrust, {1, 2, 3, 9, 9, 30, 31, 32, 9, 9, 20, 22, 24}}})
        << Steps{stepOf(30, 0.75, 1.75, 1.25, 3, {{R::thrust, stats(31, 1.0, 3)}}),
                 stepOf(20, 2.0, 3.0, 2.5, 3, {{R::thrust, stats(22, 2.0, 3)}})};
    // The step lasts 1 s and settles at 0.5, so only the samples at 0.5 and 1.0 remain. The
    // minimum of three applies after settling, not before.
    QTest::newRow("three samples that settle to two are left out")
        << samplesOf(timesFrom(0, 0.5, 3), repeated(40, 3), {{R::thrust, {1, 2, 3}}}) << Steps{};
    // Start and end are equal, so half the length is 0 and the boundary falls on the samples
    // themselves; all three count.
    QTest::newRow("samples at one instant have nothing to settle")
        << samplesOf({2, 2, 2}, repeated(40, 3), {{R::thrust, {1, 2, 3}}})
        << Steps{stepOf(40, 2, 2, 2, 3, {{R::thrust, stats(2, 1.0, 3)}})};
    // Nine samples over two seconds, five of them settled.
    QTest::newRow("null readings")
        << samplesOf(timesFrom(0, 0.25, 9), repeated(60, 9),
                     {{R::thrust, {0, 0, 0, 0, 100, 110, 120, 130, 140}},
                      {R::power,
                       {1, 1, 1, 1, std::nullopt, std::nullopt, 50, std::nullopt, std::nullopt}},
                      {R::rpm,
                       {1000, 1000, 1000, 1000, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt, std::nullopt}},
                      {R::escTemp, {1, 1, 1, 1, 40, std::nullopt, std::nullopt, std::nullopt, 42}}})
        << Steps{stepOf(60, 0, 2, 1, 5,
                        {{R::thrust, stats(120, std::sqrt(250.0), 5)},
                         {R::power, stats(50, std::nullopt, 1)},
                         {R::escTemp, stats(41, std::sqrt(2.0), 2)}},
                        120.0 / 50)};
    // A mean power of 0 is a valid reading and is kept, but dividing by it is not allowed, so the
    // efficiency stays null instead of becoming infinite.
    QTest::newRow("no power, no efficiency")
        << samplesOf(timesFrom(0, 0.25, 5), repeated(5, 5),
                     {{R::thrust, {1, 1, 1, 1, 1}}, {R::power, {0, 0, 0, 0, 0}}})
        << Steps{stepOf(5, 0, 1, 0.5, 3,
                        {{R::thrust, stats(1, 0.0, 3)}, {R::power, stats(0, 0.0, 3)}})};
    // The last two samples lack a throttle: the step ends where the throttle does.
    QTest::newRow("samples without a throttle")
        << samplesOf(timesFrom(0, 0.25, 9), repeated(70, 7),
                     {{R::current, {9, 9, 9, 1, 2, 3, 2, 50, 50}}})
        << Steps{stepOf(70, 0, 1.5, 0.75, 4, {{R::current, stats(2, std::sqrt(2.0 / 3), 4)}})};
    // The opposite case: seven timestamps against nine throttles. The shorter list again sets the
    // end, at 1.5, so the two currents of 50 never reach the mean.
    QTest::newRow("samples without a timestamp")
        << samplesOf(timesFrom(0, 0.25, 7), repeated(70, 9),
                     {{R::current, {9, 9, 9, 1, 2, 3, 2, 50, 50}}})
        << Steps{stepOf(70, 0, 1.5, 0.75, 4, {{R::current, stats(2, std::sqrt(2.0 / 3), 4)}})};
    // A difference of one millionth starts a new step. No reading is given at all, yet both steps
    // are expected with a settled count of 3: that count is of samples, not of readings.
    QTest::newRow("throttles are compared exactly")
        << samplesOf(timesFrom(0, 0.25, 10), joined({repeated(50, 5), repeated(50.000001, 5)}))
        << Steps{stepOf(50, 0, 1, 0.5, 3), stepOf(50.000001, 1.25, 2.25, 1.75, 3)};
    QTest::newRow("no samples") << RunSamples{} << Steps{};
}

void TestSteadySteps::steps()
{
    QFETCH(RunSamples, samples);
    QFETCH(Steps, expected);
    const std::vector<SteadyStep> steps = SteadySteps::stepsOf(samples);
    // A failed check returns from the slot, so from here on indexing `expected` with the same `i`
    // stays in range.
    QCOMPARE(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const SteadyStep& step = steps[i];
        const SteadyStep& want = expected[i];
        QCOMPARE(step.throttle, want.throttle);
        QCOMPARE(step.start, want.start);
        QCOMPARE(step.end, want.end);
        QCOMPARE(step.settledAt, want.settledAt);
        QCOMPARE(step.settledCount, want.settledCount);
        for (const StepReading reading : allStepReadings) {
            const ReadingStats& got = step.reading(reading);
            const ReadingStats& wanted = want.reading(reading);
            // The reading's name is the failure message, as a line number alone would not tell
            // which turn of the loop failed.
            const QByteArray name = stepReadingName(reading).toUtf8();
            QVERIFY2(got.n == wanted.n, name);
            QVERIFY2(got.mean.has_value() == wanted.mean.has_value(), name);
            QVERIFY2(got.std.has_value() == wanted.std.has_value(), name);
            // Presence was compared just before, so a wanted mean implies one to dereference in
            // `got`. QCOMPARE allows doubles a tiny relative error, which means an expected 0.0
            // has to be matched exactly.
            if (wanted.mean)
                QCOMPARE(*got.mean, *wanted.mean);
            if (wanted.std)
                QCOMPARE(*got.std, *wanted.std);
        }
        QCOMPARE(step.efficiency.has_value(), want.efficiency.has_value());
        if (want.efficiency)
            QCOMPARE(*step.efficiency, *want.efficiency);
    }
}

void TestSteadySteps::stepsOfAStoredOrderFollowTime()
{
    using R = StepReading;
    // The same ten samples stored in time order and shuffled, each with its own readings.
    const Reals times = timesFrom(0, 0.25, 10);
    const Reals throttle = joined({repeated(10, 5), repeated(20, 5)});
    const Optionals thrust{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Each index from 0 to 9 appears once. Read in this order the throttle jumps between 10 and
    // 20, so cutting the samples as stored would give broken steps.
    const std::vector<size_t> shuffle{7, 2, 9, 0, 4, 1, 8, 3, 6, 5};
    Reals shuffledTimes, shuffledThrottle;
    Optionals shuffledThrust;
    for (const size_t i : shuffle) {
        shuffledTimes.push_back(times[i]);
        shuffledThrottle.push_back(throttle[i]);
        shuffledThrust.push_back(thrust[i]);
    }
    const Steps ordered = SteadySteps::stepsOf(samplesOf(times, throttle, {{R::thrust, thrust}}));
    const Steps shuffled = SteadySteps::stepsOf(
        samplesOf(shuffledTimes, shuffledThrottle, {{R::thrust, shuffledThrust}}));
    QCOMPARE(ordered.size(), size_t(2));
    QVERIFY(ordered == shuffled);
    // Equality alone would also hold if both orders went wrong alike, so one figure is fixed: the
    // second step runs from 1.25 to 2.25, settles at 1.75 and keeps thrusts 8, 9 and 10.
    QCOMPARE(*ordered[1].reading(R::thrust).mean, 9.0);
}

void TestSteadySteps::fits_data()
{
    // Expected fits are written as slope, intercept, R², point count and half-width of the slope's
    // 95 % interval. The half-width is t(0.975, n − 2) · √(SSres / (n − 2) / Sxx).
    QTest::addColumn<Reals>("xs");
    QTest::addColumn<Reals>("ys");
    QTest::addColumn<std::optional<StepFit>>("expected");
    QTest::newRow("a straight line has no uncertainty")
        << Reals{1, 2, 3, 4} << Reals{3, 5, 7, 9} << std::optional(StepFit{2, 1, 1, 4, 0});
    // Worked out by hand: Sxx 10, SSres 0.1145, t(0.975, 3) 3.18245.
    QTest::newRow("scattered points")
        << Reals{1, 2, 3, 4, 5} << Reals{2.1, 3.9, 6.2, 7.8, 10.1}
        << std::optional(StepFit{1.99, 0.05, 0.9973053289009771, 5, 0.1900607095994922});
    // Both means are 1, Sxx is 2 and Sxy is 1, giving slope and intercept 0.5. The residuals −0.5,
    // 1 and −0.5 give SSres 1.5 against a total of 2, so R² is 0.25; one degree of freedom makes t
    // 12.7.
    QTest::newRow("three points are enough")
        << Reals{0, 1, 2} << Reals{0, 2, 1}
        << std::optional(StepFit{0.5, 0.5, 0.25, 3, 12.706204736174707 * std::sqrt(1.5 / 2)});
    // Two points leave no degree of freedom, so no interval can be given and there is no fit.
    QTest::newRow("two points are not") << Reals{0, 1} << Reals{0, 2} << std::optional<StepFit>();
    // With Sxx 0 the slope would be a division by zero; the result is null.
    QTest::newRow("the same x throughout")
        << Reals{2, 2, 2} << Reals{1, 2, 3} << std::optional<StepFit>();
    // The points are pairs, so four xs and two ys make two points, too few for a fit.
    QTest::newRow("the shorter list counts")
        << Reals{1, 2, 3, 4} << Reals{1, 2} << std::optional<StepFit>();
}

void TestSteadySteps::fits()
{
    QFETCH(Reals, xs);
    QFETCH(Reals, ys);
    QFETCH(std::optional<StepFit>, expected);
    const std::optional<StepFit> fit = StepFit::of(xs, ys);
    QCOMPARE(fit.has_value(), expected.has_value());
    if (!expected)
        return;
    // Compared to a few parts in 10¹²: the sums run in another order by hand.
    const auto near = [](double a, double b) {
        // The 1 makes the tolerance absolute near zero and |b| makes it relative for large values.
        // A purely relative one would reject a half-width of 1e-16 where 0 is expected.
        return std::fabs(a - b) <= 1e-12 * (1 + std::fabs(b));
    };
    QVERIFY2(near(fit->slope, expected->slope), qPrintable(QString::number(fit->slope, 'g', 17)));
    QVERIFY2(near(fit->intercept, expected->intercept),
             qPrintable(QString::number(fit->intercept, 'g', 17)));
    QVERIFY2(near(fit->rSquared, expected->rSquared),
             qPrintable(QString::number(fit->rSquared, 'g', 17)));
    QCOMPARE(fit->count, expected->count);
    QVERIFY2(near(fit->halfWidth95, expected->halfWidth95),
             qPrintable(QString::number(fit->halfWidth95, 'g', 17)));
}

void TestSteadySteps::irFitOverCurrentAndVoltage()
{
    // 20 mΩ: the voltage falls 0.02 V per ampere from 16.8 V; the idle step counts, a step
    // without a current reading does not.
    const Steps steps{pointStep(0, 16.8, 0.0, std::nullopt), pointStep(25, 16.6, 10.0, 5000),
                      pointStep(50, 16.4, 20.0, 10000), pointStep(75, 12.0, std::nullopt, 15000),
                      pointStep(100, 16.0, 40.0, 20000)};
    const std::optional<StepFit> fit = SteadySteps::irFitOf(steps);
    QVERIFY(fit);
    QCOMPARE(fit->count, 4);
    QVERIFY(std::fabs(fit->slope + 0.02) < 1e-12);
    QVERIFY(std::fabs(fit->intercept - 16.8) < 1e-12);
    QVERIFY(fit->halfWidth95 < 1e-9);
    // The first two steps alone are two points, below the minimum of three.
    QVERIFY(!SteadySteps::irFitOf(Steps(steps.begin(), steps.begin() + 2)));
}

// The line runs over throttle × voltage / 100, the voltage at the motor: 20 % of 16 V is 3.2 V for
// 3200 RPM, 40 % of 15 V is 6 V for 6000, and 60 % is 9 V for 9000. Those three points lie on a
// line through the origin.
void TestSteadySteps::kvFitLeavesOutIdleAndStillSteps()
{
    // 1000 RPM/V at every turning step; the idle step, the still motor and the step without a
    // voltage would each pull the line off it.
    const Steps steps{pointStep(0, 16.0, 0.5, 300),   pointStep(20, 16.0, 2.0, 3200),
                      pointStep(40, 15.0, 4.0, 6000), pointStep(50, 15.0, 5.0, 0),
                      pointStep(60, 15.0, 6.0, 9000), pointStep(80, std::nullopt, 8.0, 50)};
    const std::optional<StepFit> fit = SteadySteps::kvFitOf(steps);
    QVERIFY(fit);
    QCOMPARE(fit->count, 3);
    QVERIFY(std::fabs(fit->slope - 1000) < 1e-9);
    QVERIFY(std::fabs(fit->intercept) < 1e-6);
    QCOMPARE(fit->rSquared, 1.0);
}

void TestSteadySteps::fitsOfARun()
{
    using R = StepReading;
    // Four steps of five samples; the means fall 0.05 V per ampere, with scatter.
    const Reals current{0, 10, 20, 30};
    const Reals voltage{16.8, 16.3, 15.85, 15.3};
    Reals times, throttle;
    Optionals currents, voltages, rpm;
    for (size_t step = 0; step < current.size(); ++step) {
        for (int i = 0; i < 5; ++i) {
            // Time runs on across the steps, 0.25 s per sample. Each step lasts 1 s and settles
            // after 0.5 s, which leaves three samples, just enough for it to count.
            times.push_back(double(step * 5 + size_t(i)) * 0.25);
            throttle.push_back(double(step) * 25);
            currents.push_back(current[step]);
            voltages.push_back(voltage[step]);
            rpm.push_back(double(step) * 25 * 160);
        }
    }
    const SteadySteps steps = SteadySteps::of(samplesOf(
        times, throttle, {{R::current, currents}, {R::voltage, voltages}, {R::rpm, rpm}}));
    QCOMPARE(steps.steps().size(), size_t(4));
    QVERIFY(steps.irFit() == SteadySteps::irFitOf(steps.steps()));
    QVERIFY(steps.kvFit() == SteadySteps::kvFitOf(steps.steps()));

    const std::optional<FitEstimate> resistance = steps.internalResistance();
    QVERIFY(resistance);
    // Voltage falls as current rises, so the slope is negative; the sign is turned and volts per
    // ampere become milliohms.
    QCOMPARE(resistance->value, -steps.irFit()->slope * 1000);
    QCOMPARE(resistance->halfWidth95, steps.irFit()->halfWidth95 * 1000);
    QCOMPARE(resistance->count, 4);
    // The mean current is 15 A, Sxx is 500 and Sxy is −24.75, so the slope is −0.0495 V/A, or 49.5
    // mΩ.
    QVERIFY(std::fabs(resistance->value - 49.5) < 1e-9);
    QVERIFY(resistance->halfWidth95 > 0);

    // The idle step gives no KV point, which leaves three.
    const std::optional<FitEstimate> kv = steps.kv();
    QVERIFY(kv);
    QCOMPARE(kv->count, 3);
    QCOMPARE(kv->value, steps.kvFit()->slope);
    QCOMPARE(kv->halfWidth95, steps.kvFit()->halfWidth95);

    QVERIFY(!SteadySteps::of(RunSamples{}).irFit());
    QVERIFY(!SteadySteps::of(RunSamples{}).kv());
}

void TestSteadySteps::columnNamesAreTheReportFiles()
{
    QStringList names;
    for (const StepReading reading : allStepReadings)
        names << stepReadingName(reading);
    // Order counts as well as spelling. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    QCOMPARE(names,
             (QStringList{"voltage", "current", "power", "rpm", "thrust", "escTemp", "motorTemp"}));
}

void TestSteadySteps::presentReadingsAreThoseAnyStepHolds()
{
    using R = StepReading;
    // Two steps: the first holds thrust only in its unsettled second, the second holds it
    // settled; the ESC reads only in the first step's settled part, the motor probe never.
    const RunSamples samples = samplesOf(
        timesFrom(0, 0.25, 10), joined({repeated(10, 5), repeated(20, 5)}),
        {{R::thrust, {1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5, 6, 7, 8, 9}},
         {R::escTemp, {std::nullopt, std::nullopt, 30, std::nullopt, std::nullopt}},
         {R::motorTemp, {std::nullopt, std::nullopt, std::nullopt}}});
    const SteadySteps steps = SteadySteps::of(samples);
    QCOMPARE(steps.steps().size(), size_t(2));
    // Thrust comes first although the ESC temperature is the one found in the earlier step: the
    // result follows the order of the readings, not the order in which steps supply them.
    QCOMPARE(steps.presentReadings(), (std::vector<StepReading>{R::thrust, R::escTemp}));
    QVERIFY(SteadySteps::of(RunSamples{}).presentReadings().empty());

    QCOMPARE(seriesOf(R::rpm), MetricSeries::rpm);
    QCOMPARE(seriesOf(R::escTemp), MetricSeries::escTemp);
    QCOMPARE(seriesOf(R::voltage), MetricSeries::voltage);
}

// Runs the slots under a QCoreApplication, with no display needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSteadySteps)
#include "test_steady_steps.moc"

/*
 * Checks the comparison of a run's reported figure, and of the motor's profile, with the line
 * fitted through its steady steps. The slots build samples whose true KV or resistance is known,
 * cut them with SteadySteps::of and pass the steps to StepFitCheck::of together with the analysis
 * mode, the reported figure and the profile KV. Small alternating errors give the readings scatter
 * while their effect on the result stays known.
 */
#include "domain/step_fit_check.h"

#include <cmath>

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(corvane::AnalyzeMode)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Which departure from a freely turning motor kvSteps builds in; `offset` shows in the speed,
// `loaded` in the current.
enum class Motor { free, offset, loaded };

// Five steps of a KV run on a 16 V pack, 2 s each at 0.1 s: a free motor's speed is 2000 ×
// the motor voltage and its current grows with the speed; `offset` adds 500 rpm to every step;
// a loaded motor's current grows with the speed's square. The speed wobbles by ±3 rpm.
SteadySteps kvSteps(Motor motor)
{
    RunSamples samples;
    double time = 0;
    for (const double throttle : {20.0, 35.0, 50.0, 65.0, 80.0}) {
        // Time is not reset between throttles, so the steps follow one another. Each lasts 1.9 s
        // and settles after 0.95 s, leaving ten samples, five with each sign of the wobble, so the
        // mean speed is exactly the intended one: 2000 × 3.2 V = 6400 rpm at 20 %.
        for (int i = 0; i < 20; ++i, time += 0.1) {
            const double rpm =
                2000 * 16 * throttle / 100 + (i % 2 ? 3 : -3) + (motor == Motor::offset ? 500 : 0);
            samples.timestamps.push_back(time);
            samples.throttle.push_back(throttle);
            samples.voltage.push_back(16.0);
            // From 20 % to 80 % the speed grows fourfold. The free motor's current does too, from
            // 0.4 to 1.6 A, while the loaded one's grows sixteenfold, from 1.6 to 25.6 A.
            samples.current.push_back(motor == Motor::loaded ? 0.004 * throttle * throttle
                                                             : 0.02 * throttle);
            samples.rpm.push_back(qint64(std::lround(rpm)));
        }
    }
    return SteadySteps::of(samples);
}

} // namespace

class TestStepFitCheck : public QObject {
    Q_OBJECT

private slots:
    void kvRunIsChecked_data();
    void kvRunIsChecked();
    void irFigureOutsideTheIntervalDisagrees();
    void otherProgramsHaveNoCheck();
};

void TestStepFitCheck::kvRunIsChecked_data()
{
    // The motor travels as an int, which needs no metatype declaration of its own, and is cast
    // back in the test.
    QTest::addColumn<int>("motor");
    QTest::addColumn<std::optional<double>>("described");
    QTest::addColumn<std::optional<qint64>>("profileKv");
    QTest::addColumn<bool>("disagrees");
    QTest::addColumn<std::optional<double>>("percent");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("free, as the profile says")
        << int(Motor::free) << std::optional(2000.0) << std::optional<qint64>(2000) << false
        << std::optional(0.0) << false;
    // The percentage is relative to the profile: (2000 − 2100) / 2100 is −100/21 %, about −4.76 %.
    // A difference from the profile alone does not set `disagrees`, which concerns the reported
    // figure.
    QTest::newRow("free, the profile 5 % high")
        << int(Motor::free) << std::optional(2000.0) << std::optional<qint64>(2100) << false
        << std::optional(-100.0 / 21) << false;
    QTest::newRow("figure far from the fit")
        << int(Motor::free) << std::optional(1950.0) << std::optional<qint64>() << true
        << std::optional<double>() << false;
    QTest::newRow("an intercept beyond its interval")
        << int(Motor::offset) << std::optional<double>() << std::optional<qint64>(2000) << false
        << std::optional(0.0) << true;
    QTest::newRow("current growing with the speed's square")
        << int(Motor::loaded) << std::optional<double>() << std::optional<qint64>(2000) << false
        << std::optional(0.0) << true;
}

void TestStepFitCheck::kvRunIsChecked()
{
    QFETCH(int, motor);
    QFETCH(std::optional<double>, described);
    QFETCH(std::optional<qint64>, profileKv);
    QFETCH(bool, disagrees);
    QFETCH(std::optional<double>, percent);
    QFETCH(bool, loaded);
    const SteadySteps steps = kvSteps(Motor(motor));
    const std::optional<StepFitCheck> check =
        StepFitCheck::of({AnalyzeMode::kv, described, profileKv}, steps);
    QVERIFY(check);
    QCOMPARE(check->estimate.count, 5);
    // The 500 rpm of the offset motor moves the intercept and not the slope, so the same KV is
    // expected of all three motors.
    QVERIFY2(std::abs(check->estimate.value - 2000) < 1,
             qPrintable(QString::number(check->estimate.value)));
    QCOMPARE(check->disagrees, disagrees);
    QCOMPARE(check->againstProfilePercent.has_value(), percent.has_value());
    // An error of 1 in a KV of 2000 is 0.05 %, so this tolerance matches the one on the estimate.
    if (percent)
        QVERIFY(std::abs(*check->againstProfilePercent - *percent) < 0.05);
    QCOMPARE(check->motorLoaded, loaded);
}

void TestStepFitCheck::irFigureOutsideTheIntervalDisagrees()
{
    // A 60 mΩ pack whose steps lie a millivolt off its line, by turns, the reading wobbling by
    // ±2 mV within each.
    RunSamples samples;
    double time = 0;
    double off = 0.001;
    for (const double current : {5.0, 10.0, 15.0, 20.0}) {
        for (int i = 0; i < 20; ++i, time += 0.1) {
            samples.timestamps.push_back(time);
            // The current doubles as the throttle only to give each level its own step.
            samples.throttle.push_back(current);
            samples.current.push_back(current);
            // The offsets +1, −1, +1 and −1 mV tilt the line by 0.08 mΩ and give the interval a
            // half-width of about 0.49 mΩ. Without them it would be almost zero, and whether 60 mΩ
            // lies inside would depend on rounding.
            samples.voltage.push_back(25.0 - 0.06 * current + off + (i % 2 ? 0.002 : -0.002));
        }
        off = -off;
    }
    const SteadySteps steps = SteadySteps::of(samples);
    const std::optional<StepFitCheck> close =
        StepFitCheck::of({AnalyzeMode::ir, 60.0, std::nullopt}, steps);
    QVERIFY(close);
    QVERIFY2(std::abs(close->estimate.value - 60) < close->estimate.halfWidth95,
             qPrintable(QString::number(close->estimate.value)));
    QVERIFY(!close->disagrees);
    QVERIFY(!close->motorLoaded && !close->againstProfilePercent);
    // The estimate was shown to lie less than one half-width from 60, so a figure more than two
    // half-widths above 60 is outside the interval whichever way the estimate is off.
    const std::optional<StepFitCheck> far = StepFitCheck::of(
        {AnalyzeMode::ir, 60.0 + 2 * close->estimate.halfWidth95 + 0.01, std::nullopt}, steps);
    QVERIFY(far->disagrees);
}

void TestStepFitCheck::otherProgramsHaveNoCheck()
{
    const SteadySteps steps = kvSteps(Motor::free);
    // The fits are there for any run; only IR and KV runs are checked against them.
    QVERIFY(steps.kv());
    // The mode alone decides: a sweep gets no check even with a figure and a profile KV that both
    // match the fit.
    QVERIFY(!StepFitCheck::of({AnalyzeMode::sweep, 2000.0, 2000}, steps));
    QVERIFY(!StepFitCheck::of({AnalyzeMode::manual, std::nullopt, std::nullopt}, steps));
}

QTEST_GUILESS_MAIN(TestStepFitCheck)
#include "test_step_fit_check.moc"

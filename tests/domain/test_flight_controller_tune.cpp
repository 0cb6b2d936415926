/*
 * Feeds synthetic throttle sweeps with a known thrust law into the tune calculation and compares
 * the result with values worked out by hand. The helpers turn a law into steady steps;
 * FlightControllerTune::of takes these with the aircraft's settings and yields the curve fit, the
 * hover figures and the spin suggestions, from which the ArduPilot and PX4 texts are written.
 * Results that may be absent are optional, so the tests also pin down when they stay empty: too
 * short a sweep, no weight, or too heavy an aircraft. Merging of steps and the PX4 factor are
 * tested directly on points.
 */
#include "domain/flight_controller_files.h"
#include "domain/flight_controller_tune.h"

#include <cmath>
#include <functional>
#include <vector>

#include <QTest>

using namespace corvane;

namespace {

using Steps = std::vector<SteadyStep>;
using ThrustLaw = std::function<double(double throttle)>;

// The readings left at their default are stored as 0, which counts as a measured zero and not as a
// missing reading; a missing one has to be reset by hand. Only the efficiency stays unset without
// power, since it would divide by zero.
SteadyStep stepAt(double throttle, double thrust, double rpm = 0, double current = 0,
                  double power = 0)
{
    SteadyStep step{};
    step.throttle = throttle;
    step.settledCount = 10;
    step.readings[size_t(StepReading::thrust)].mean = thrust;
    step.readings[size_t(StepReading::rpm)].mean = rpm;
    step.readings[size_t(StepReading::current)].mean = current;
    step.readings[size_t(StepReading::power)].mean = power;
    if (power > 0)
        step.efficiency = thrust / power;
    return step;
}

// A 21-step sweep, 0 to 100 % by 5 %, with thrust by `law`, rpm turning from 10 % up, and
// current and power rising with the thrust.
Steps sweepOf(const ThrustLaw& law)
{
    Steps steps;
    for (int k = 0; k <= 20; ++k) {
        // Multiples of 5 are exact in a double, so the sweep has steps at precisely 15 % and 95 %,
        // the ends of the default spin range.
        const double throttle = 5.0 * k;
        const double thrust = law(throttle);
        // Power is a fifth of the thrust, so the efficiency is 5 g/W wherever there is thrust. At
        // 0 % the power is 0 and the efficiency stays unset.
        steps.push_back(
            stepAt(throttle, thrust, throttle >= 10 ? 100 * throttle : 0, thrust / 50, thrust / 5));
    }
    return steps;
}

double linearLaw(double throttle)
{
    return 10 * throttle;
}

double squareLaw(double throttle)
{
    return 1000 * (throttle / 100) * (throttle / 100);
}

// Square in the actuator inside the default spin range, nothing below it.
double spinSquareLaw(double throttle)
{
    // Without the clamp the square would turn a negative actuator into thrust: at 0 % it is
    // −0.1875, which would give 35 g. At 95 % the actuator is 1 and the thrust 1000 g; above that
    // it keeps rising.
    const double actuator = std::max(0.0, throttle / 100 - 0.15) / 0.8;
    return 1000 * actuator * actuator;
}

// Everything but the weight keeps its default. The expected values rest on four motors and a spin
// range of 0.15 to 0.95, so a change of those defaults changes the numbers below.
FlightControllerSettings aircraft(double allUpWeight)
{
    FlightControllerSettings settings;
    settings.allUpWeight = allUpWeight;
    return settings;
}

} // namespace

class TestFlightControllerTune : public QObject {
    Q_OBJECT

private slots:
    void expoOfAThrustLaw_data();
    void expoOfAThrustLaw();
    void linearTableWorksOutByHand();
    void hoverBeyondTheMotors();
    void validityAtBothEnds_data();
    void validityAtBothEnds();
    void thrustModelFactor_data();
    void thrustModelFactor();
    void duplicateThrottlesAreAveraged();
    void spinArmRoundsUp();
    void parameterFileLines();
};

// Expected values worked out independently, straight from the definition.
void TestFlightControllerTune::expoOfAThrustLaw_data()
{
    QTest::addColumn<ThrustLaw>("law");
    QTest::addColumn<double>("expo");
    QTest::addColumn<double>("hover"); // MOT_THST_HOVER at an AUW of 2.4 kg, 600 g a motor

    // 600 g is 60 % throttle, and (0.60 − 0.15) / 0.80 = 0.5625. With an expo of 0 the hover value
    // is the actuator itself.
    QTest::newRow("linear: already linear") << ThrustLaw(linearLaw) << 0.0 << 0.5625;
    // A pure square would be an expo of 1, but the result stops at 0.99. Between the steps at 75 %
    // (562.5 g) and 80 % (660.2 g), 600 g falls at actuator a = 0.774, and 0.01 × a + 0.99 × a² =
    // 0.6008.
    QTest::newRow("square of the actuator: the top") << ThrustLaw(spinSquareLaw) << 0.99 << 0.6008;
    // Here 600 g falls at 77.42 % between the steps, which is actuator a = 0.7802, and 0.28 × a +
    // 0.72 × a² = 0.6568.
    QTest::newRow("square of the throttle") << ThrustLaw(squareLaw) << 0.72 << 0.6568;
}

void TestFlightControllerTune::expoOfAThrustLaw()
{
    QFETCH(ThrustLaw, law);
    QFETCH(double, expo);
    QFETCH(double, hover);

    const FlightControllerTune tune = FlightControllerTune::of(sweepOf(law), aircraft(2400));

    // QVERIFY leaves the test on failure, so the optionals below are not dereferenced when the
    // sweep gave no tune.
    QVERIFY(tune.isValid());
    QCOMPARE(tune.fit->roundedExpo(), expo);
    // The comparison allows only rounding noise, so the tune itself must already hold the value
    // rounded to four decimals.
    QCOMPARE(*tune.hoverActuator, hover);
}

// Thrust 10 g per percent: a 2 kg quad needs 500 g a motor, 50 % throttle, which is actuator
// (0.50 − 0.15) / 0.80 = 0.4375 on an output range that maps throttle one to one.
void TestFlightControllerTune::linearTableWorksOutByHand()
{
    const FlightControllerTune tune = FlightControllerTune::of(sweepOf(linearLaw), aircraft(2000));

    QCOMPARE(tune.fit->expo(), 0.0);
    QVERIFY(tune.fit->spread() < 1e-6);
    QCOMPARE(*tune.hoverActuator, 0.4375);
    // The fit takes the actuator from 0 to 1, not the throttle: 0 is 15 % throttle with 150 g, and
    // 1 is 95 % with 950 g.
    QCOMPARE(tune.fit->measuredThrust(0), 150.0);
    QCOMPARE(tune.fit->linearisedThrust(1), 950.0);
    QVERIFY(tune.hover);
    QCOMPARE(tune.hover->thrust, 500.0);
    QCOMPARE(tune.hover->throttle, 50.0);
    // From the ratios in sweepOf at 500 g: 500 / 50 = 10 A, 500 / 5 = 100 W, and 500 / 100 = 5
    // g/W.
    QCOMPARE(*tune.hover->current, 10.0);
    QCOMPARE(*tune.hover->power, 100.0);
    QCOMPARE(*tune.hover->efficiency, 5.0);
    // No pack capacity is set, so there is no flight time to give.
    QVERIFY(!tune.hover->minutes);
    // Four motors at 1000 g over 2000 g. The full 100 % step counts here, not the 950 g at the top
    // of the spin range.
    QCOMPARE(*tune.thrustToWeight, 2.0);
}

void TestFlightControllerTune::hoverBeyondTheMotors()
{
    // 5000 g asks for 1250 g a motor, while the sweep ends at 1000 g. The tune stays valid and
    // still gives the ratio 4 × 1000 / 5000 = 0.8; only the hover figures are empty.
    FlightControllerSettings settings = aircraft(5000);
    settings.capacity = 1500;
    const FlightControllerTune heavy = FlightControllerTune::of(sweepOf(linearLaw), settings);
    QVERIFY(heavy.isValid());
    QVERIFY(!heavy.hoverActuator);
    QVERIFY(heavy.cannotLift());
    QVERIFY(!heavy.hover);
    QCOMPARE(*heavy.thrustToWeight, 0.8);

    // The same pack on a 2 kg quad: 1.5 Ah × 0.8 / (4 × 10 A) × 60 = 1.8 minutes.
    settings.allUpWeight = 2000;
    const FlightControllerTune light = FlightControllerTune::of(sweepOf(linearLaw), settings);
    QVERIFY(!light.cannotLift());
    QVERIFY(qFuzzyCompare(*light.hover->minutes, 1.8));

    // Without a weight there is nothing to lift.
    const FlightControllerTune none =
        FlightControllerTune::of(sweepOf(linearLaw), FlightControllerSettings{});
    // An empty hover therefore has two causes, and cannotLift() is true only when a weight is
    // known and too large.
    QVERIFY(!none.hoverActuator && !none.hover && !none.thrustToWeight && !none.cannotLift());
}

void TestFlightControllerTune::validityAtBothEnds_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("lowMissing");
    QTest::addColumn<bool>("highMissing");

    QTest::newRow("whole range") << 0.0 << 100.0 << false << false;
    // Both limits are inclusive: steps at exactly 15 % and 95 % cover the range, while 16 % or 94
    // % leaves an end open.
    QTest::newRow("exactly the spin range") << 15.0 << 95.0 << false << false;
    QTest::newRow("starts above spin min") << 16.0 << 100.0 << true << false;
    QTest::newRow("stops below spin max") << 0.0 << 94.0 << false << true;
    QTest::newRow("inside both ends") << 20.0 << 80.0 << true << true;
}

void TestFlightControllerTune::validityAtBothEnds()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, lowMissing);
    QFETCH(bool, highMissing);

    // The middle step lies halfway, at 55 % for 15 to 95, so only the two ends decide what is
    // missing.
    const Steps steps{stepAt(from, 100, 1000), stepAt((from + to) / 2, 300, 2000),
                      stepAt(to, 600, 3000)};
    const FlightControllerTune tune = FlightControllerTune::of(steps, aircraft(1000));

    QCOMPARE(tune.missing.low, lowMissing);
    QCOMPARE(tune.missing.high, highMissing);
    QCOMPARE(tune.isValid(), !lowMissing && !highMissing);
    // A sweep that misses either end must give no derived value at all and an empty parameter
    // text, so that nothing from a partial curve reaches a flight controller.
    if (!tune.isValid()) {
        QVERIFY(!tune.hoverActuator && !tune.suggestedSpinArm && !tune.thrustModelFactor);
        QVERIFY(!tune.hover && !tune.thrustToWeight);
        QVERIFY(ardupilotParamText(tune).isEmpty());
    }
}

void TestFlightControllerTune::thrustModelFactor_data()
{
    QTest::addColumn<ThrustLaw>("law");
    QTest::addColumn<double>("to");
    QTest::addColumn<std::optional<double>>("factor");

    QTest::newRow("linear") << ThrustLaw(linearLaw) << 100.0 << std::optional<double>(0.0);
    QTest::newRow("quadratic") << ThrustLaw(squareLaw) << 100.0 << std::optional<double>(1.0);
    // Normalised by the thrust at 95 %, the curve lies above the model's square.
    QTest::newRow("quadratic to 95 %")
        << ThrustLaw(squareLaw) << 95.0 << std::optional<double>(0.83);
    // At 100 % this gives 1000 g, so the normalised curve is 0.5x + 0.5x², an even mix of the line
    // and the square.
    QTest::newRow("half and half")
        << ThrustLaw([](double t) { return 500 * (t / 100) + 500 * (t / 100) * (t / 100); })
        << 100.0 << std::optional<double>(0.5);
    // One percent short of 95 gives no factor, rather than one extrapolated from a shorter curve.
    QTest::newRow("stops short of 95 %") << ThrustLaw(linearLaw) << 94.0 << std::optional<double>();
}

void TestFlightControllerTune::thrustModelFactor()
{
    QFETCH(ThrustLaw, law);
    QFETCH(double, to);
    QFETCH(std::optional<double>, factor);

    std::vector<TunePoint> points;
    // Stops before `to`, which is then added once: for 95 the points are 0, 10, … 90 and 95, and
    // for 100 the last step is not doubled.
    for (double throttle = 0; throttle < to; throttle += 10)
        points.push_back(TunePoint{throttle, law(throttle), {}, {}, {}, {}});
    points.push_back(TunePoint{to, law(to), {}, {}, {}, {}});

    QCOMPARE(thrustModelFactorOf(points), factor);
}

void TestFlightControllerTune::duplicateThrottlesAreAveraged()
{
    // Up and down again: 50 % read 400 g and 600 g, and only once with a current.
    const Steps steps{stepAt(0, 0), stepAt(50, 400, 5000, 8, 80), stepAt(100, 1000, 9000),
                      stepAt(50, 600, 5400, 0, 120)};
    std::vector<TunePoint> points = tunePointsOf(steps);

    // Four steps become three points in rising throttle, although the second 50 % step came after
    // the 100 % one.
    QCOMPARE(points.size(), size_t(3));
    QCOMPARE(points[1].throttle, 50.0);
    QCOMPARE(points[1].thrust, 500.0);
    QCOMPARE(*points[1].rpm, 5200.0);
    QCOMPARE(*points[1].power, 100.0);
    // The second step's current of 0 is a reading like any other, so the mean is (8 + 0) / 2 = 4.
    QCOMPARE(*points[1].current, 4.0);
    QCOMPARE(*points[1].efficiency, (400.0 / 80 + 600.0 / 120) / 2);

    // A step without a thrust is no point at all.
    SteadyStep noThrust = stepAt(30, 0);
    noThrust.readings[size_t(StepReading::thrust)].mean.reset();
    QCOMPARE(tunePointsOf(Steps{noThrust}).size(), size_t(0));
    // With no points at all both ends count as missing, and the calculation must still return.
    QVERIFY(FlightControllerTune::of(Steps{noThrust}, {}).missing == (MissingRange{true, true}));
}

void TestFlightControllerTune::spinArmRoundsUp()
{
    // The motor stands still at 7 % and first turns at 7.2 %. Rounding to the nearest percent
    // would give 0.07, where it does not turn, so the value goes up to 0.08; spin min is 0.03
    // above it.
    const Steps steps{stepAt(0, 0, 0), stepAt(7, 0, 0), stepAt(7.2, 10, 800), stepAt(8, 30, 1500),
                      stepAt(100, 900, 20000)};
    const FlightControllerTune tune = FlightControllerTune::of(steps, {});
    QCOMPARE(*tune.suggestedSpinArm, 0.08);
    QCOMPARE(*tune.suggestedSpinMin, 0.11);

    // A whole percent stays itself.
    const FlightControllerTune whole = FlightControllerTune::of(sweepOf(linearLaw), {});
    // In this sweep the first turning step is at 10 %, and rounding up must not push it to 0.11.
    QCOMPARE(*whole.suggestedSpinArm, 0.1);
    QCOMPARE(*whole.suggestedSpinMin, 0.13);
}

void TestFlightControllerTune::parameterFileLines()
{
    const FlightControllerTune lifting =
        FlightControllerTune::of(sweepOf(linearLaw), aircraft(2000));
    // Pins the exact text: one name and value per line, a newline after the last, three decimals
    // for the expo, two for the spin range and four for the hover.
    QCOMPARE(ardupilotParamText(lifting), QStringLiteral("MOT_THST_EXPO,0.000\n"
                                                         "MOT_SPIN_MIN,0.15\n"
                                                         "MOT_SPIN_MAX,0.95\n"
                                                         "MOT_PWM_MIN,1000\n"
                                                         "MOT_PWM_MAX,2000\n"
                                                         "MOT_THST_HOVER,0.4375\n"));
    QCOMPARE(px4CommandText(lifting), QStringLiteral("param set THR_MDL_FAC 0.00\n"));

    // 9000 g needs 2250 g a motor, out of reach of 1000 g, so the hover line is left out and not
    // written as some substitute number.
    const FlightControllerTune heavy = FlightControllerTune::of(sweepOf(linearLaw), aircraft(9000));
    QVERIFY(!ardupilotParamText(heavy).contains(QLatin1String("MOT_THST_HOVER")));
}

QTEST_GUILESS_MAIN(TestFlightControllerTune)
#include "test_flight_controller_tune.moc"

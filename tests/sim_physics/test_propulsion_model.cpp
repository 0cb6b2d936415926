/*
 * Drives the simulated motor, battery and load cell through scripted runs and checks both what the
 * sensors report and the unrounded truth behind them. Tests build a setup, construct a model from
 * it, advance it in fixed ticks of virtual time, then compare readings() or state() with values
 * worked out by hand or with a second model. The model carries its speed, charge, temperatures and
 * tare from one step to the next, so the order of arming, running, taring and reading is part of
 * what is tested. Tests share no model, so they can run alone or in any order.
 */
#include "physics/propeller.h"
#include "physics/propulsion_model.h"
#include "physics/propulsion_setup_exception.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <QTest>

using namespace corvane;

using SetupChange = std::function<void(PropulsionSetup&)>;
// QTest keeps row values through Qt's metatype system, so this lets a std::function be a data
// column and come back out through QFETCH.
Q_DECLARE_METATYPE(SetupChange)

namespace {

// Seconds per step, so one second of virtual time is 20 steps.
constexpr double kTick = 0.05;

// Advances the model by whole ticks at one throttle, so a duration that is no multiple of the tick
// is rounded to the nearest one. The model keeps its state, so calls in a row make up a throttle
// profile.
void run(PropulsionModel& model, double seconds, double throttle, double tick = kTick)
{
    // Rounding matters because a quotient such as 1.3 / 0.05 can land a hair under 26, and a plain
    // cast would then drop a step.
    const int steps = static_cast<int>(std::lround(seconds / tick));
    for (int i = 0; i < steps; ++i) {
        model.step(tick, throttle);
    }
}

// The model comes back armed but not yet stepped, so a test still has to run it before speed or
// current mean anything.
PropulsionModel armedModel(PropulsionSetup setup = {})
{
    PropulsionModel model(std::move(setup));
    model.setArmed(true);
    return model;
}

// A cell whose resting voltage is linear in its charge, so a test can say what it must be.
PropulsionSetup linearCellSetup(double initialStateOfCharge)
{
    PropulsionSetup setup;
    // Gives 3.0 + 1.2 × charge volts per cell, so a half-full cell rests at 3.6 V.
    setup.battery.cellOcvCurve = {{0.0, 3.0}, {1.0, 4.2}};
    setup.battery.initialStateOfCharge = initialStateOfCharge;
    return setup;
}

// A diameter of zero takes the propeller's load away, leaving the motor at its no-load speed for
// the KV checks.
PropulsionSetup withoutPropeller(double kv)
{
    PropulsionSetup setup;
    setup.propeller.diameterInch = 0.0;
    setup.motor.kv = kv;
    return setup;
}

// Mean and sample standard deviation of a series of thrust readings, in grams.
struct ReadingStats {
    double mean = 0.0;
    double spread = 0.0;
};

// The motor stays where it is between readings; only the load cell's noise and drift move.
ReadingStats thrustStats(PropulsionModel& model, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        // Sampling moves the model on: 400 readings take 20 s of virtual time at zero throttle. A
        // motor still slowing down would smear the mean, so callers let it come to rest first.
        model.step(kTick, 0.0);
        values.push_back(model.readings().thrustGrams);
    }
    double sum = 0.0;
    for (double value : values) {
        sum += value;
    }
    const double mean = sum / count;
    double squares = 0.0;
    for (double value : values) {
        squares += (value - mean) * (value - mean);
    }
    // Dividing by count - 1 gives the sample deviation, so count must be at least 2.
    return {mean, std::sqrt(squares / (count - 1))};
}

bool isMultipleOf(double value, double step)
{
    return std::abs(value / step - std::round(value / step)) < 1e-6;
}

} // namespace

// QTest runs each private slot as a test and, where a slot of the same name ending in _data
// exists, once for each row it adds. A failed QVERIFY or QCOMPARE returns from the slot at once,
// so later checks may rely on earlier ones.
class TestPropulsionModel : public QObject {
    Q_OBJECT

private slots:
    void openCircuitVoltageFollowsTheCellCurve_data();
    void openCircuitVoltageFollowsTheCellCurve();
    void packVoltageIsOpenCircuitLessCurrentTimesResistance_data();
    void packVoltageIsOpenCircuitLessCurrentTimesResistance();
    void defaultSetupReadsLikeA2306On6S();
    void thrustAndCurrentRiseWithThrottle();
    void noLoadSpeedFollowsKvTimesEffectiveVoltage_data();
    void noLoadSpeedFollowsKvTimesEffectiveVoltage();
    void propellerScalesWithSpeedAndDiameter();
    void speedSettlesWithALagAndNoOvershoot();
    void resultDoesNotDependOnTheTick();
    void stateOfChargeFallsWithDrawnCharge();
    void temperaturesRiseUnderLoadAndFallAtIdle_data();
    void temperaturesRiseUnderLoadAndFallAtIdle();
    void spinsDownWhenDisarmed();
    void readingsComeInSensorSteps();
    void tareZeroesTheLoadCell();
    void loadCellDriftIsSlowButPresent();
    void aPlacedMassReadsThroughTheScaleError_data();
    void aPlacedMassReadsThroughTheScaleError();
    void sameSeedGivesSameReadings();
    void otherSeedChangesNoiseButNotTruth();
    void throttleOutsideItsRange_data();
    void throttleOutsideItsRange();
    void intervalThatIsNotPositiveChangesNothing_data();
    void intervalThatIsNotPositiveChangesNothing();
    void rejectsUnusableSetups_data();
    void rejectsUnusableSetups();
};

void TestPropulsionModel::openCircuitVoltageFollowsTheCellCurve_data()
{
    QTest::addColumn<double>("stateOfCharge");
    QTest::addColumn<double>("packVolts");

    // The expected values are for six cells in series: 25.2 V is 4.2 V a cell, 22.92 V is 3.82 V
    // and 19.62 V is 3.27 V. A change to the default curve or cell count has to be carried over
    // here.
    QTest::newRow("full") << 1.0 << 25.2;
    QTest::newRow("on a point") << 0.5 << 22.92;
    QTest::newRow("between points") << 0.45 << 22.83;
    QTest::newRow("empty") << 0.0 << 19.62;
}

void TestPropulsionModel::openCircuitVoltageFollowsTheCellCurve()
{
    QFETCH(double, stateOfCharge);
    QFETCH(double, packVolts);
    PropulsionSetup setup;
    setup.battery.initialStateOfCharge = stateOfCharge;

    // No step is taken, so this also requires the constructor itself to fill in the state from the
    // initial charge.
    const PropulsionModel model(setup);

    QVERIFY(std::abs(model.state().openCircuitVoltage - packVolts) < 1e-9);
}

void TestPropulsionModel::packVoltageIsOpenCircuitLessCurrentTimesResistance_data()
{
    QTest::addColumn<double>("throttle");
    QTest::addColumn<double>("initialStateOfCharge");

    QTest::newRow("idle, full pack") << 0.0 << 1.0;
    QTest::newRow("30 %, half pack") << 0.3 << 0.5;
    QTest::newRow("full, full pack") << 1.0 << 1.0;
    QTest::newRow("full, low pack") << 1.0 << 0.3;
}

void TestPropulsionModel::packVoltageIsOpenCircuitLessCurrentTimesResistance()
{
    QFETCH(double, throttle);
    QFETCH(double, initialStateOfCharge);
    PropulsionModel model = armedModel(linearCellSetup(initialStateOfCharge));

    run(model, 2.0, throttle);
    const PropulsionReadings readings = model.readings();

    // Uses the charge left after the run, since two seconds at full throttle already lower the
    // resting voltage. At exactly half charge this would be 6 × 3.6 = 21.6 V.
    const double openCircuit = 6 * (3.0 + 1.2 * model.state().stateOfCharge);
    const double resistance = model.setup().battery.packResistanceOhm();
    // Pins the default pack at 0.072 ohm, which makes the tolerance below about 0.0054 V.
    QCOMPARE(resistance, 6 * 0.012);
    const double expected = openCircuit - readings.current * resistance;
    // Half a step of the voltage reading, and of the current reading times the resistance.
    QVERIFY2(
        std::abs(readings.voltage - expected) <= 0.005 + 0.005 * resistance + 1e-9,
        qPrintable(QStringLiteral("read %1 V, expected %2 V").arg(readings.voltage).arg(expected)));
    // Must hold at idle too, where the sag is small: 0.1 A through 0.072 ohm is 0.0072 V, still
    // more than the half step of 0.005 V that rounding could add back.
    QVERIFY(readings.voltage < openCircuit);
}

void TestPropulsionModel::defaultSetupReadsLikeA2306On6S()
{
    PropulsionModel model = armedModel();

    run(model, 2.0, 0.0);
    const PropulsionReadings idle = model.readings();
    // Carries on from idle with the same model; two seconds are enough for the speed to settle
    // before the full-throttle reading.
    run(model, 2.0, 1.0);
    const PropulsionReadings full = model.readings();

    // The limits are bands rather than exact values, so the defaults can be tuned a little without
    // touching the test, while a wrong unit or a lost factor still falls outside.
    QVERIFY2(idle.current >= 0.1 && idle.current <= 0.5, qPrintable(QString::number(idle.current)));
    QVERIFY(idle.rpm > 0);
    QVERIFY2(full.thrustGrams >= 1200 && full.thrustGrams <= 1800,
             qPrintable(QString::number(full.thrustGrams)));
    QVERIFY2(full.current >= 30 && full.current <= 45, qPrintable(QString::number(full.current)));
    QVERIFY2(full.voltage >= 22 && full.voltage <= 25, qPrintable(QString::number(full.voltage)));
    // A loaded motor runs well below its no-load speed.
    QVERIFY(full.rpm < 0.9 * model.setup().motor.kv * full.voltage);
}

void TestPropulsionModel::thrustAndCurrentRiseWithThrottle()
{
    PropulsionModel model = armedModel();
    PropulsionReadings previous;
    // One model climbs through eleven throttle settings, 1.5 s each, so the pack drains a little
    // on the way and the rise must outweigh that.
    for (int tenth = 0; tenth <= 10; ++tenth) {
        run(model, 1.5, tenth / 10.0);
        const PropulsionReadings now = model.readings();
        // The first round has nothing to compare with and just fills previous.
        if (tenth > 0) {
            // The margin of 10 g keeps load cell noise, with a spread of about 1.5 g, from
            // deciding the result. Current and speed need no margin, as the seed adds no noise to
            // them.
            QVERIFY2(now.thrustGrams > previous.thrustGrams + 10,
                     qPrintable(QStringLiteral("thrust at %1 %").arg(tenth * 10)));
            QVERIFY2(now.current > previous.current,
                     qPrintable(QStringLiteral("current at %1 %").arg(tenth * 10)));
            QVERIFY(now.rpm > previous.rpm);
        }
        previous = now;
    }
}

void TestPropulsionModel::noLoadSpeedFollowsKvTimesEffectiveVoltage_data()
{
    QTest::addColumn<double>("kv");
    QTest::addColumn<double>("throttle");

    QTest::newRow("1900 KV, 30 %") << 1900.0 << 0.3;
    QTest::newRow("1900 KV, full") << 1900.0 << 1.0;
    QTest::newRow("2550 KV, 60 %") << 2550.0 << 0.6;
}

void TestPropulsionModel::noLoadSpeedFollowsKvTimesEffectiveVoltage()
{
    QFETCH(double, kv);
    QFETCH(double, throttle);
    PropulsionModel model = armedModel(withoutPropeller(kv));

    run(model, 3.0, throttle);
    const PropulsionState& truth = model.state();
    const PropulsionReadings readings = model.readings();

    // The winding sees duty × pack voltage, less the drop of the no-load current.
    const double seriesResistance =
        model.setup().motor.windingResistanceOhm + model.setup().esc.resistanceOhm;
    // For example, duty 0.5 on 24 V with 1 A through 0.1 ohm leaves 11.9 V, and 1900 KV then gives
    // 22610 rpm.
    const double effectiveVoltage =
        truth.duty * truth.packVoltage - truth.motorCurrentA * seriesResistance;
    // The tolerance can be this tight because both sides come from the unrounded state.
    QVERIFY(std::abs(truth.rpm / (kv * effectiveVoltage) - 1.0) < 1e-6);
    QCOMPARE(truth.thrustGrams, 0.0);
    // What a KV estimate from the readings would find.
    const double estimate = readings.rpm / (truth.duty * readings.voltage);
    // This estimate leaves out the resistive drop and works from rounded readings, so it is
    // allowed 2 %.
    QVERIFY2(std::abs(estimate / kv - 1.0) < 0.02, qPrintable(QString::number(estimate)));
}

// Checks the propeller laws by ratios, which need no absolute figures: thrust goes with speed
// squared and diameter to the fourth, power with speed cubed and diameter to the fifth. Doubling
// the speed gives 4 and 8, doubling the size gives 16 and 32.
void TestPropulsionModel::propellerScalesWithSpeedAndDiameter()
{
    PropellerSpec small;
    PropellerSpec large = small;
    large.diameterInch = 2 * small.diameterInch;
    // Pitch grows along with the diameter to keep their ratio, so both propellers have the same
    // shape and differ in size alone.
    large.pitchInch = 2 * small.pitchInch;
    const Propeller smallProp(small, 1.225);
    const Propeller largeProp(large, 1.225);
    const double omega = 2000.0;

    const auto power = [](const Propeller& prop, double w) {
        // Torque times angular speed is power, which requires w in radians per second; 2000 is
        // about 19100 rpm.
        return prop.torqueNewtonMetres(w) * w;
    };
    QVERIFY(smallProp.thrustNewtons(omega) > 0.0);
    QVERIFY(std::abs(smallProp.thrustNewtons(2 * omega) / smallProp.thrustNewtons(omega) - 4) <
            1e-9);
    QVERIFY(std::abs(power(smallProp, 2 * omega) / power(smallProp, omega) - 8) < 1e-9);
    QVERIFY(std::abs(largeProp.thrustNewtons(omega) / smallProp.thrustNewtons(omega) - 16) < 1e-9);
    QVERIFY(std::abs(power(largeProp, omega) / power(smallProp, omega) - 32) < 1e-9);

    // Left at the default blade count, so the two comparisons below hold as long as that default
    // is more than two.
    PropellerSpec threeBlades = small;
    PropellerSpec twoBlades = small;
    twoBlades.blades = 2;
    QVERIFY(threeBlades.thrustCoefficient() > twoBlades.thrustCoefficient());
    QVERIFY(threeBlades.powerCoefficient() > twoBlades.powerCoefficient());
}

void TestPropulsionModel::speedSettlesWithALagAndNoOvershoot()
{
    // A pack too large to sag over the test, so only the motor's own lag shows.
    PropulsionSetup setup;
    setup.battery.capacityAh = 1e6;
    PropulsionModel reference = armedModel(setup);
    run(reference, 5.0, 1.0);
    const double settled = reference.state().rpm;

    PropulsionModel model = armedModel(setup);
    // Settles at idle first, so the climb starts from a turning motor.
    run(model, 1.0, 0.0);
    model.step(0.01, 1.0);
    // After a single 10 ms step the motor must still be below half its final speed; a model that
    // jumped straight to the settled speed would fail here.
    QVERIFY(model.state().rpm < 0.5 * settled);
    double previous = model.state().rpm;
    // Follows one second of the climb. Speed may not dip between steps, nor pass the settled value
    // by more than 0.01 %, which leaves room for rounding but not for overshoot.
    for (int i = 0; i < 100; ++i) {
        model.step(0.01, 1.0);
        QVERIFY(model.state().rpm >= previous);
        QVERIFY(model.state().rpm <= settled * 1.0001);
        previous = model.state().rpm;
    }
    QVERIFY(std::abs(previous / settled - 1.0) < 0.005);
}

void TestPropulsionModel::resultDoesNotDependOnTheTick()
{
    // The same eight seconds are run as 800 steps of 10 ms and as 16 steps of 0.5 s. The motor's
    // lag is short against half a second, so the coarse run agrees only if the model handles long
    // intervals accurately inside step().
    PropulsionModel fine = armedModel();
    PropulsionModel coarse = armedModel();

    run(fine, 4.0, 0.0, 0.01);
    run(fine, 4.0, 0.7, 0.01);
    run(coarse, 4.0, 0.0, 0.5);
    run(coarse, 4.0, 0.7, 0.5);

    QVERIFY(std::abs(fine.state().rpm / coarse.state().rpm - 1.0) < 1e-3);
    QVERIFY(std::abs(fine.state().stateOfCharge - coarse.state().stateOfCharge) < 1e-4);
    QVERIFY(std::abs(fine.state().motorTemperatureC - coarse.state().motorTemperatureC) < 0.05);
}

void TestPropulsionModel::stateOfChargeFallsWithDrawnCharge()
{
    PropulsionModel model = armedModel();
    const double start = model.state().stateOfCharge;
    double drawnAh = 0.0;
    for (int i = 0; i < 2400; ++i) {
        model.step(kTick, 0.6);
        // Amperes times seconds over 3600 gives ampere-hours: 10 A for the full 120 s would add up
        // to 0.333 Ah. The current is sampled once a tick, hence the small tolerance on the
        // comparison.
        drawnAh += model.state().batteryCurrentA * kTick / 3600.0;
    }

    const double expected = start - drawnAh / model.setup().battery.capacityAh;
    // Makes sure enough charge was drawn for the comparison to mean something; with next to no
    // current it would pass by itself.
    QVERIFY(drawnAh > 0.2);
    QVERIFY2(std::abs(model.state().stateOfCharge - expected) < 0.002,
             qPrintable(QStringLiteral("%1 vs %2").arg(model.state().stateOfCharge).arg(expected)));

    // Runs the pack flat and beyond. Charge has to stop at exactly zero instead of going negative,
    // and the voltage must stay positive even then.
    run(model, 600.0, 1.0);
    QCOMPARE(model.state().stateOfCharge, 0.0);
    QVERIFY(model.readings().voltage > 0.0);
}

void TestPropulsionModel::temperaturesRiseUnderLoadAndFallAtIdle_data()
{
    QTest::addColumn<double>("ambient");

    // Two ambients show that heating and cooling are measured from the setup's value and not from
    // a fixed room temperature.
    QTest::newRow("room") << 22.0;
    QTest::newRow("hot day") << 35.0;
}

void TestPropulsionModel::temperaturesRiseUnderLoadAndFallAtIdle()
{
    QFETCH(double, ambient);
    PropulsionSetup setup;
    setup.ambientTemperatureC = ambient;
    PropulsionModel model = armedModel(setup);
    const PropulsionReadings cold = model.readings();
    // Exact equality works because the rows are whole degrees. The ESC reads in steps of 1 degree,
    // so an ambient of 22.4 would fail the second check.
    QCOMPARE(cold.motorTemperatureC, ambient);
    QCOMPARE(cold.escTemperatureC, ambient);

    run(model, 60.0, 1.0);
    const PropulsionReadings hot = model.readings();
    QVERIFY2(hot.motorTemperatureC > ambient + 20,
             qPrintable(QString::number(hot.motorTemperatureC)));
    QVERIFY2(hot.escTemperatureC > ambient + 10, qPrintable(QString::number(hot.escTemperatureC)));

    // Still armed, so the motor idles while it cools and the limits ask for a clear drop, not a
    // return to ambient.
    run(model, 120.0, 0.0);
    const PropulsionReadings cooled = model.readings();
    QVERIFY(cooled.motorTemperatureC < hot.motorTemperatureC - 10);
    QVERIFY(cooled.escTemperatureC < hot.escTemperatureC - 5);

    model.setArmed(false);
    // Ticks of one second cover the two hours in 7200 steps instead of 144000.
    run(model, 7200.0, 0.0, 1.0);
    QVERIFY(std::abs(model.state().motorTemperatureC - ambient) < 0.5);
}

void TestPropulsionModel::spinsDownWhenDisarmed()
{
    PropulsionModel model = armedModel();
    run(model, 2.0, 1.0);
    const double spinning = model.state().rpm;
    const double quiescent = model.setup().esc.quiescentCurrentA;

    model.setArmed(false);
    QVERIFY(!model.isArmed());
    double previous = spinning;
    for (int i = 0; i < 600; ++i) {
        // Full throttle is passed on purpose: a disarmed model must ignore it, or the speed would
        // not fall.
        model.step(kTick, 1.0);
        // The speed has to fall at every step until it is exactly zero, where it may stay.
        QVERIFY(model.state().rpm < previous || model.state().rpm == 0.0);
        // With the motor undriven, the pack supplies just the ESC's own electronics, from the very
        // first step after disarming.
        QVERIFY(std::abs(model.state().batteryCurrentA - quiescent) < 1e-12);
        previous = model.state().rpm;
    }
    QVERIFY2(previous < 10, qPrintable(QString::number(previous)));

    model.setArmed(true);
    run(model, 2.0, 0.0);
    // Arming again at zero throttle brings the motor back to idle speed, above 1000 rpm but well
    // under a fifth of full.
    QVERIFY(model.state().rpm > 1000 && model.state().rpm < 0.2 * spinning);
}

void TestPropulsionModel::readingsComeInSensorSteps()
{
    PropulsionModel model = armedModel();
    // An uneven throttle and a short run leave the true values off the sensor steps, so a reading
    // on a step shows that it was rounded.
    run(model, 1.3, 0.63);

    const PropulsionReadings readings = model.readings();

    QVERIFY(isMultipleOf(readings.voltage, 0.01));
    QVERIFY(isMultipleOf(readings.current, 0.01));
    QVERIFY(isMultipleOf(readings.thrustGrams, 0.1));
    QVERIFY(isMultipleOf(readings.escTemperatureC, 1.0));
    QVERIFY(isMultipleOf(readings.motorTemperatureC, 0.1));
    // Fourteen poles: electrical rpm in hundreds gives mechanical rpm in steps of 100 / 7.
    const double erpm = readings.rpm * 7.0;
    // The 3.5 comes from rpm also being rounded to a whole number: half an rpm times 7 pole pairs.
    // For example, 150000 / 7 reads as 21429, which gives 150003 again.
    QVERIFY(std::abs(erpm - std::round(erpm / 100.0) * 100.0) <= 3.5);
    QVERIFY(std::abs(readings.rpm - model.state().rpm) <= 100.0 / 7.0);
    // The state must keep the unrounded voltage; rounding belongs to the readings alone.
    QVERIFY(!isMultipleOf(model.state().packVoltage, 0.01));
}

void TestPropulsionModel::tareZeroesTheLoadCell()
{
    PropulsionModel model;
    // An hour at rest lets the cell's zero drift away before the tare, so there is an offset to
    // remove.
    run(model, 3600.0, 0.0, 1.0);

    model.tare();
    const ReadingStats atRest = thrustStats(model, 400);
    // With a spread of 1.5 g the mean of 400 readings strays by about 0.075 g, so 0.3 g also
    // leaves room for drift during sampling.
    QVERIFY2(std::abs(atRest.mean) < 0.3, qPrintable(QString::number(atRest.mean)));
    QVERIFY2(atRest.spread > 1.2 && atRest.spread < 1.8,
             qPrintable(QString::number(atRest.spread)));

    model.setArmed(true);
    run(model, 2.0, 1.0);
    // Taken before the tare and the spin-down, as this is the load the tare will subtract.
    const double thrustAtTare = model.state().thrustGrams;
    model.tare();
    model.setArmed(false);
    run(model, 30.0, 0.0);
    // A tare under load makes that load the new zero, so the unloaded cell reads its negative:
    // tared at 1500 g, it shows about -1500 g and the sum below is near zero.
    const ReadingStats unloaded = thrustStats(model, 400);
    QVERIFY2(
        std::abs(unloaded.mean + thrustAtTare) < 1.0,
        qPrintable(QStringLiteral("%1 after taring at %2").arg(unloaded.mean).arg(thrustAtTare)));
}

void TestPropulsionModel::aPlacedMassReadsThroughTheScaleError_data()
{
    QTest::addColumn<double>("scaleErrorPercent");
    QTest::addColumn<double>("massGrams");
    QTest::addColumn<double>("expectedGrams");

    QTest::newRow("true scale") << 0.0 << 500.0 << 500.0;
    // The error stretches the reading: 500 × 1.03 = 515, and in the next row 200 × 0.985 = 197.
    QTest::newRow("reads 3 % high") << 3.0 << 500.0 << 515.0;
    QTest::newRow("reads 1.5 % low") << -1.5 << 200.0 << 197.0;
}

// The mass goes on after the tare, as an operator checking the cell puts it on: the tare
// takes the empty cell's zero, and the mass then reads stretched by the cell's scale error.
void TestPropulsionModel::aPlacedMassReadsThroughTheScaleError()
{
    QFETCH(double, scaleErrorPercent);
    QFETCH(double, massGrams);
    QFETCH(double, expectedGrams);
    PropulsionSetup setup;
    setup.loadCell.scaleErrorPercent = scaleErrorPercent;
    PropulsionModel model(setup);
    run(model, 60.0, 0.0);
    model.tare();

    model.setPlacedMass(massGrams);
    const ReadingStats loaded = thrustStats(model, 400);
    QVERIFY2(std::abs(loaded.mean - expectedGrams) < 0.5, qPrintable(QString::number(loaded.mean)));
    model.setPlacedMass(0.0);
    // Taking the mass off must bring the reading back to zero without another tare.
    QVERIFY(std::abs(thrustStats(model, 400).mean) < 0.5);
}

void TestPropulsionModel::loadCellDriftIsSlowButPresent()
{
    PropulsionSetup setup;
    // With the noise off, whatever still moves the reading is drift.
    setup.loadCell.noiseStdGrams = 0.0;
    PropulsionModel model(setup);
    model.tare();

    double previous = model.readings().thrustGrams;
    double furthest = 0.0;
    for (int second = 0; second < 7200; ++second) {
        model.step(1.0, 0.0);
        const double now = model.readings().thrustGrams;
        // Slow means less than 1 g from one second to the next, while over the two hours the
        // reading must at some time be more than 1 g from zero.
        QVERIFY2(std::abs(now - previous) < 1.0, qPrintable(QStringLiteral("at %1 s").arg(second)));
        furthest = std::max(furthest, std::abs(now));
        previous = now;
    }
    QVERIFY2(furthest > 1.0, qPrintable(QString::number(furthest)));
    // The upper limit keeps the drift bounded, so it may wander but not run away.
    QVERIFY(furthest < 6 * setup.loadCell.driftStdGrams);
}

namespace {

// Plays a fixed script of 400 steps and records a reading after each, so two calls can differ only
// through the setup passed in.
std::vector<PropulsionReadings> scriptedSession(PropulsionSetup setup)
{
    PropulsionModel model(std::move(setup));
    std::vector<PropulsionReadings> readings;
    model.setArmed(true);
    for (int i = 0; i < 400; ++i) {
        // The tare falls halfway up the first ramp, under load and noise, so it is covered by the
        // comparison as well.
        if (i == 50) {
            model.tare();
        }
        // A sawtooth that climbs from 0 to 0.99 and starts over every 100 steps; step 250 runs at
        // 0.5.
        model.step(kTick, (i % 100) / 100.0);
        readings.push_back(model.readings());
    }
    return readings;
}

PropulsionSetup seeded(std::uint64_t seed)
{
    PropulsionSetup setup;
    setup.seed = seed;
    return setup;
}

} // namespace

void TestPropulsionModel::sameSeedGivesSameReadings()
{
    const std::vector<PropulsionReadings> first = scriptedSession(seeded(7));
    const std::vector<PropulsionReadings> second = scriptedSession(seeded(7));

    // Has to come first, as the loop indexes both vectors by the size of the first.
    QCOMPARE(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        QCOMPARE(first[i].thrustGrams, second[i].thrustGrams);
        QCOMPARE(first[i].rpm, second[i].rpm);
        QCOMPARE(first[i].voltage, second[i].voltage);
        QCOMPARE(first[i].current, second[i].current);
        QCOMPARE(first[i].motorTemperatureC, second[i].motorTemperatureC);
    }
}

void TestPropulsionModel::otherSeedChangesNoiseButNotTruth()
{
    PropulsionModel first(seeded(1));
    PropulsionModel second(seeded(2));
    first.setArmed(true);
    second.setArmed(true);
    int differentThrust = 0;
    for (int i = 0; i < 200; ++i) {
        first.step(kTick, 0.5);
        second.step(kTick, 0.5);
        const PropulsionReadings a = first.readings();
        const PropulsionReadings b = second.readings();
        // Counts differing readings instead of requiring each to differ, since two noisy values
        // rounded to 0.1 g sometimes coincide.
        differentThrust += a.thrustGrams != b.thrustGrams ? 1 : 0;
        // These readings are rounded but carry no seeded noise, so they must agree at every step.
        QCOMPARE(a.rpm, b.rpm);
        QCOMPARE(a.current, b.current);
        QCOMPARE(a.voltage, b.voltage);
        QCOMPARE(first.state().thrustGrams, second.state().thrustGrams);
        QCOMPARE(first.state().motorTemperatureC, second.state().motorTemperatureC);
    }
    QVERIFY2(differentThrust > 150, qPrintable(QString::number(differentThrust)));
}

void TestPropulsionModel::throttleOutsideItsRange_data()
{
    QTest::addColumn<double>("throttle");
    QTest::addColumn<double>("sameAs");

    QTest::newRow("above full") << 1.5 << 1.0;
    QTest::newRow("below idle") << -0.5 << 0.0;
    // NaN and infinity count as idle, not as full. A plain clamp would not do this: it would turn
    // infinity into 1.0 and let NaN through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
}

void TestPropulsionModel::throttleOutsideItsRange()
{
    QFETCH(double, throttle);
    QFETCH(double, sameAs);
    PropulsionModel odd = armedModel();
    PropulsionModel plain = armedModel();

    run(odd, 1.0, throttle);
    run(plain, 1.0, sameAs);

    QCOMPARE(odd.state().rpm, plain.state().rpm);
    QCOMPARE(odd.state().batteryCurrentA, plain.state().batteryCurrentA);
    QVERIFY(std::isfinite(odd.state().packVoltage));
}

void TestPropulsionModel::intervalThatIsNotPositiveChangesNothing_data()
{
    QTest::addColumn<double>("interval");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    // NaN compares false with everything, so a test for an interval of zero or less would not
    // catch it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestPropulsionModel::intervalThatIsNotPositiveChangesNothing()
{
    QFETCH(double, interval);
    PropulsionModel model = armedModel();
    run(model, 0.5, 0.8);
    // A copy, so the values from before the step survive it.
    const PropulsionState before = model.state();

    model.step(interval, 0.8);

    QCOMPARE(model.state().rpm, before.rpm);
    QCOMPARE(model.state().stateOfCharge, before.stateOfCharge);
    QCOMPARE(model.state().motorTemperatureC, before.motorTemperatureC);
}

void TestPropulsionModel::rejectsUnusableSetups_data()
{
    // Each row holds a function that spoils one aspect of an otherwise default setup, so a
    // rejection can be traced to that change.
    QTest::addColumn<SetupChange>("change");

    // The lambda is wrapped explicitly because QTest requires the streamed type to match the
    // column's type exactly.
    QTest::newRow("no cells") << SetupChange([](PropulsionSetup& s) { s.battery.cells = 0; });
    QTest::newRow("empty voltage curve")
        << SetupChange([](PropulsionSetup& s) { s.battery.cellOcvCurve.clear(); });
    QTest::newRow("unsorted voltage curve") << SetupChange([](PropulsionSetup& s) {
        s.battery.cellOcvCurve = {{0.5, 3.8}, {0.2, 3.7}};
    });
    QTest::newRow("no capacity") << SetupChange(
        [](PropulsionSetup& s) { s.battery.capacityAh = 0; });
    QTest::newRow("charge above full")
        << SetupChange([](PropulsionSetup& s) { s.battery.initialStateOfCharge = 1.2; });
    QTest::newRow("zero KV") << SetupChange([](PropulsionSetup& s) { s.motor.kv = 0; });
    QTest::newRow("KV not a number") << SetupChange(
        [](PropulsionSetup& s) { s.motor.kv = std::numeric_limits<double>::quiet_NaN(); });
    QTest::newRow("no winding resistance")
        << SetupChange([](PropulsionSetup& s) { s.motor.windingResistanceOhm = 0; });
    // Magnet poles come in pairs, and the speed reading is worked out from the pair count; 13
    // poles would make 6.5 pairs.
    QTest::newRow("odd poles") << SetupChange([](PropulsionSetup& s) { s.motor.poles = 13; });
    // Both duties are set, as it is their order that is wrong and not either value alone.
    QTest::newRow("idle duty above max") << SetupChange([](PropulsionSetup& s) {
        s.esc.idleDuty = 0.5;
        s.esc.maxDuty = 0.4;
    });
    QTest::newRow("no cooling at rest")
        << SetupChange([](PropulsionSetup& s) { s.esc.thermal.stillAirConductanceWPerK = 0; });
    QTest::newRow("negative noise")
        << SetupChange([](PropulsionSetup& s) { s.loadCell.noiseStdGrams = -1; });
    // At -100 % the scale factor is zero, so any mass would read as nothing.
    QTest::newRow("scale error of the whole reading")
        << SetupChange([](PropulsionSetup& s) { s.loadCell.scaleErrorPercent = -100; });
    QTest::newRow("zero resolution")
        << SetupChange([](PropulsionSetup& s) { s.resolution.voltage = 0; });
    QTest::newRow("ambient not a number") << SetupChange([](PropulsionSetup& s) {
        s.ambientTemperatureC = std::numeric_limits<double>::quiet_NaN();
    });
}

void TestPropulsionModel::rejectsUnusableSetups()
{
    QFETCH(SetupChange, change);
    PropulsionSetup setup;
    change(setup);

    QVERIFY_THROWS_EXCEPTION(PropulsionSetupException, PropulsionModel{setup});
    // The counter-check: an untouched setup must be accepted, or a constructor that always throws
    // would pass every row.
    PropulsionModel sound{PropulsionSetup{}};
    QVERIFY(sound.state().openCircuitVoltage > 0.0);
}

// Starts a QCoreApplication, so the tests need no display. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestPropulsionModel)
#include "test_propulsion_model.moc"

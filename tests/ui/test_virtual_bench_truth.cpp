#include "domain/run_analysis.h"
#include "physics/propulsion_model.h"
#include "support/recorded_program.h"

#include <cmath>

#include <QTest>

using namespace corvane;
using namespace corvane::testing;

Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

std::optional<RunFigure> figureOf(const RunAnalysis& analysis, const QString& key)
{
    for (const RunFigure& figure : analysis.allFigures()) {
        if (figure.key == key)
            return figure;
    }
    return std::nullopt;
}

// What the model settles at when held armed at `percent` throttle from rest: the truth a
// steady point of a program measures.
PropulsionState settledAt(const PropulsionSetup& setup, double percent)
{
    PropulsionModel model(setup);
    model.setArmed(true);
    for (int tick = 0; tick < 250; ++tick)
        model.step(0.02, percent / 100);
    return model.state();
}

// The default bench on another pack, with a profile that knows its cell count.
VirtualBenchConfig benchOnPack(int cells, double cellResistanceOhm)
{
    PropulsionSetup physics = VirtualBenchConfig::defaultPhysics();
    physics.battery.cells = cells;
    physics.battery.cellResistanceOhm = cellResistanceOhm;
    VirtualBenchConfig config = roomyBench(physics);
    config.profiles.front().cells = cells;
    return config;
}

// The propeller taken off, as the KV program asks.
PropulsionSetup unloaded(double kv, double idleDuty)
{
    PropulsionSetup physics = VirtualBenchConfig::defaultPhysics();
    physics.propeller = {0, 0, 0, 0};
    physics.motor.kv = kv;
    physics.esc.idleDuty = idleDuty;
    return physics;
}

#define QVERIFY_NEAR(actual, expected, tolerance)                                                  \
    QVERIFY2(                                                                                      \
        std::abs((actual) - (expected)) <= (tolerance),                                            \
        qPrintable(                                                                                \
            QStringLiteral("%1 is not within %2 of %3").arg(actual).arg(tolerance).arg(expected)))

} // namespace

class TestVirtualBenchTruth : public QObject {
    Q_OBJECT

private slots:
    void batteryResistanceIsThePacks_data();
    void batteryResistanceIsThePacks();
    void kvIsTheMotors_data();
    void kvIsTheMotors();
    void sweepTopIsTheSteadyFullThrottle();
    void efficiencyAtTheTopIsTheSteadyOne();
    void timedProgramsLastTheirPlan_data();
    void timedProgramsLastTheirPlan();
};

void TestVirtualBenchTruth::batteryResistanceIsThePacks_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("cellResistanceOhm");

    QTest::newRow("6S, 12 mΩ cells") << 6 << 0.012;
    QTest::newRow("4S, worn 25 mΩ cells") << 4 << 0.025;
    QTest::newRow("6S, fresh 3 mΩ cells") << 6 << 0.003;
}

void TestVirtualBenchTruth::batteryResistanceIsThePacks()
{
    QFETCH(int, cells);
    QFETCH(double, cellResistanceOhm);
    const VirtualBenchConfig config = benchOnPack(cells, cellResistanceOhm);
    const BatterySpec& pack = config.physics.battery;

    const std::optional<AnalysisRun> run = recordProgram(config, AnalyzeMode::ir);
    QVERIFY(run);
    const RunAnalysis analysis = RunAnalysis::of(*run);
    const std::optional<RunFigure> resistance = figureOf(analysis, QStringLiteral("resistance"));
    QVERIFY(resistance && resistance->value);
    const double truthMilliohm = pack.packResistanceOhm() * 1000;
    QVERIFY_NEAR(*resistance->value, truthMilliohm, 0.05 * truthMilliohm);

    // The fitted line at zero current is the pack at rest: a full pack's open-circuit voltage,
    // less what the run drew from it (under 0.02 V) and the voltage readings' 0.01 V steps.
    const std::optional<RunFigure> openCircuit = figureOf(analysis, QStringLiteral("open_circuit"));
    QVERIFY(openCircuit && openCircuit->value);
    QVERIFY_NEAR(*openCircuit->value, cells * pack.cellOcvCurve.back().volts, 0.05);

    // The sag at the highest current is the pack's resistance times that current.
    const std::optional<RunFigure> sag = figureOf(analysis, QStringLiteral("sag"));
    QVERIFY(sag && sag->value && sag->labelArgs.size() == 1);
    const double truthSag = pack.packResistanceOhm() * sag->labelArgs.front();
    QVERIFY_NEAR(*sag->value, truthSag, 0.05 * truthSag);
}

void TestVirtualBenchTruth::kvIsTheMotors_data()
{
    QTest::addColumn<double>("kv");
    QTest::addColumn<double>("idleDuty");

    QTest::newRow("1900 KV, duty follows the throttle") << 1900.0 << 0.0;
    QTest::newRow("2450 KV, duty follows the throttle") << 2450.0 << 0.0;
    QTest::newRow("1900 KV, ESC idling at 4.5 % duty") << 1900.0 << 0.045;
}

void TestVirtualBenchTruth::kvIsTheMotors()
{
    QFETCH(double, kv);
    QFETCH(double, idleDuty);
    const PropulsionSetup physics = unloaded(kv, idleDuty);

    const std::optional<AnalysisRun> run = recordProgram(roomyBench(physics), AnalyzeMode::kv);
    QVERIFY(run);
    const RunAnalysis analysis = RunAnalysis::of(*run);
    QVERIFY(analysis.headline && analysis.headline->value);
    // The fit takes throttle × pack voltage for the motor's voltage. An ESC that idles at a
    // duty spreads the rest of its range over the throttle, so the line's slope is the KV times
    // that range. The no-load current through winding, ESC and pack costs the spinning motor
    // 1 – 1.5 % of its speed; 2 % holds that and the spin-up after each step.
    const double truth = kv * (physics.esc.maxDuty - physics.esc.idleDuty);
    QVERIFY_NEAR(*analysis.headline->value, truth, 0.02 * truth);
}

void TestVirtualBenchTruth::sweepTopIsTheSteadyFullThrottle()
{
    const VirtualBenchConfig config = roomyBench();
    const std::optional<AnalysisRun> run =
        recordProgram(config, AnalyzeMode::sweep,
                      valuesOf({{"minThrottle", WireNumber(80.0)}, {"step", WireNumber(10.0)}}));
    QVERIFY(run);
    const RunAnalysis analysis = RunAnalysis::of(*run);
    const PropulsionState full = settledAt(config.physics, 100);

    // The highest of sixty load cell readings lies a few times its noise (1.5 g) above the
    // truth, and its drift adds about a gram over a short run.
    const std::optional<RunFigure> thrust = figureOf(analysis, QStringLiteral("max_thrust"));
    QVERIFY(thrust && thrust->value);
    QVERIFY_NEAR(*thrust->value, full.thrustGrams, 10.0);
    // Speed comes in steps of 100 / 7 rpm; the charge the sweep drew costs a few rpm more.
    const std::optional<RunFigure> rpm = figureOf(analysis, QStringLiteral("max_rpm"));
    QVERIFY(rpm && rpm->value);
    QVERIFY_NEAR(*rpm->value, full.rpm, 50.0);
    // Current in 0.01 A steps, power from current and voltage in 0.01 steps each.
    const std::optional<RunFigure> current = figureOf(analysis, QStringLiteral("max_current"));
    QVERIFY(current && current->value);
    QVERIFY_NEAR(*current->value, full.batteryCurrentA, 0.1);
    const std::optional<RunFigure> power = figureOf(analysis, QStringLiteral("max_power"));
    QVERIFY(power && power->value);
    QVERIFY_NEAR(*power->value, full.packVoltage * full.batteryCurrentA, 2.0);
}

void TestVirtualBenchTruth::efficiencyAtTheTopIsTheSteadyOne()
{
    const VirtualBenchConfig config = roomyBench();
    const std::optional<AnalysisRun> run =
        recordProgram(config, AnalyzeMode::efficiency,
                      valuesOf({{"minThrottle", WireNumber(30.0)}, {"step", WireNumber(30.0)}}));
    QVERIFY(run);
    const RunAnalysis analysis = RunAnalysis::of(*run);
    const auto ratioAt = [&config](double percent) {
        const PropulsionState state = settledAt(config.physics, percent);
        return state.thrustGrams / (state.packVoltage * state.batteryCurrentA);
    };

    // One reading at the top: the load cell's noise is a tenth of a percent of its thrust.
    const std::optional<RunFigure> top = figureOf(analysis, QStringLiteral("top_efficiency"));
    QVERIFY(top && top->value);
    QVERIFY_NEAR(*top->value, ratioAt(90), 0.01 * ratioAt(90));
    // The propeller is most efficient at the lowest point. The best of its sixty readings lies
    // two to three times the load cell's noise (1.5 g of some 250 g, 0.6 %) above the truth,
    // and the drift adds some 0.4 %.
    const std::optional<RunFigure> peakThrottle =
        figureOf(analysis, QStringLiteral("peak_throttle"));
    QVERIFY(peakThrottle && peakThrottle->value);
    QCOMPARE(*peakThrottle->value, 30.0);
    QVERIFY(analysis.headline && analysis.headline->value);
    QVERIFY_NEAR(*analysis.headline->value, ratioAt(30), 0.03 * ratioAt(30));
}

void TestVirtualBenchTruth::timedProgramsLastTheirPlan_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QString>("key");

    QTest::newRow("step") << AnalyzeMode::step << QStringLiteral("held_for");
    QTest::newRow("endurance") << AnalyzeMode::endurance << QStringLiteral("duration");
    QTest::newRow("thermal") << AnalyzeMode::thermal << QStringLiteral("duration");
}

void TestVirtualBenchTruth::timedProgramsLastTheirPlan()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QString, key);
    const double seconds = 12;
    const std::optional<AnalysisRun> run =
        recordProgram(roomyBench(), mode, valuesOf({{"duration", WireNumber(seconds)}}));
    QVERIFY(run);
    const std::optional<RunFigure> duration = figureOf(RunAnalysis::of(*run), key);
    QVERIFY(duration && duration->value);
    // The runner sees the plan's end on its 100 ms tick; the last sample is at most one
    // sampling period (50 ms) older than that.
    QVERIFY_NEAR(*duration->value, seconds, 0.15);
}

QTEST_MAIN(TestVirtualBenchTruth)
#include "test_virtual_bench_truth.moc"

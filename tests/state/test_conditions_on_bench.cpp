#include "domain/air_density.h"
#include "domain/propeller_coefficients.h"
#include "domain/steady_steps.h"
#include "support/recorded_program.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// A hot, damp afternoon at a site 600 m up.
const TestConditions afternoon{32.0, std::nullopt, 600.0, 70.0};

const ParamValues coarseSweep = valuesOf({{"minThrottle", WireNumber(10.0)},
                                          {"maxThrottle", WireNumber(90.0)},
                                          {"step", WireNumber(20.0)},
                                          {"dwellTime", WireNumber(2.0)}});

// A bench whose propeller turns in air of `density`.
VirtualBenchConfig benchIn(double density)
{
    PropulsionSetup physics = VirtualBenchConfig::defaultPhysics();
    physics.airDensityKgM3 = density;
    return roomyBench(physics);
}

// Records the coarse sweep with `conditions` given beforehand; the stored run as a page
// opens it, none when the program did not run to its end.
StoredRun sweepWith(AppOnVirtualBench& app, const TestConditions& conditions)
{
    if (!app.connect() || !app.arm())
        return nullptr;
    AppState& state = app.state();
    state.setTestConditions(conditions);
    const ParamValues params = paramsOf(AnalyzeMode::sweep, coarseSweep);
    state.startAnalysis(AnalyzeMode::sweep, params);
    app.run(qint64(*ProcedureSpec::of(AnalyzeMode::sweep).estimateSeconds(params) * 1000) + 1'000);
    if (state.analyzing() || state.runs().empty() || !state.runs().back()->completed())
        return nullptr;
    return app.newestOpened();
}

} // namespace

class TestConditionsOnBench : public QObject {
    Q_OBJECT

private slots:
    void aRunKeepsItsConditionsInItsReport();
    void theRunsAirGivesThePropellersOwnCt();
    void normalisedThrustIsWhatStandardAirGives();
};

void TestConditionsOnBench::aRunKeepsItsConditionsInItsReport()
{
    AppOnVirtualBench app(benchIn(*afternoon.density()));
    const StoredRun run = sweepWith(app, afternoon);
    QVERIFY(run);
    QCOMPARE(run->conditions(), std::optional(afternoon));

    // On disk, as any reader of the folder finds it.
    QFile file(app.reportPath(*run));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<AnalysisRun> stored =
        AnalysisRun::fromJsonText(file.readAll().toStdString());
    QVERIFY(stored);
    QCOMPARE(stored->conditions(), std::optional(afternoon));

    // The next session starts from the values last given, and a manual session takes them.
    app.restart();
    AppState& state = app.state();
    QCOMPARE(state.testConditions(), afternoon);
    QVERIFY(app.connect() && app.arm());
    state.setManualRecording(true);
    state.startManualRun();
    TaskProbe<void> setting(state.setThrottle(20));
    app.run(2'000);
    TaskProbe<void> disarming(state.disarm());
    app.run(300);
    QVERIFY(setting.succeeded() && disarming.succeeded());
    const StoredRun manual = app.newestOpened();
    QVERIFY(manual && manual->mode() == AnalyzeMode::manual);
    QCOMPARE(manual->conditions(), std::optional(afternoon));
}

// The virtual bench's propeller has a known Ct: computed at the run's own density the bench's
// readings give it back, while standard air, 8 % denser than this afternoon's, understates it.
void TestConditionsOnBench::theRunsAirGivesThePropellersOwnCt()
{
    const double density = *afternoon.density();
    QVERIFY(density < 0.93 * standardAirDensity);
    AppOnVirtualBench app(benchIn(density));
    const StoredRun run = sweepWith(app, afternoon);
    QVERIFY(run);
    const SteadySteps steps = SteadySteps::of(run->samples());
    QCOMPARE(steps.steps().size(), size_t(5));
    const double truth = app.config().physics.propeller.thrustCoefficient();

    const PropellerCoefficients own =
        PropellerCoefficients::of(steps, run->profile(), run->conditions());
    QVERIFY(!own.standardAir());
    QVERIFY(own.meanCt());
    QVERIFY2(qAbs(*own.meanCt() / truth - 1) < 0.03,
             qPrintable(QStringLiteral("%1 against %2").arg(*own.meanCt()).arg(truth)));

    const PropellerCoefficients assumed =
        PropellerCoefficients::of(steps, run->profile(), std::nullopt);
    QVERIFY(assumed.standardAir());
    QCOMPARE(*assumed.meanCt() / *own.meanCt(), density / standardAirDensity);
    // FM is the drive's, not the propeller's: below 1, and above nothing.
    for (const StepCoefficients& step : own.steps())
        QVERIFY(step.fm && *step.fm > 0 && *step.fm < 1);
}

// Thinner air loads the propeller less, so it turns faster at the same throttle: the
// normalised thrust is what standard air gives at the step's own speed, the sea-level run's
// thrust carried over by the square of the speed ratio.
void TestConditionsOnBench::normalisedThrustIsWhatStandardAirGives()
{
    AppOnVirtualBench thin(benchIn(*afternoon.density()));
    const StoredRun hot = sweepWith(thin, afternoon);
    AppOnVirtualBench standard(benchIn(standardAirDensity));
    // Standard air given as such: 15 °C, 1013.25 hPa, dry.
    const StoredRun sea = sweepWith(standard, TestConditions{15.0, standardPressureHpa, {}, 0.0});
    QVERIFY(hot && sea);

    const SteadySteps hotSteps = SteadySteps::of(hot->samples());
    const SteadySteps seaSteps = SteadySteps::of(sea->samples());
    const PropellerCoefficients normalised =
        PropellerCoefficients::of(hotSteps, hot->profile(), hot->conditions());
    QCOMPARE(hotSteps.steps().size(), seaSteps.steps().size());
    // From 50 % on, where thrust is well above the load cell's noise.
    for (size_t i = 2; i < hotSteps.steps().size(); ++i) {
        const SteadyStep& hotStep = hotSteps.steps()[i];
        const SteadyStep& seaStep = seaSteps.steps()[i];
        const double measured = *hotStep.reading(StepReading::thrust).mean;
        const double speedRatio =
            *hotStep.reading(StepReading::rpm).mean / *seaStep.reading(StepReading::rpm).mean;
        const double atSea = *seaStep.reading(StepReading::thrust).mean * speedRatio * speedRatio;
        const double corrected = *normalised.step(i).normalisedThrust;
        QVERIFY(speedRatio > 1);
        QVERIFY(measured < 0.95 * atSea);
        QVERIFY2(
            qAbs(corrected / atSea - 1) < 0.03,
            qPrintable(
                QStringLiteral("step %1: %2 g against %3 g").arg(i).arg(corrected).arg(atSea)));
    }
}

QTEST_GUILESS_MAIN(TestConditionsOnBench)
#include "test_conditions_on_bench.moc"

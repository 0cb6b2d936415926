#include "domain/procedure_spec.h"
#include "domain/run_analysis.h"
#include "domain/steady_steps.h"
#include "domain/step_comparison.h"
#include "domain/step_fit_check.h"
#include "support/recorded_program.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testing;

Q_DECLARE_METATYPE(corvane::AnalyzeMode)
Q_DECLARE_METATYPE(corvane::ParamValues)

namespace {

// The throttles a program's plan holds, in its order.
QList<double> plannedThrottles(AnalyzeMode mode, const ParamValues& params)
{
    QList<double> throttles;
    const ThrottleSchedule plan = ProcedureSpec::of(mode).schedule(params);
    for (const ThrottleSegment& segment : plan.segments()) {
        if (segment.steady)
            throttles << segment.from;
    }
    return throttles;
}

QList<double> stepThrottles(const SteadySteps& steps)
{
    QList<double> throttles;
    for (const SteadyStep& step : steps.steps())
        throttles << step.throttle;
    return throttles;
}

} // namespace

class TestSteadyStepsOnBench : public QObject {
    Q_OBJECT

private slots:
    void programStepsAreThePlans_data();
    void programStepsAreThePlans();
    void irRunGivesTheResistanceWithItsInterval();
    void kvWithThePropellerOffIsTheMotorsKv();
    void kvWithThePropellerOnWarnsOfLoad();
    void sharedStepsTellAChangeFromNoise();
};

void TestSteadyStepsOnBench::programStepsAreThePlans_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<ParamValues>("overrides");
    QTest::addColumn<double>("dwell");
    QTest::newRow("sweep as it comes") << AnalyzeMode::sweep << ParamValues() << 3.0;
    QTest::newRow("coarse sweep, short dwell") << AnalyzeMode::sweep
                                               << valuesOf({{"minThrottle", WireNumber(10.0)},
                                                            {"maxThrottle", WireNumber(90.0)},
                                                            {"step", WireNumber(20.0)},
                                                            {"dwellTime", WireNumber(1.5)}})
                                               << 1.5;
    QTest::newRow("efficiency map") << AnalyzeMode::efficiency << ParamValues() << 3.0;
    QTest::newRow("IR") << AnalyzeMode::ir << ParamValues() << 5.0;
}

void TestSteadyStepsOnBench::programStepsAreThePlans()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(ParamValues, overrides);
    QFETCH(double, dwell);
    const std::optional<AnalysisRun> run = recordProgram(roomyBench(), mode, overrides);
    QVERIFY(run);
    const SteadySteps steps = SteadySteps::of(run->samples());

    // Every planned step, each once: none lost, none split in two.
    QCOMPARE(stepThrottles(steps), plannedThrottles(mode, paramsOf(mode, overrides)));
    // 20 samples a second: each step spans its dwell, less a sample at each end at most, and
    // keeps what followed its first second (or its first half, when it is shorter than two).
    const double settle = std::min(1.0, dwell / 2);
    for (const SteadyStep& step : steps.steps()) {
        const QByteArray where = QByteArray::number(step.throttle);
        QVERIFY2(step.end - step.start > dwell - 0.15, where);
        QVERIFY2(step.end - step.start < dwell + 0.15, where);
        QCOMPARE(step.settledAt, step.start + std::min(1.0, (step.end - step.start) / 2));
        QVERIFY2(std::abs(step.settledCount - (dwell - settle) * 20) <= 3, where);
        QCOMPARE(step.reading(StepReading::thrust).n, step.settledCount);
    }
}

void TestSteadyStepsOnBench::irRunGivesTheResistanceWithItsInterval()
{
    const VirtualBenchConfig config = roomyBench();
    const std::optional<AnalysisRun> run = recordProgram(config, AnalyzeMode::ir);
    QVERIFY(run);
    const SteadySteps steps = SteadySteps::of(run->samples());
    const std::optional<FitEstimate> resistance = steps.internalResistance();
    QVERIFY(resistance);
    QCOMPARE(resistance->count, 5);
    // The pack's own resistance, from five means rather than hundreds of single samples; the
    // interval is real (the readings scatter) and narrow beside the value.
    const double truth = config.physics.battery.packResistanceOhm() * 1000;
    QVERIFY2(std::abs(resistance->value - truth) <= 0.03 * truth,
             qPrintable(QString::number(resistance->value)));
    QVERIFY2(resistance->halfWidth95 > 0 && resistance->halfWidth95 < 0.03 * truth,
             qPrintable(QString::number(resistance->halfWidth95)));
    QVERIFY(steps.irFit()->rSquared > 0.99);
}

void TestSteadyStepsOnBench::kvWithThePropellerOffIsTheMotorsKv()
{
    VirtualBenchConfig config = roomyBench();
    config.propellerOff = true;
    // The motor voltage of the fit is the pack's scaled by the throttle: the ESC must drive
    // its duty in proportion. The default virtual ESC holds 4.5 % duty at zero throttle, which
    // takes 4.5 % off the slope and puts an intercept of some 2000 rpm under it.
    config.physics.esc.idleDuty = 0;
    const std::optional<AnalysisRun> run = recordProgram(config, AnalyzeMode::kv);
    QVERIFY(run);
    const SteadySteps steps = SteadySteps::of(run->samples());
    const std::optional<StepFitCheck> check = StepFitCheck::of(*run, RunAnalysis::of(*run), steps);
    QVERIFY(check);
    const double truth = config.physics.motor.kv;
    qInfo("KV over the steps, propeller off: %.1f ± %.1f RPM/V against the true %.0f (%+.2f %%), "
          "intercept %.1f rpm",
          check->estimate.value, check->estimate.halfWidth95, truth,
          (check->estimate.value - truth) / truth * 100, steps.kvFit()->intercept);
    QVERIFY2(std::abs(check->estimate.value - truth) <= 0.02 * truth,
             qPrintable(QString::number(check->estimate.value)));
    QVERIFY(!check->motorLoaded);
    // The profile says 1900 KV, as the motor is.
    QVERIFY(check->againstProfilePercent);
    QCOMPARE(*check->profileKv, qint64(1900));
    QVERIFY(std::abs(*check->againstProfilePercent) <= 2);
}

void TestSteadyStepsOnBench::kvWithThePropellerOnWarnsOfLoad()
{
    const VirtualBenchConfig config = roomyBench();
    const std::optional<AnalysisRun> run = recordProgram(config, AnalyzeMode::kv);
    QVERIFY(run);
    const SteadySteps steps = SteadySteps::of(run->samples());
    const std::optional<StepFitCheck> check = StepFitCheck::of(*run, RunAnalysis::of(*run), steps);
    QVERIFY(check);
    qInfo("KV over the steps, propeller on: %.1f RPM/V, intercept off: %d, current shows load: %d",
          check->estimate.value, int(kvInterceptIsOff(steps)), int(kvCurrentShowsLoad(steps)));
    QVERIFY(check->motorLoaded);
    QVERIFY(*check->againstProfilePercent < -2);
}

void TestSteadyStepsOnBench::sharedStepsTellAChangeFromNoise()
{
    // The load cell's zero wanders too, about a gram over a sweep, and differently for each
    // seed: an offset the spread within a step does not see. Pure noise leaves it still.
    PropulsionSetup steady = VirtualBenchConfig::defaultPhysics();
    steady.loadCell.driftStdGrams = 0;
    const VirtualBenchConfig first = roomyBench(steady);
    VirtualBenchConfig reseeded = roomyBench(steady);
    reseeded.physics.seed = first.physics.seed + 1;
    // The same bench with a coarser propeller: more thrust for more power at every step.
    PropulsionSetup coarser = steady;
    coarser.propeller.pitchInch += 0.5;
    const VirtualBenchConfig changed = roomyBench(coarser);

    const std::optional<AnalysisRun> a = recordProgram(first, AnalyzeMode::sweep);
    const std::optional<AnalysisRun> noise = recordProgram(reseeded, AnalyzeMode::sweep);
    const std::optional<AnalysisRun> change = recordProgram(changed, AnalyzeMode::sweep);
    QVERIFY(a && noise && change);
    const SteadySteps stepsA = SteadySteps::of(a->samples());

    // Two seeds of one run: the load cell's noise differs, nothing else.
    const StepComparison same = StepComparison::of(stepsA, SteadySteps::of(noise->samples()));
    QCOMPARE(same.steps.size(), stepsA.steps().size());
    // Within 2 √(s₁²/n₁ + s₂²/n₂) is about two standard errors: some 95 % of the steps, and
    // none by more than three.
    for (const ComparedQuantity quantity : {ComparedQuantity::thrust, ComparedQuantity::power}) {
        int within = 0;
        for (const SharedStep& step : same.steps) {
            const StepChange& change = step.change(quantity);
            within += change.verdict() == StepVerdict::withinNoise;
            QVERIFY2(std::abs(*change.delta()) <= 1.5 * *change.noise() + 1e-9,
                     QByteArray::number(step.throttle));
        }
        qInfo("two seeds: %d of %d steps within noise", within, int(same.steps.size()));
        QVERIFY2(within >= int(same.steps.size()) - 3, QByteArray::number(within));
    }

    // A coarser propeller: above idle every step pulls and draws more, beyond the noise.
    const StepComparison moved = StepComparison::of(stepsA, SteadySteps::of(change->samples()));
    QCOMPARE(moved.steps.size(), stepsA.steps().size());
    for (const SharedStep& step : moved.steps) {
        if (step.throttle < 20)
            continue;
        const QByteArray where = QByteArray::number(step.throttle);
        QVERIFY2(step.change(ComparedQuantity::thrust).verdict() == StepVerdict::better, where);
        QVERIFY2(step.change(ComparedQuantity::power).verdict() == StepVerdict::worse, where);
    }
}

QTEST_GUILESS_MAIN(TestSteadyStepsOnBench)
#include "test_steady_steps_on_bench.moc"

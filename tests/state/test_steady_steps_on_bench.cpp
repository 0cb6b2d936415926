#include "domain/procedure_spec.h"
#include "domain/steady_steps.h"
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

QTEST_GUILESS_MAIN(TestSteadyStepsOnBench)
#include "test_steady_steps_on_bench.moc"

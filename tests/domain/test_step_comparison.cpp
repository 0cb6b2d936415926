/*
 * Checks how the steps of two runs are compared and when a difference counts as more than noise.
 * The first slot tests StepChange::verdict on bare means, spreads and counts; the others build
 * samples with addStep, cut them with SteadySteps::of and join the results with
 * StepComparison::of. Where a run is compared with itself the differences are zero, which leaves
 * only the spreads at work. The last slot uses such a comparison to decide whether the change in a
 * separate figure lies within the noise of the steps.
 */
#include "domain/step_comparison.h"

#include <cmath>

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(corvane::FigureTrend)
Q_DECLARE_METATYPE(std::optional<corvane::StepVerdict>)
Q_DECLARE_METATYPE(corvane::StepSide)
Q_DECLARE_METATYPE(corvane::Unit)

namespace {

// Samples of one step: `values` of thrust and `power` watts each, held at `throttle` from
// `start` on, 0.1 s apart, after a second that does not settle.
void addStep(RunSamples& samples, double throttle, double start, std::vector<double> thrust,
             std::vector<double> power)
{
    // All four columns grow together, so index i means the same sample in each of them.
    const auto add = [&](double time, std::optional<double> f, std::optional<double> p) {
        samples.timestamps.push_back(time);
        samples.throttle.push_back(throttle);
        samples.thrust.push_back(f);
        samples.power.push_back(p);
    };
    // The lead-in has null readings for a reason: with four values the step lasts 1.3 s and
    // settles after 0.65 s, so the samples from 0.7 s on are already in the settled part. Being
    // null, they add nothing to the means, and n stays at 4.
    for (int i = 0; i < 10; ++i)
        add(start + i * 0.1, std::nullopt, std::nullopt);
    // `power` is indexed by the length of `thrust`, so it must be at least as long.
    for (size_t i = 0; i < thrust.size(); ++i)
        add(start + 1.0 + double(i) * 0.1, thrust[i], power[i]);
}

} // namespace

class TestStepComparison : public QObject {
    Q_OBJECT

private slots:
    void verdictTellsAChangeFromNoise_data();
    void verdictTellsAChangeFromNoise();
    void stepsAreMatchedByTheirThrottle();
    void efficiencyCarriesTheSpreadOfThrustAndPower();
    void figureWithinItsStepsNoiseIsNoted_data();
    void figureWithinItsStepsNoiseIsNoted();
};

void TestStepComparison::verdictTellsAChangeFromNoise_data()
{
    QTest::addColumn<StepSide>("a");
    QTest::addColumn<StepSide>("b");
    QTest::addColumn<FigureTrend>("trend");
    QTest::addColumn<std::optional<StepVerdict>>("verdict");
    // Four samples with a spread of 2 on each side: the noise is 2 √(4/4 + 4/4) = 2.83.
    const auto side = [](double mean, std::optional<double> std = 2.0, int n = 4) {
        return StepSide{mean, std, n};
    };
    const auto up = FigureTrend::higherIsBetter;
    const auto down = FigureTrend::lowerIsBetter;
    QTest::newRow("no change") << side(100) << side(100) << up
                               << std::optional(StepVerdict::withinNoise);
    // The change equals the noise here, and the bound itself still counts as noise.
    QTest::newRow("at the bound") << side(100) << side(100 + 2 * std::sqrt(2.0)) << up
                                  << std::optional(StepVerdict::withinNoise);
    // A change of 3 is past 2.83. This row and the three after it go through both directions under
    // both trends, so a verdict that ignored either would fail.
    QTest::newRow("past it, more is better")
        << side(100) << side(103) << up << std::optional(StepVerdict::better);
    QTest::newRow("past it, less is better")
        << side(100) << side(103) << down << std::optional(StepVerdict::worse);
    QTest::newRow("down, more is better")
        << side(100) << side(97) << up << std::optional(StepVerdict::worse);
    QTest::newRow("down, less is better")
        << side(100) << side(97) << down << std::optional(StepVerdict::better);
    // More samples narrow the noise: 2 √(4/100 + 4/100) = 0.57.
    QTest::newRow("many samples") << side(100, 2.0, 100) << side(101, 2.0, 100) << up
                                  << std::optional(StepVerdict::better);
    // A single sample has no spread, so no noise can be computed and the verdict is null, however
    // large the change of 50 looks.
    QTest::newRow("no spread on one side")
        << side(100, std::nullopt, 1) << side(150) << up << std::optional<StepVerdict>();
    QTest::newRow("no mean on one side")
        << StepSide{} << side(100) << up << std::optional<StepVerdict>();
}

void TestStepComparison::verdictTellsAChangeFromNoise()
{
    QFETCH(StepSide, a);
    QFETCH(StepSide, b);
    QFETCH(FigureTrend, trend);
    QFETCH(std::optional<StepVerdict>, verdict);
    // The parentheses keep the commas of the braced StepChange from being read as separate macro
    // arguments.
    QCOMPARE((StepChange{a, b, trend}.verdict()), verdict);
}

void TestStepComparison::stepsAreMatchedByTheirThrottle()
{
    RunSamples a, b;
    // The steps start 2 s apart and last 1.3 s, so they do not overlap in time; the samples can be
    // cut by throttle without mixing.
    addStep(a, 20, 0, {100, 102, 100, 102}, {10, 10, 10, 10});
    addStep(a, 40, 2, {200, 204, 200, 204}, {30, 30, 30, 30});
    addStep(a, 20, 4, {900, 900, 900, 900}, {90, 90, 90, 90}); // the second step at 20 %
    // b holds 40 % first and never 60 %; a never 80 %.
    addStep(b, 40, 0, {210, 214, 210, 214}, {31, 31, 31, 31});
    addStep(b, 20, 2, {101, 103, 101, 103}, {10, 10, 10, 10});
    addStep(b, 80, 4, {500, 500, 500, 500}, {60, 60, 60, 60});

    const StepComparison comparison = StepComparison::of(SteadySteps::of(a), SteadySteps::of(b));
    // Only 20 % and 40 % are held by both runs. The 80 % step of b has no partner and is dropped.
    QCOMPARE(comparison.steps.size(), size_t(2));
    const SharedStep& low = comparison.steps[0];
    QCOMPARE(low.throttle, 20.0);
    // A mean of 101 shows that the first step at 20 % was taken; the later one would have given
    // 900.
    QCOMPARE(low.change(ComparedQuantity::thrust).a.mean, std::optional(101.0));
    QCOMPARE(low.change(ComparedQuantity::thrust).delta(), std::optional(1.0));
    // Each side has a variance of 4/3 over four samples, so the noise is 2 √(2/3) = 1.63 and a
    // change of 1 stays inside it.
    QCOMPARE(low.change(ComparedQuantity::thrust).verdict(), StepVerdict::withinNoise);
    // The same power on both sides: no spread, no change, and so nothing to tell.
    QCOMPARE(low.change(ComparedQuantity::power).delta(), std::optional(0.0));
    const SharedStep& high = comparison.steps[1];
    QCOMPARE(high.throttle, 40.0);
    // The thrust rises from 202 to 212. With a variance of 16/3 on each side the noise is 3.27,
    // far below the change of 10.
    QCOMPARE(high.change(ComparedQuantity::thrust).verdict(), StepVerdict::better);
    QCOMPARE(high.change(ComparedQuantity::power).trend, FigureTrend::lowerIsBetter);
}

void TestStepComparison::efficiencyCarriesTheSpreadOfThrustAndPower()
{
    RunSamples a;
    addStep(a, 50, 0, {98, 102, 98, 102}, {49, 51, 49, 51});
    const SteadySteps steps = SteadySteps::of(a);
    const StepComparison comparison = StepComparison::of(steps, steps);
    const StepChange& efficiency = comparison.steps.front().change(ComparedQuantity::efficiency);
    const SteadyStep& step = steps.steps().front();
    // The relative spreads are 2.309 / 100 and 1.155 / 50, both 0.0231. Combined as the root of
    // the sum of squares they give 0.0327, or 0.065 on an efficiency of 2.0.
    const double thrustSpread = *step.reading(StepReading::thrust).std / 100;
    const double powerSpread = *step.reading(StepReading::power).std / 50;
    QCOMPARE(efficiency.a.mean, std::optional(2.0));
    QCOMPARE(efficiency.a.n, 4);
    QVERIFY(std::abs(*efficiency.a.std - 2.0 * std::hypot(thrustSpread, powerSpread)) < 1e-12);
    QCOMPARE(efficiency.verdict(), StepVerdict::withinNoise);
}

void TestStepComparison::figureWithinItsStepsNoiseIsNoted_data()
{
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<double>("valueB");
    QTest::addColumn<bool>("noted");
    // Thrust 100 ± 2.31 (n 4) against the same: the widest noise is 2 √(2 · 5.33 / 4) = 3.27 g.
    QTest::newRow("grams, inside") << Unit::gram << 103.0 << true;
    QTest::newRow("grams, outside") << Unit::gram << 103.5 << false;
    // Zero is within any noise, but a figure that did not change has nothing to be noted about it.
    QTest::newRow("no change is no news") << Unit::gram << 100.0 << false;
    // These steps hold only thrust and power, so there is no temperature spread to measure the
    // change against and it is not noted.
    QTest::newRow("a unit no step reads") << Unit::celsius << 100.5 << false;
}

void TestStepComparison::figureWithinItsStepsNoiseIsNoted()
{
    QFETCH(Unit, unit);
    QFETCH(double, valueB);
    QFETCH(bool, noted);
    RunSamples a;
    addStep(a, 50, 0, {98, 102, 98, 102}, {49, 51, 49, 51});
    const SteadySteps steps = SteadySteps::of(a);
    // Comparing the run with itself gives one shared step with equal spread on both sides. The
    // change under test comes only from `figure`.
    const StepComparison comparison = StepComparison::of(steps, steps);
    FigureDelta figure;
    figure.unit = unit;
    figure.valueA = 100.0;
    figure.valueB = valueB;
    QCOMPARE(comparison.changeIsWithinNoise(figure), noted);
}

QTEST_GUILESS_MAIN(TestStepComparison)
#include "test_step_comparison.moc"

/*
 * Feeds hand-made steady steps to StepsAcrossRuns::of and checks which throttles survive and how
 * the runs are compared there. The first run in the vector is the baseline. A throttle gets a row
 * when the baseline and each of the other runs hold it, and the row carries one comparison per
 * other run, in input order. The data-driven test covers the choice of throttles, and the last
 * test covers the figures inside one row.
 */
#include "domain/steps_across_runs.h"
#include "support/settled_steps.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testing;

using Throttles = std::vector<double>;

// QTest stores column values by metatype, so both column types are declared before addColumn and
// QFETCH use them.
Q_DECLARE_METATYPE(Throttles)
Q_DECLARE_METATYPE(std::vector<Throttles>)

namespace {

// A run that settled at `throttles`, its thrust ten times the throttle plus `extra`.
SteadySteps runAt(const Throttles& throttles, double extra = 0)
{
    std::vector<HeldStep> steps;
    // Only the thrust depends on `extra`: at throttle 40 with extra -50 it is 350, while the last
    // value stays 80.
    for (const double throttle : throttles)
        steps.push_back({throttle, throttle * 10 + extra, throttle / 10, throttle * 2});
    return settledSteps(steps);
}

} // namespace

class TestStepsAcrossRuns : public QObject {
    Q_OBJECT

private slots:
    void keepsTheThrottlesEveryRunHolds_data();
    void keepsTheThrottlesEveryRunHolds();
    void eachRunStandsAgainstTheBaseline();
};

void TestStepsAcrossRuns::keepsTheThrottlesEveryRunHolds_data()
{
    QTest::addColumn<std::vector<Throttles>>("runs");
    QTest::addColumn<Throttles>("shared");
    QTest::newRow("two alike") << std::vector<Throttles>{{20, 40, 60}, {20, 40, 60}}
                               << Throttles{20, 40, 60};
    QTest::newRow("the third run narrows it")
        << std::vector<Throttles>{{20, 40, 60}, {20, 40, 60}, {40, 60, 80}} << Throttles{40, 60};
    // 60 and 80 are in both compared runs but not in the baseline, so only 40 is left.
    QTest::newRow("a compared run's own throttles do not count")
        << std::vector<Throttles>{{20, 40}, {40, 60, 80}, {60, 80, 40}} << Throttles{40};
    QTest::newRow("six runs, one shared")
        << std::vector<Throttles>{{20, 50}, {50, 30}, {10, 50}, {50}, {50, 90}, {70, 50}}
        << Throttles{50};
    QTest::newRow("nothing in common")
        << std::vector<Throttles>{{20, 40}, {20, 40}, {60, 80}} << Throttles{};
    // A single run has nothing to be compared with, so even its own throttles give no row.
    QTest::newRow("a run alone") << std::vector<Throttles>{{20, 40}} << Throttles{};
}

void TestStepsAcrossRuns::keepsTheThrottlesEveryRunHolds()
{
    QFETCH(std::vector<Throttles>, runs);
    QFETCH(Throttles, shared);
    std::vector<SteadySteps> steps;
    for (const Throttles& run : runs)
        steps.push_back(runAt(run));
    const StepsAcrossRuns across = StepsAcrossRuns::of(steps);
    Throttles actual;
    for (const ThrottleAcrossRuns& row : across.throttles) {
        actual.push_back(row.throttle);
        // The baseline is not compared with itself, hence one entry fewer than there are runs.
        QCOMPARE(row.againstBaseline.size(), runs.size() - 1);
    }
    QCOMPARE(actual, shared);
}

void TestStepsAcrossRuns::eachRunStandsAgainstTheBaseline()
{
    // Thrust at 40 is 400 for the baseline, 430 for the second run and 350 for the third. The
    // third run lacks 20, which drops that throttle.
    const std::vector<SteadySteps> runs{runAt({20, 40}), runAt({20, 40}, 30), runAt({40}, -50)};
    const StepsAcrossRuns across = StepsAcrossRuns::of(runs);
    QCOMPARE(across.throttles.size(), size_t(1));
    const ThrottleAcrossRuns& at40 = across.throttles.front();
    QCOMPARE(at40.throttle, 40.0);
    for (const SharedStep& step : at40.againstBaseline) {
        QCOMPARE(step.throttle, 40.0);
        QCOMPARE(step.change(ComparedQuantity::thrust).a.mean, std::optional(400.0));
    }
    // Index 0 is the second run, as the baseline has no entry: 430 - 400 = 30.
    QCOMPARE(at40.againstBaseline[0].change(ComparedQuantity::thrust).delta(), std::optional(30.0));
    QCOMPARE(at40.againstBaseline[1].change(ComparedQuantity::thrust).delta(),
             std::optional(-50.0));
    // Side b is the compared run. Its power is 40 * 2 = 80, untouched by the thrust offset.
    QCOMPARE(at40.againstBaseline[1].change(ComparedQuantity::power).b.mean, std::optional(80.0));
}

QTEST_GUILESS_MAIN(TestStepsAcrossRuns)
#include "test_steps_across_runs.moc"

/*
 * Checks the comparison of runs at equal thrust: reading one run's throttle, current, power and
 * efficiency at a given thrust, finding the thrust range that all runs share, and choosing levels
 * within it. Short lists of held steps are turned into settled steps by a support helper and
 * passed to SameThrust. The last test ties the parts together by requiring each level's entry for
 * a run to equal a direct reading of that run at the level's thrust.
 */
#include "domain/same_thrust.h"
#include "support/settled_steps.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testing;

using Steps = std::vector<HeldStep>;
using Levels = std::vector<double>;
using Values = std::array<std::optional<double>, 4>;

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(std::vector<Steps>)
Q_DECLARE_METATYPE(Levels)
Q_DECLARE_METATYPE(std::optional<Values>)
Q_DECLARE_METATYPE(std::optional<corvane::ThrustRange>)

namespace {

// Thrust from 200 to 1000 g.
const Steps lighter{{20, 200.0, 2.0, 20.0}, {40, 600.0, 6.0, 70.0}, {60, 1000.0, 11.0, 130.0}};
// Thrust from 300 to 1300 g.
const Steps stronger{{20, 300.0, 3.0, 30.0}, {40, 800.0, 8.0, 90.0}, {60, 1300.0, 14.0, 160.0}};

// Compares presence before value, so an empty optional is never dereferenced. The small tolerance
// absorbs rounding from interpolation. A failed check leaves only this helper, but the test is
// still recorded as failed.
void compareValues(const Values& actual, const Values& expected)
{
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual[i].has_value(), expected[i].has_value());
        if (expected[i])
            QCOMPARE_LE(std::abs(*actual[i] - *expected[i]), 1e-9);
    }
}

} // namespace

class TestSameThrust : public QObject {
    Q_OBJECT

private slots:
    void interpolatesAlongTheSteps_data();
    void interpolatesAlongTheSteps();
    void levelsLieWhereEveryRunReaches_data();
    void levelsLieWhereEveryRunReaches();
    void eachRunIsReadAtEveryLevel();
};

void TestSameThrust::interpolatesAlongTheSteps_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<double>("thrust");
    QTest::addColumn<std::optional<Values>>("expected"); // throttle, current, power, efficiency
    // Throttle is always given, while the other three may be empty when the steps lack them.
    const auto values = [](double throttle, std::optional<double> current,
                           std::optional<double> power, std::optional<double> efficiency) {
        return std::optional(Values{throttle, current, power, efficiency});
    };
    QTest::newRow("at a step") << lighter << 200.0 << values(20, 2, 20, 10);
    // 400 g lies midway between 200 and 600 g, so power is midway between 20 and 70, at 45.
    // Efficiency is then 400 / 45, about 8.89, taken from the interpolated power and not averaged
    // from the efficiencies of the two steps.
    QTest::newRow("halfway") << lighter << 400.0 << values(30, 4, 45, 400.0 / 45);
    QTest::newRow("the top step") << lighter << 1000.0 << values(60, 11, 130, 1000.0 / 130);
    // Half a gram outside the measured range already gives no point: nothing is extrapolated at
    // either end.
    QTest::newRow("above the range") << lighter << 1000.5 << std::optional<Values>();
    QTest::newRow("below the range") << lighter << 199.5 << std::optional<Values>();
    // Thrust falls from 600 to 500 g between 40 and 60 %: the first segment that spans 550 g
    // is the rising one, not the dip.
    QTest::newRow("the first segment that spans it") << Steps{{20, 200.0, 2.0, 20.0},
                                                              {40, 600.0, 6.0, 60.0},
                                                              {60, 500.0, 7.0, 70.0},
                                                              {80, 900.0, 9.0, 90.0}}
                                                     << 550.0 << values(37.5, 5.5, 55, 10);
    // Steps are read in rising throttle, whatever order the run held them in.
    QTest::newRow("steps held downwards")
        << Steps{{60, 1000.0, 11.0, 130.0}, {40, 600.0, 6.0, 70.0}, {20, 200.0, 2.0, 20.0}} << 400.0
        << values(30, 4, 45, 400.0 / 45);
    QTest::newRow("no current") << Steps{{20, 200.0, {}, 20.0}, {40, 600.0, {}, 70.0}} << 400.0
                                << values(30, {}, 45, 400.0 / 45);
    // Efficiency is thrust divided by power, so it goes missing together with power, while
    // throttle and current are still read.
    QTest::newRow("no power, no efficiency")
        << Steps{{20, 200.0, 2.0, {}}, {40, 600.0, 6.0, {}}} << 400.0 << values(30, 4, {}, {});
    // The middle step is left out whole: the line runs from 200 to 600 g and gives a power of 45,
    // not the 40 of the step without thrust.
    QTest::newRow("steps without thrust are not on the path")
        << Steps{{20, 200.0, 2.0, 20.0}, {30, {}, 4.0, 40.0}, {40, 600.0, 6.0, 70.0}} << 400.0
        << values(30, 4, 45, 400.0 / 45);
    // With one step there is no segment to interpolate along, yet its own thrust can still be
    // read.
    QTest::newRow("a single step, at its thrust")
        << Steps{{50, 700.0, 7.0, 70.0}} << 700.0 << values(50, 7, 70, 10);
}

void TestSameThrust::interpolatesAlongTheSteps()
{
    QFETCH(Steps, steps);
    QFETCH(double, thrust);
    QFETCH(std::optional<Values>, expected);
    const std::optional<ThrustPoint> point = SameThrust::at(settledSteps(steps), thrust);
    // Must come before the values are compared: on a mismatch it leaves the test, so the point is
    // dereferenced only when present.
    QCOMPARE(point.has_value(), expected.has_value());
    if (expected)
        compareValues(point->values, *expected);
}

void TestSameThrust::levelsLieWhereEveryRunReaches_data()
{
    QTest::addColumn<std::vector<Steps>>("runs");
    QTest::addColumn<std::optional<ThrustRange>>("shared");
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<bool>("everyRunHasThrust");
    // The shared range runs from the highest minimum to the lowest maximum: 200 to 1000 and 300 to
    // 1300 g give 300 to 1000. The levels are round multiples of the spacing, here 200, so 300
    // itself is not one.
    QTest::newRow("two overlapping runs")
        << std::vector<Steps>{lighter, stronger} << std::optional(ThrustRange{300, 1000})
        << Levels{400, 600, 800, 1000} << true;
    // The range narrows to 500 g and the spacing drops to 100. Both ends are levels here because
    // they fall on multiples of it.
    QTest::newRow("the narrowest run bounds three")
        << std::vector<Steps>{lighter, stronger,
                              Steps{{30, 500.0, 5.0, 50.0}, {70, 1500.0, 15.0, 150.0}}}
        << std::optional(ThrustRange{500, 1000}) << Levels{500, 600, 700, 800, 900, 1000} << true;
    QTest::newRow("runs that never meet")
        << std::vector<Steps>{lighter, Steps{{50, 1200.0, 12.0, 120.0}, {70, 2000.0, 20.0, 200.0}}}
        << std::optional<ThrustRange>() << Levels{} << true;
    // One run without thrust leaves no shared range for the others either, and the flag tells this
    // case from runs that merely do not overlap.
    QTest::newRow("a run without thrust")
        << std::vector<Steps>{lighter, Steps{{50, {}, 12.0, 120.0}, {70, {}, 20.0, 200.0}}}
        << std::optional<ThrustRange>() << Levels{} << false;
    // A range of zero width still counts as shared and gives a single level.
    QTest::newRow("touching at one thrust")
        << std::vector<Steps>{lighter, Steps{{50, 1000.0, 9.0, 100.0}, {70, 1700.0, 20.0, 200.0}}}
        << std::optional(ThrustRange{1000, 1000}) << Levels{1000} << true;
    // A lone run has nothing to be compared with, so it gets no shared range although it has
    // thrust.
    QTest::newRow("one run alone")
        << std::vector<Steps>{lighter} << std::optional<ThrustRange>() << Levels{} << true;
}

void TestSameThrust::levelsLieWhereEveryRunReaches()
{
    QFETCH(std::vector<Steps>, runs);
    QFETCH(std::optional<ThrustRange>, shared);
    QFETCH(Levels, levels);
    QFETCH(bool, everyRunHasThrust);
    std::vector<SteadySteps> steps;
    for (const Steps& run : runs)
        steps.push_back(settledSteps(run));
    const SameThrust same = SameThrust::of(steps);
    QCOMPARE(same.shared, shared);
    // There is one range entry per run, including a run that has no thrust.
    QCOMPARE(same.ranges.size(), runs.size());
    QCOMPARE(same.everyRunHasThrust(), everyRunHasThrust);
    Levels actual;
    for (const ThrustLevel& level : same.levels)
        actual.push_back(level.thrust);
    QCOMPARE(actual, levels);
}

// The closing check can be followed by hand: the first level is 400 g, a fifth of the way from 300
// to 800 g in the stronger run. Throttle is 20 + 0.2 * 20 = 24, current 3 + 0.2 * 5 = 4 and power
// 30 + 0.2 * 60 = 42.
void TestSameThrust::eachRunIsReadAtEveryLevel()
{
    const std::vector<SteadySteps> runs{settledSteps(lighter), settledSteps(stronger)};
    const SameThrust same = SameThrust::of(runs);
    // Without this check an empty list of levels would let the loop pass with nothing compared,
    // and taking the first level afterwards would be invalid.
    QCOMPARE_GE(same.levels.size(), size_t(2));
    for (const ThrustLevel& level : same.levels) {
        QCOMPARE(level.runs.size(), size_t(2));
        // The entries of a level follow the order in which the runs were passed in, so one index
        // serves both lists.
        for (size_t run = 0; run < runs.size(); ++run)
            QCOMPARE(level.runs[run], *SameThrust::at(runs[run], level.thrust));
    }
    // At 400 g the stronger run needs less throttle and the same current for less power.
    compareValues(same.levels.front().runs[1].values, {24.0, 4.0, 42.0, 400.0 / 42});
}

QTEST_GUILESS_MAIN(TestSameThrust)
#include "test_same_thrust.moc"

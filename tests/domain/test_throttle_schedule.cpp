/*
 * Checks the two ways of building a plan of throttle segments, by fixed step and by number of
 * points, and the lookups made on it. Inputs that cannot form a plan must give an empty one, with
 * zero length and no stage at any tested time. The stage lookup is exercised on one shared sweep,
 * and the throttle within a segment is tested on segments built by hand.
 */
#include "domain/throttle_schedule.h"

#include <QTest>

using namespace corvane;

// Lets a plan be a test data column. The macro specialises a Qt template, so it must stay outside
// any namespace.
Q_DECLARE_METATYPE(corvane::ThrottleSchedule)

namespace {

// Reads the end throttle of each segment, which for a held point is the throttle being held.
QList<double> pointsOf(const ThrottleSchedule& plan)
{
    QList<double> points;
    for (const ThrottleSegment& segment : plan.segments())
        points << segment.to;
    return points;
}

// Steps from 0 to 100 by 5, holding 3 s each: 21 points and 63 s. The stage rows below rely on
// these numbers.
const ThrottleSchedule sweepDefaults = ThrottleSchedule::stepping(0, 100, 5, 3);

} // namespace

class TestThrottleSchedule : public QObject {
    Q_OBJECT

private slots:
    void emptyPlans_data();
    void emptyPlans();
    void steppingStopsBelowTheEnd();
    void spreadingHitsBothEnds();
    void stageAt_data();
    void stageAt();
    void rampThrottle_data();
    void rampThrottle();
};

void TestThrottleSchedule::emptyPlans_data()
{
    QTest::addColumn<ThrottleSchedule>("plan");
    QTest::newRow("stepping from 20 to 20") << ThrottleSchedule::stepping(20, 20, 5, 3);
    QTest::newRow("stepping downward") << ThrottleSchedule::stepping(30, 20, 5, 3);
    QTest::newRow("stepping with step 0") << ThrottleSchedule::stepping(0, 100, 0, 3);
    QTest::newRow("stepping with dwell 0") << ThrottleSchedule::stepping(0, 100, 5, 0);
    // Comparisons with NaN are false, so a plain test for step <= 0 would let it through.
    QTest::newRow("stepping with NaN step") << ThrottleSchedule::stepping(0, 100, qQNaN(), 3);
    // The step is positive, but 100 / 1e-300 would ask for about 1e302 points, so it has to be
    // refused as well.
    QTest::newRow("stepping with a vanishing step")
        << ThrottleSchedule::stepping(0, 100, 1e-300, 3);
    // Spreading needs at least two points, one for each end.
    QTest::newRow("spreading one point") << ThrottleSchedule::spreading(1, 3, 0, 100);
    QTest::newRow("spreading equal ends") << ThrottleSchedule::spreading(5, 3, 50, 50);
    QTest::newRow("spreading negative dwell") << ThrottleSchedule::spreading(5, -1, 0, 100);
}

void TestThrottleSchedule::emptyPlans()
{
    QFETCH(ThrottleSchedule, plan);
    QVERIFY(plan.isEmpty());
    QCOMPARE(plan.seconds(), 0.0);
    QCOMPARE(plan.steadyPoints(), 0);
    QCOMPARE(plan.stageAt(0), std::nullopt);
}

void TestThrottleSchedule::steppingStopsBelowTheEnd()
{
    // The next point, 120, would pass 100, so the plan ends at 90 and no shortened step is added
    // to reach the end.
    QCOMPARE(pointsOf(ThrottleSchedule::stepping(0, 100, 30, 2)), QList<double>({0, 30, 60, 90}));
    // When the step divides the range, the end itself is a point: 100 / 5 + 1 = 21, at 3 s each 63
    // s.
    QCOMPARE(sweepDefaults.steadyPoints(), 21);
    QCOMPARE(sweepDefaults.seconds(), 63.0);
}

void TestThrottleSchedule::spreadingHitsBothEnds()
{
    QCOMPARE(pointsOf(ThrottleSchedule::spreading(2, 3, 17.3, 81.1)), QList<double>({17.3, 81.1}));
    const ThrottleSchedule kv = ThrottleSchedule::spreading(10, 3, 10, 80);
    QCOMPARE(kv.segments().front().from, 10.0);
    QCOMPARE(kv.segments().back().to, 80.0);
    // Ten points leave nine gaps, so the second point is 10 + 70 / 9, about 17.78.
    QCOMPARE(kv.segments().at(1).to, 10 + 70.0 / 9);
    QCOMPARE(pointsOf(ThrottleSchedule::spreading(5, 5, 0, 100)),
             QList<double>({0, 25, 50, 75, 100}));
}

void TestThrottleSchedule::stageAt_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("throttle");
    QTest::addColumn<double>("offset");
    QTest::newRow("start") << 0.0 << 0 << 0.0 << 0.0;
    QTest::newRow("inside the first") << 2.5 << 0 << 0.0 << 2.5;
    // A segment owns its start but not its end, so 3.0 s is already index 1 at offset 0.
    QTest::newRow("boundary belongs to the next") << 3.0 << 1 << 5.0 << 0.0;
    // The last segment is the exception and includes its end, so the final instant still has a
    // stage: index 20, offset 3.
    QTest::newRow("end instant of the last") << 63.0 << 20 << 100.0 << 3.0;
    // Index -1 marks a time with no stage; the other two columns are then unused.
    QTest::newRow("after the end") << 63.001 << -1 << 0.0 << 0.0;
    QTest::newRow("before the start") << -0.1 << -1 << 0.0 << 0.0;
    QTest::newRow("NaN") << qQNaN() << -1 << 0.0 << 0.0;
}

void TestThrottleSchedule::stageAt()
{
    QFETCH(double, t);
    QFETCH(int, index);
    QFETCH(double, throttle);
    QFETCH(double, offset);
    const std::optional<ThrottleStage> stage = sweepDefaults.stageAt(t);
    if (index < 0) {
        QCOMPARE(stage, std::nullopt);
        // Leaves before the dereferences below, which need a stage.
        return;
    }
    QVERIFY(stage.has_value());
    QCOMPARE(stage->index, index);
    QCOMPARE(stage->segment.to, throttle);
    QCOMPARE(stage->offset, offset);
}

void TestThrottleSchedule::rampThrottle_data()
{
    QTest::addColumn<ThrottleSegment>("segment");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("throttle");
    const ThrottleSegment ramp{20, 60, 10, false};
    // Halfway through 10 s the ramp is at 20 + 40 × 5 / 10 = 40.
    QTest::newRow("middle of a ramp") << ramp << 5.0 << 40.0;
    // Offsets outside the segment are clamped to its ends rather than extrapolated; 12 s would
    // otherwise give 68.
    QTest::newRow("past the end of a ramp") << ramp << 12.0 << 60.0;
    QTest::newRow("before the start of a ramp") << ramp << -1.0 << 20.0;
    // Interpolating here would divide 0 by 0, so a ramp of no length must go straight to its end
    // value.
    QTest::newRow("zero-length ramp") << ThrottleSegment{20, 60, 0, false} << 0.0 << 60.0;
    QTest::newRow("flat") << ThrottleSegment{35, 35, 3, true} << 1.0 << 35.0;
}

void TestThrottleSchedule::rampThrottle()
{
    QFETCH(ThrottleSegment, segment);
    QFETCH(double, offset);
    QFETCH(double, throttle);
    QCOMPARE(segment.throttleAt(offset), throttle);
}

QTEST_GUILESS_MAIN(TestThrottleSchedule)
#include "test_throttle_schedule.moc"

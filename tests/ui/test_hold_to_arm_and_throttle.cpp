/*
 * Tests the run screen's controls by sending them real mouse, key and wheel events: a button that
 * arms after a full hold, a throttle that sends values, and the line geometry of a sparkline. The
 * rig's clock moves when a test runs it, so hold times can be checked to the millisecond. The
 * throttle tests feed the state in through setInputs and collect what comes out through a
 * callback, and so can look at the time between a send and the state's answer. The sparkline tests
 * call a static function and need no widget.
 */
#include "ui/run/hold_to_arm.h"
#include "ui/run/sparkline.h"
#include "ui/run/throttle_bar.h"
#include "ui/run/throttle_control.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Names the input used for a hold, so that one test body covers both.
enum class Hand { mouse, space };

// A throttle control 600 wide whose sends are kept.
struct Throttle {
    // The callback captures this, so a Throttle must stay where it was built and not be copied or
    // moved. The list is declared after the control and comes to life after it, so nothing may be
    // sent before this body runs.
    explicit Throttle(WindowRig& rig)
        : control(rig.context, [this](double v) { sent.push_back(v); })
    {
        control.resize(600, 80);
        control.show();
    }
    ThrottleControl control;
    std::vector<double> sent;
};

// Inputs for an unlocked throttle, with floor and current in percent. The fourth value is the raw
// one that the caption shows after "DShot", and the last is the reason for a lock, empty here.
ThrottleInputs armedAt(double floor, double current)
{
    return ThrottleInputs{true, floor, current, 48, std::nullopt};
}

} // namespace

// Registering the types with Qt lets them travel through test table columns. The macro has to
// stand outside the namespaces.
Q_DECLARE_METATYPE(Hand)
Q_DECLARE_METATYPE(std::vector<std::optional<double>>)

class TestHoldToArmAndThrottle : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the controls are drawn and measured with the app's style
    // applied.
    void initTestCase() { ThemeStyle::apply(*qApp); }
    void armsOnlyOnTheFullHold_data();
    void armsOnlyOnTheFullHold();
    void autoRepeatNeitherRestartsNorEndsTheHold();
    void letGoRunsTheFillBack();
    void throttleSends_data();
    void throttleSends();
    void dragShowsTheChosenValueInFlightUntilTheStateCatchesUp();
    void pendingValueIsDroppedWhenLocked();
    void lockedBarSaysWhy();
    void sparklineWithAGapDrawsTwoRuns();
    void sparklineDrawsFlatWithTooFewValues_data();
    void sparklineDrawsFlatWithTooFewValues();
};

// The rows stand on both sides of the 1200 ms limit: 1100 ms must not arm and 1200 ms must. The
// 5000 ms row still expects 1, so holding on must not arm a second time.
void TestHoldToArmAndThrottle::armsOnlyOnTheFullHold_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<qint64>("heldMs");
    QTest::addColumn<int>("arms");
    QTest::newRow("mouse 1100 ms") << Hand::mouse << qint64(1100) << 0;
    QTest::newRow("mouse 1200 ms") << Hand::mouse << qint64(1200) << 1;
    QTest::newRow("mouse held on") << Hand::mouse << qint64(5000) << 1;
    QTest::newRow("space 1100 ms") << Hand::space << qint64(1100) << 0;
    QTest::newRow("space 1200 ms") << Hand::space << qint64(1200) << 1;
}

void TestHoldToArmAndThrottle::armsOnlyOnTheFullHold()
{
    QFETCH(Hand, hand);
    QFETCH(qint64, heldMs);
    QFETCH(int, arms);
    WindowRig rig;
    int armed = 0;
    HoldToArm hold(rig.context, [&armed] { ++armed; });
    hold.resize(200, HoldToArm::fixedHeight);
    hold.show();
    hold.setFocus();
    if (hand == Hand::mouse)
        QTest::mousePress(&hold, Qt::LeftButton);
    else
        QTest::keyPress(&hold, Qt::Key_Space);
    rig.app.run(heldMs);
    if (hand == Hand::mouse)
        QTest::mouseRelease(&hold, Qt::LeftButton);
    else
        QTest::keyRelease(&hold, Qt::Key_Space);
    // Waiting on after the release catches an arming that comes late and gives the fill time to
    // run back to empty.
    rig.app.run(3000);
    QCOMPARE(armed, arms);
    // QCOMPARE allows a relative error on doubles, which vanishes against 0.0, so the fill must be
    // exactly zero.
    QCOMPARE(hold.fill(), 0.0);
}

// A held key reaches the widget as a stream of repeats, which must count as one unbroken hold.
void TestHoldToArmAndThrottle::autoRepeatNeitherRestartsNorEndsTheHold()
{
    WindowRig rig;
    int armed = 0;
    HoldToArm hold(rig.context, [&armed] { ++armed; });
    hold.show();
    hold.setFocus();
    QTest::keyPress(&hold, Qt::Key_Space);
    // Eleven rounds of 100 ms make 1100 ms, just short of the limit, and the last 100 ms below
    // complete it. A hold restarted by the last repeat would have lasted 100 ms by then and would
    // not arm.
    for (int i = 0; i < 11; ++i) {
        rig.app.run(100);
        // What a held key sends: a release and a press, both marked as repeats.
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&hold, &up);
        QApplication::sendEvent(&hold, &down);
    }
    QVERIFY(hold.isHolding());
    rig.app.run(100);
    QCOMPARE(armed, 1);
}

void TestHoldToArmAndThrottle::letGoRunsTheFillBack()
{
    WindowRig rig;
    HoldToArm hold(rig.context, [] {});
    hold.show();
    QTest::mousePress(&hold, Qt::LeftButton);
    rig.app.run(600);
    // 600 of 1200 ms fill exactly half.
    QCOMPARE(hold.fill(), 0.5);
    QTest::mouseRelease(&hold, Qt::LeftButton);
    rig.app.run(75);
    // Back from where it was, not from zero or one.
    QCOMPARE(hold.fill(), 0.25);
    // A new press picks up from there: 900 ms more complete it.
    int armed = 0;
    // A separate control, so it starts empty and owes nothing to the fill left in the first.
    HoldToArm second(rig.context, [&armed] { ++armed; });
    second.show();
    QTest::mousePress(&second, Qt::LeftButton);
    rig.app.run(300);
    QTest::mouseRelease(&second, Qt::LeftButton);
    rig.app.run(20);
    // The fill runs back four times as fast as it rises: in the first control 75 ms took away
    // 0.25, which is worth 300 ms of holding. Here 300 ms are held and 20 ms of running back cost
    // 80, which leaves 220. The remaining 1200 - 220 = 980 ms explain why 979 do not arm and one
    // more does.
    QTest::mousePress(&second, Qt::LeftButton);
    rig.app.run(979);
    QCOMPARE(armed, 0);
    rig.app.run(1);
    QCOMPARE(armed, 1);
}

// Values are in percent and end up between the floor and 100. A tap is scaled over that range and
// not from zero: with a floor of 5, half way is 5 + 0.5 * 95 = 52.5. Step buttons 0 to 3 stand for
// -5, -0.5, +0.5 and +5. An arrow key or a wheel notch moves by 0.5, and Shift makes an arrow move
// by 5.
void TestHoldToArmAndThrottle::throttleSends_data()
{
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("current");
    // "tap:<fraction>", "step:<index>", "reset", "key:<right|left>", "shift:<right|left>",
    // "wheel:<notches>".
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("sent");
    QTest::newRow("tap at the left edge sends the floor") << 5.0 << 20.0 << "tap:0" << 5.0;
    QTest::newRow("tap half way") << 5.0 << 20.0 << "tap:0.5" << 52.5;
    QTest::newRow("tap at the right edge") << 5.0 << 20.0 << "tap:1" << 100.0;
    QTest::newRow("-5 from 7 stops at the floor") << 5.0 << 7.0 << "step:0" << 5.0;
    QTest::newRow("-0.5") << 5.0 << 7.0 << "step:1" << 6.5;
    QTest::newRow("+0.5") << 5.0 << 7.0 << "step:2" << 7.5;
    QTest::newRow("+5 stops at 100") << 5.0 << 98.0 << "step:3" << 100.0;
    QTest::newRow("reset sends the floor") << 8.0 << 40.0 << "reset" << 8.0;
    QTest::newRow("right arrow") << 5.0 << 10.0 << "key:right" << 10.5;
    QTest::newRow("left arrow") << 5.0 << 10.0 << "key:left" << 9.5;
    QTest::newRow("shift right arrow") << 5.0 << 10.0 << "shift:right" << 15.0;
    QTest::newRow("shift left arrow stops at the floor") << 5.0 << 8.0 << "shift:left" << 5.0;
    QTest::newRow("wheel two notches up") << 5.0 << 10.0 << "wheel:2" << 11.0;
}

void TestHoldToArmAndThrottle::throttleSends()
{
    QFETCH(double, floor);
    QFETCH(double, current);
    QFETCH(QString, action);
    QFETCH(double, sent);
    WindowRig rig;
    Throttle throttle(rig);
    throttle.control.setInputs(armedAt(floor, current));
    ThrottleBar& bar = throttle.control.bar();
    // The part before the colon picks the gesture and the rest is its argument, which is empty for
    // "reset".
    const QString kind = action.section(':', 0, 0);
    const QString arg = action.section(':', 1);
    if (kind == QLatin1String("tap")) {
        const QRectF track = bar.track();
        // The position is cut to a whole pixel and kept within the track. On a control 600 wide
        // one pixel is worth at least 95 / 600, about 0.16 %, which is why the check at the end
        // allows a difference of 0.2.
        const int x = int(std::min(track.left() + track.width() * arg.toDouble(), track.right()));
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, bar.height() / 2));
    } else if (kind == QLatin1String("step")) {
        QTest::mouseClick(throttle.control.stepButtons().at(arg.toInt()), Qt::LeftButton);
    } else if (kind == QLatin1String("reset")) {
        QTest::mouseClick(&throttle.control.resetButton(), Qt::LeftButton);
    } else if (kind == QLatin1String("wheel")) {
        // Qt counts 120 units of angle for one wheel notch, so "wheel:2" becomes 240.
        QWheelEvent wheel(QPointF(10, 10), bar.mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120 * arg.toInt()), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
    } else {
        // Both "key" and "shift" end up here and differ in the modifier alone.
        const auto key = arg == QLatin1String("right") ? Qt::Key_Right : Qt::Key_Left;
        QTest::keyClick(&bar, key,
                        kind == QLatin1String("shift") ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // One gesture must make one send. A click that sent on both press and release would fail here.
    QCOMPARE(throttle.sent.size(), size_t(1));
    QVERIFY2(qAbs(throttle.sent.front() - sent) < 0.2,
             qPrintable(QString::number(throttle.sent.front())));
}

// Follows a chosen value through its stages: dragged but not sent, sent but not confirmed, and
// taken over by the state.
void TestHoldToArmAndThrottle::dragShowsTheChosenValueInFlightUntilTheStateCatchesUp()
{
    WindowRig rig;
    Throttle throttle(rig);
    throttle.control.setInputs(armedAt(0, 10));
    ThrottleBar& bar = throttle.control.bar();
    const int y = bar.height() / 2;
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    // A drag is a move with no button of its own but with the left one listed as held down, so the
    // event is built by hand to say exactly that.
    QMouseEvent move(QEvent::MouseMove, QPointF(bar.width() / 2.0, y),
                     bar.mapToGlobal(QPointF(bar.width() / 2.0, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    // Dragging chooses without sending.
    QVERIFY(throttle.sent.empty());
    QVERIFY(throttle.control.inFlight());
    QCOMPARE(bar.fillColour(), ThemeColors::warning());
    // The caption keeps naming the 10 % that the state reports while the bar already shows the
    // chosen value, so the two can be told apart.
    QCOMPARE(bar.caption(), QStringLiteral("holding 10.0 %"));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() / 2, y));
    QCOMPARE(throttle.sent.size(), size_t(1));
    // Sending doesn't settle the matter: the value stays in flight until the inputs report it as
    // current.
    QVERIFY(throttle.control.inFlight());
    QCOMPARE(bar.caption(), QStringLiteral("holding 10.0 %"));

    // The state takes it: the bar shows the state's value again, in the plain colour.
    ThrottleInputs taken = armedAt(0, throttle.sent.front());
    taken.raw = 1000;
    throttle.control.setInputs(taken);
    QVERIFY(!throttle.control.pending());
    QCOMPARE(bar.fillColour(), ThemeColors::accent());
    QCOMPARE(bar.caption(), QStringLiteral("DShot 1000"));
}

void TestHoldToArmAndThrottle::pendingValueIsDroppedWhenLocked()
{
    WindowRig rig;
    Throttle throttle(rig);
    throttle.control.setInputs(armedAt(5, 10));
    // Shift and the right arrow add 5 to the current 10, so 15 is shown although the inputs still
    // say 10.
    QTest::keyClick(&throttle.control.bar(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(throttle.control.displayed(), 15.0);
    // A refresh that changes nothing keeps the choice on its way.
    throttle.control.setInputs(armedAt(5, 10));
    QCOMPARE(throttle.control.displayed(), 15.0);
    // The bench stopped answering and the motor is down: the bar must not claim 15 %.
    ThrottleInputs locked = armedAt(5, 10);
    locked.enabled = false;
    throttle.control.setInputs(locked);
    QVERIFY(!throttle.control.pending());
    // With the pending value gone the bar falls back to the value in the inputs.
    QCOMPARE(throttle.control.displayed(), 10.0);
    QCOMPARE(throttle.control.bar().fillColour(), ThemeColors::textDimmed());
    // Locked, the hand does nothing.
    QTest::keyClick(&throttle.control.bar(), Qt::Key_Right);
    // The one send is that of the first key press, so the key pressed while locked added none.
    QVERIFY(throttle.sent.size() == 1);
}

void TestHoldToArmAndThrottle::lockedBarSaysWhy()
{
    WindowRig rig;
    Throttle throttle(rig);
    // A lock without a reason gets the general caption and no tooltip. With a reason, as further
    // down, the same text must appear in both places.
    throttle.control.setInputs(ThrottleInputs{false, 5, 0, 0, std::nullopt});
    QCOMPARE(throttle.control.bar().caption(), QStringLiteral("Throttle is locked."));
    QVERIFY(throttle.control.toolTip().isEmpty());
    throttle.control.setInputs(ThrottleInputs{false, 5, 0, 0, QStringLiteral("Why")});
    QCOMPARE(throttle.control.bar().caption(), QStringLiteral("Why"));
    QVERIFY(throttle.control.bar().captionLocked());
    QCOMPARE(throttle.control.toolTip(), QStringLiteral("Why"));
    // Ticks above a 30 % floor: only 50 and 75 remain, placed over the usable range.
    throttle.control.setInputs(armedAt(30, 30));
    // Ticks are fractions of the range from the floor to 100: 50 lies at (50 - 30) / 70, about
    // 0.29, and 75 at 45 / 70, about 0.64. A tick at 25 would lie below the floor and is left out.
    const QList<double> ticks = throttle.control.bar().ticks();
    QCOMPARE(ticks.size(), 2);
    QVERIFY(qAbs(ticks.at(0) - 20.0 / 70.0) < 1e-9);
    // The label uses the real minus sign U+2212 and not the hyphen from the keyboard, so a plain
    // "-0.5" would not match.
    QCOMPARE(ThrottleControl::stepLabel(-0.5), QStringLiteral("\u22120.5"));
    QCOMPARE(ThrottleControl::stepLabel(5), QStringLiteral("+5"));
}

void TestHoldToArmAndThrottle::sparklineWithAGapDrawsTwoRuns()
{
    const std::vector<std::optional<double>> values{1, 2, 3, std::nullopt, 4, 5, std::nullopt, 6};
    // The values at positions 0 to 2 and at 4 and 5 form the two runs, while position 7 stands
    // alone.
    const auto runs = Sparkline::runsOf(values, 0, QSizeF(70, 24));
    // The lone point after the second gap is no run.
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0].size(), 3);
    QCOMPARE(runs[1].size(), 2);
    // x over all values, gaps included: 70 / 7 = 10 per value.
    QCOMPARE(runs[0].first().x(), 0.0);
    // The second run starts at position 4, so at 4 * 10 = 40. Counting without the gap would put
    // it at 30 and shift the line in time.
    QCOMPARE(runs[1].first().x(), 40.0);
    // Higher values sit higher, within 2 of each edge.
    QVERIFY(runs[0].first().y() > runs[1].last().y());
    for (const auto& run : runs) {
        // With a height of 24 and a margin of 2 the points must stay between 2 and 22.
        for (const QPointF& point : run)
            QVERIFY(point.y() >= 2 && point.y() <= 22);
    }
}

// Three neighbouring values are still too few for a line. Six empty ones show that the length of
// the list doesn't count when it holds no values.
void TestHoldToArmAndThrottle::sparklineDrawsFlatWithTooFewValues_data()
{
    QTest::addColumn<std::vector<std::optional<double>>>("values");
    QTest::newRow("none") << std::vector<std::optional<double>>{};
    QTest::newRow("three") << std::vector<std::optional<double>>{1, 2, 3};
    QTest::newRow("all empty") << std::vector<std::optional<double>>(6, std::nullopt);
}

void TestHoldToArmAndThrottle::sparklineDrawsFlatWithTooFewValues()
{
    QFETCH(std::vector<std::optional<double>>, values);
    // An empty result, and not a run with a made-up level, is what tells the caller that there is
    // no curve to draw.
    QVERIFY(Sparkline::runsOf(values, 0, QSizeF(70, 24)).empty());
}

QTEST_MAIN(TestHoldToArmAndThrottle)
#include "test_hold_to_arm_and_throttle.moc"

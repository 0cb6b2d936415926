/*
 * Checks timers, periodic timers and coroutine sleeps, mostly on a clock that moves only when the
 * test calls advance(), so that due times can be compared exactly. Callbacks run inside advance(),
 * and each sees the clock at its own due time rather than at the target. Timer handles own their
 * timers: a handle must stay alive for its callback to run. The last test runs the event loop and
 * uses real time, so it checks counts and not moments.
 */
#include "platform/manual_clock.h"
#include "platform/qt_clock.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void firesDueTimersInTimeOrder();
    void firesTimersScheduledByCallbacksWithinTheSameAdvance();
    void leavesLaterTimersPendingAndTheClockAtTheTarget();
    void periodicTimerFiresEveryPeriodUntilCancelled();
    void callbackMayCancelItsOwnPeriodicTimer();
    void destroyingTheHandleCancelsTheTimer();
    void wallTimeFollowsMonotonicTime();
    void sleepResumesTheCoroutineAtItsDeadline();
    void sleepsInterleaveInDeadlineOrder();
    void qtClockFiresSingleShotAndPeriodicTimers();
};

void TestClock::firesDueTimersInTimeOrder()
{
    ManualClock clock;
    QList<QPair<int, qint64>> fired;
    // The timers are created out of time order. The two at 200 ms must fire in the order of their
    // creation, which the expected list pins down as 2 before 22.
    Timer late = clock.singleShot(300, [&] { fired.append({3, clock.monotonicMs()}); });
    Timer early = clock.singleShot(100, [&] { fired.append({1, clock.monotonicMs()}); });
    Timer sameTimeFirst = clock.singleShot(200, [&] { fired.append({2, clock.monotonicMs()}); });
    Timer sameTimeSecond = clock.singleShot(200, [&] { fired.append({22, clock.monotonicMs()}); });

    // One jump past all four due times. A callback that read the target instead of its own due
    // time would record 1000.
    clock.advance(1000);

    const QList<QPair<int, qint64>> expected{{1, 100}, {2, 200}, {22, 200}, {3, 300}};
    QCOMPARE(fired, expected);
    QVERIFY(!late.isActive());
    QCOMPARE(clock.pendingTimers(), 0);
}

void TestClock::firesTimersScheduledByCallbacksWithinTheSameAdvance()
{
    ManualClock clock;
    QList<qint64> fired;
    // Declared outside the callback because the handle cancels its timer when destroyed; a handle
    // local to the callback would be gone before 150 ms.
    Timer nested;
    Timer outer = clock.singleShot(100, [&] {
        fired.append(clock.monotonicMs());
        nested = clock.singleShot(50, [&] { fired.append(clock.monotonicMs()); });
    });
    Timer between = clock.singleShot(120, [&] { fired.append(clock.monotonicMs()); });

    // The nested timer counts from the moment its callback runs: 100 + 50 = 150. It lies within
    // the 200 ms target, so the same advance() must pick it up, after the timer at 120.
    clock.advance(200);

    QCOMPARE(fired, (QList<qint64>{100, 120, 150}));
}

void TestClock::leavesLaterTimersPendingAndTheClockAtTheTarget()
{
    ManualClock clock;
    int fired = 0;
    Timer timer = clock.singleShot(500, [&] { ++fired; });

    // One millisecond short of the due time, to show that a timer is due at exactly 500 and not
    // before.
    clock.advance(499);
    QCOMPARE(fired, 0);
    QCOMPARE(clock.monotonicMs(), 499);
    QVERIFY(timer.isActive());

    clock.advance(1);
    QCOMPARE(fired, 1);
    QVERIFY(!timer.isActive());
}

void TestClock::periodicTimerFiresEveryPeriodUntilCancelled()
{
    ManualClock clock;
    QList<qint64> ticks;
    Timer tick = clock.periodic(100, [&] { ticks.append(clock.monotonicMs()); });

    // The target falls between two periods: ticks come at 100, 200 and 300, and the one at 400
    // stays pending until it is cancelled.
    clock.advance(350);
    QCOMPARE(ticks, (QList<qint64>{100, 200, 300}));

    tick.cancel();
    clock.advance(1000);
    QCOMPARE(ticks.size(), 3);
    QCOMPARE(clock.pendingTimers(), 0);
}

void TestClock::callbackMayCancelItsOwnPeriodicTimer()
{
    ManualClock clock;
    int ticks = 0;
    Timer tick;
    // The handle is declared first and captured by reference, so that the callback can reach the
    // handle assigned here. The third tick, at 30 ms, cancels the timer while its callback is
    // still running; seven more periods would fit into the advance.
    tick = clock.periodic(10, [&] {
        if (++ticks == 3)
            tick.cancel();
    });

    clock.advance(100);

    QCOMPARE(ticks, 3);
    QVERIFY(!tick.isActive());
}

void TestClock::destroyingTheHandleCancelsTheTimer()
{
    ManualClock clock;
    int fired = 0;
    {
        Timer timer = clock.singleShot(10, [&] { ++fired; });
        Timer replaced = clock.singleShot(10, [&] { ++fired; });
        // Assigning to a handle cancels the timer it held, which leaves two pending: the first one
        // and this one. The end of the scope then cancels both, and the increment of 10 would tell
        // this one apart if it fired.
        replaced = clock.singleShot(20, [&] { fired += 10; });
        QCOMPARE(clock.pendingTimers(), 2);
    }
    clock.advance(100);
    QCOMPARE(fired, 0);
}

void TestClock::wallTimeFollowsMonotonicTime()
{
    const QDateTime start(QDate(2026, 3, 29), QTime(1, 30));
    ManualClock clock(start);
    clock.advance(90'000);
    QCOMPARE(clock.now(), start.addSecs(90));

    const QDateTime moved(QDate(2027, 1, 1), QTime(0, 0));
    // Setting the wall time moves only now(). The monotonic time keeps counting through it: 90'000
    // + 1'000 = 91'000.
    clock.setWallTime(moved);
    clock.advance(1000);
    QCOMPARE(clock.now(), moved.addSecs(1));
    QCOMPARE(clock.monotonicMs(), 91'000);
}

void TestClock::sleepResumesTheCoroutineAtItsDeadline()
{
    ManualClock clock;
    qint64 resumedAt = -1;
    // The closure is kept in a variable because a coroutine lambda reaches its captures through
    // the closure object, which must outlive every suspension.
    auto sleeper = [&]() -> QCoro::Task<void> {
        co_await clock.sleep(1500);
        resumedAt = clock.monotonicMs();
    };
    QCoro::Task<void> task = sleeper();

    clock.advance(1499);
    QCOMPARE(resumedAt, -1);
    // Goes on to 1509, past the deadline, so that the recorded 1500 shows the coroutine resuming
    // at its deadline and not at the target.
    clock.advance(10);
    QCOMPARE(resumedAt, 1500);
    QVERIFY(task.isReady());
}

void TestClock::sleepsInterleaveInDeadlineOrder()
{
    ManualClock clock;
    QStringList order;
    // The name is taken by value, so the coroutine frame holds its own copy across the sleeps.
    auto sleeper = [&](QString name, qint64 first, qint64 second) -> QCoro::Task<void> {
        co_await clock.sleep(first);
        order.append(name + QString::number(clock.monotonicMs()));
        co_await clock.sleep(second);
        order.append(name + QString::number(clock.monotonicMs()));
    };
    QCoro::Task<void> a = sleeper(QStringLiteral("a"), 100, 100);
    QCoro::Task<void> b = sleeper(QStringLiteral("b"), 150, 10);

    // Each second sleep starts where the first one ended: a wakes at 100 and 200, b at 150 and 150
    // + 10 = 160. So b finishes before a within one advance().
    clock.advance(1000);

    QCOMPARE(order, (QStringList{"a100", "b150", "b160", "a200"}));
}

void TestClock::qtClockFiresSingleShotAndPeriodicTimers()
{
    QtClock clock;
    int once = 0;
    int repeated = 0;
    Timer single = clock.singleShot(5, [&] { ++once; });
    Timer periodic = clock.periodic(5, [&] { ++repeated; });
    // Adds 100 rather than 1, so a timer that fires in spite of cancel() cannot be mistaken for
    // the single shot.
    Timer cancelled = clock.singleShot(1, [&] { once += 100; });
    cancelled.cancel();

    QTRY_VERIFY(once == 1 && repeated >= 3);
    QVERIFY(!single.isActive());
    periodic.cancel();
    const int afterCancel = repeated;
    // Runs the event loop for about six more periods of 5 ms, in which a periodic timer still
    // alive would raise the count.
    QTest::qWait(30);
    QCOMPARE(repeated, afterCancel);
    QCOMPARE(once, 1);
    QVERIFY(clock.now().isValid());
}

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"

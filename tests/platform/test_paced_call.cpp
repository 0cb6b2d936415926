/*
 * Drives a PacedCall with a clock that moves only when told to, so the times of its calls can be
 * compared exactly. A request after quiet runs at the clock's next chance; requests within the
 * following 250 ms fold into one call at the end of that period. The tests also cover running
 * early, calling directly and cancelling.
 */
#include "platform/manual_clock.h"
#include "platform/paced_call.h"

#include <QTest>

using namespace corvane;

namespace {

constexpr qint64 periodMs = 250;

// A paced call that records when it ran.
struct Paced {
    // The order of the members matters: the clock and the list must exist before the call that
    // uses them, and outlive it. The lambda keeps this, so a Paced has to stay where it was built.
    ManualClock clock;
    QList<qint64> calls;
    PacedCall call{clock, periodMs, [this] { calls.append(clock.monotonicMs()); }};
};

} // namespace

class TestPacedCall : public QObject {
    Q_OBJECT

private slots:
    void aRequestAfterQuietRunsAtTheNextChance();
    void requestsWithinAPeriodFoldIntoOneCallAtItsEnd();
    void aSteadyStreamIsCarriedOutOnceAPeriod();
    void flushRunsOnlyWhatIsPending();
    void callNowFoldsThePendingRequestAndStartsAPeriod();
    void cancelDropsThePendingRequest();
};

void TestPacedCall::aRequestAfterQuietRunsAtTheNextChance()
{
    Paced p;
    p.call.request();
    p.call.request();
    QVERIFY(p.calls.isEmpty()); // not inside the request: the rest of the turn goes with it
    p.clock.runDue();
    QCOMPARE(p.calls, QList<qint64>{0});

    p.clock.advance(1'000);
    p.call.request();
    p.clock.runDue();
    QCOMPARE(p.calls, (QList<qint64>{0, 1'000}));
}

void TestPacedCall::requestsWithinAPeriodFoldIntoOneCallAtItsEnd()
{
    Paced p;
    p.call.request();
    p.clock.advance(10);
    // Advancing by 0 gives the clock a chance to run the call after each request, which it must
    // not take before the period ends.
    for (int i = 0; i < 1'000; ++i) {
        p.call.request();
        p.clock.advance(0);
    }
    p.clock.advance(100);
    QCOMPARE(p.calls, QList<qint64>{0});
    QVERIFY(p.call.isPending());
    // The clock goes from 110 to 360, yet the call is recorded at 250, when it fell due.
    p.clock.advance(periodMs);
    QCOMPARE(p.calls, (QList<qint64>{0, periodMs}));
    QVERIFY(!p.call.isPending());
}

void TestPacedCall::aSteadyStreamIsCarriedOutOnceAPeriod()
{
    Paced p;
    // A request every millisecond for two seconds.
    for (int ms = 0; ms < 2'000; ++ms) {
        p.call.request();
        p.clock.advance(1);
    }
    p.clock.advance(periodMs);
    // Calls at 0, 250 and so on up to 2'000 make 8 + 1 = 9; the last one carries the requests made
    // after 1'750.
    QCOMPARE(p.calls.size(), 2'000 / int(periodMs) + 1);
    for (qsizetype i = 1; i < p.calls.size(); ++i)
        QCOMPARE(p.calls.at(i) - p.calls.at(i - 1), periodMs);
}

void TestPacedCall::flushRunsOnlyWhatIsPending()
{
    Paced p;
    p.call.flush();
    QVERIFY(p.calls.isEmpty());
    p.call.request();
    p.call.flush();
    QCOMPARE(p.calls, QList<qint64>{0});
    p.clock.advance(1'000);
    QCOMPARE(p.calls, QList<qint64>{0});
}

void TestPacedCall::callNowFoldsThePendingRequestAndStartsAPeriod()
{
    Paced p;
    p.call.request();
    p.clock.runDue();
    p.clock.advance(50);
    p.call.request();
    p.call.callNow();
    QCOMPARE(p.calls, (QList<qint64>{0, 50}));
    QVERIFY(!p.call.isPending());
    p.call.request();
    // The direct call at 50 began a new period, so the next call is due at 300: nothing at 299,
    // then one a millisecond later.
    p.clock.advance(periodMs - 1);
    QCOMPARE(p.calls.size(), 2);
    p.clock.advance(1);
    QCOMPARE(p.calls, (QList<qint64>{0, 50, 50 + periodMs}));
}

void TestPacedCall::cancelDropsThePendingRequest()
{
    Paced p;
    p.call.request();
    p.call.cancel();
    p.clock.advance(1'000);
    QVERIFY(p.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestPacedCall)
#include "test_paced_call.moc"

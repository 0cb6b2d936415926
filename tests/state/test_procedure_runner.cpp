/*
 * Exercises the procedure runner on a clock moved by hand: how it walks a throttle plan, and when
 * and how it reports an end. The fixture hands the runner two callbacks that write into the
 * fixture's vectors, so a test starts a run, advances the clock or calls the runner, then compares
 * what was recorded. Time stands still between those calls, which makes a boundary such as 2900 ms
 * against 3000 ms testable. Commands either complete at once or stay suspended until the test
 * settles them, which shows what the runner does while one is out.
 */
#include "platform/manual_clock.h"
#include "protocol/bench_refused_exception.h"
#include "state/procedure_runner.h"
#include "transport/completion.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <QTest>

using namespace corvane;

namespace {

// One end report as the runner's callback delivered it. The defaulted comparison lets QCOMPARE
// check whole lists, so a surplus report fails a test just as a wrong one does.
struct Ending {
    RunEnd end;
    std::optional<LimitCode> code;

    bool operator==(const Ending&) const = default;
};

// Steps of 5 % from 0 to 100, 3 s each: 21 points and 63 s in all, the last point starting at 60
// s.
const ThrottleSchedule sweepDefaults = ThrottleSchedule::stepping(0, 100, 5, 3);
const RunLimits currentLimit30(30.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt);

// A runner on a manual clock that records every throttle it commands (with the run time it
// was commanded at) and every end it reports. With `slow` set, each command stays in flight
// until the test settles it.
struct RunnerFixture {
    // The callbacks capture `this`, so a fixture must stay where it was built. They also reach
    // `runner`, which is set only once the runner is constructed, so no command may go out before
    // start().
    explicit RunnerFixture(ThrottleSchedule plan = sweepDefaults, RunLimits limits = {},
                           bool slow = false)
        : runner(std::make_unique<ProcedureRunner>(
              clock, std::move(plan),
              [this, slow](double percent) { return command(percent, slow); }, std::move(limits),
              [this](RunEnd end, std::optional<LimitCode> code) {
                  endings.push_back({end, std::move(code)});
              }))
    {
    }

    // QCoro runs a task at once up to its first suspension, so the throttle and its time are
    // recorded before the runner gets the task back.
    QCoro::Task<void> command(double percent, bool slow)
    {
        sent.push_back(percent);
        sentAt.push_back(runner->elapsed());
        if (!slow)
            co_return;
        // The copy kept in inFlight shares its outcome with the awaited one, so settling the copy
        // wakes this coroutine. Nothing after the await touches the fixture, so it can resume even
        // when the runner is gone.
        Completion<> done;
        inFlight.push_back(done);
        co_await done;
    }

    ManualClock clock;
    std::vector<double> sent;
    std::vector<double> sentAt;
    std::vector<Completion<>> inFlight;
    std::vector<Ending> endings;
    // Declared last and so destroyed first, while the clock and the vectors its callbacks write to
    // still exist.
    std::unique_ptr<ProcedureRunner> runner;
};

std::vector<double> sweepPoints()
{
    std::vector<double> points;
    for (int percent = 0; percent <= 100; percent += 5)
        points.push_back(percent);
    return points;
}

} // namespace

// QTest carries column values in a QVariant, so a type used with addColumn and QFETCH needs a
// metatype, and the macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(TelemetryData)

class TestProcedureRunner : public QObject {
    Q_OBJECT

private slots:
    void sweepSendsEachPointOnceThenFinishes();
    void emptyPlanFinishesAtStart();
    void pauseFreezesTheRunClockButNotTheLimits();
    void resumeContinuesAtTheSamePoint();
    void slowCommandHoldsLaterTicks_data();
    void slowCommandHoldsLaterTicks();
    void refusedThrottleStopsTheProgram_data();
    void refusedThrottleStopsTheProgram();
    void quickPointChangeWaitsForTheGap();
    void wallClockChangeDoesNotHoldTheThrottle();
    void sampleCutsOnlyPastTheCutThreshold_data();
    void sampleCutsOnlyPastTheCutThreshold();
    void packBelowItsFloorForASecondCutsEvenWhilePaused();
    void endIsReportedOnce_data();
    void endIsReportedOnce();
    void disposeReportsNothing();
    void runnerDestroyedWithCommandInFlight();
    void runnerDestroyedByItsEndReport();
};

void TestProcedureRunner::sweepSendsEachPointOnceThenFinishes()
{
    RunnerFixture f;
    f.runner->start();
    QCOMPARE(f.sent, std::vector<double>{0});

    f.clock.advance(2900);
    QCOMPARE(f.sent, std::vector<double>{0});
    f.clock.advance(100);
    QCOMPARE(f.sent, (std::vector<double>{0, 5}));
    QCOMPARE(f.sentAt.back(), 3.0);

    // This brings the clock to 63 s, exactly the length of the plan.
    f.clock.advance(60000);
    QCOMPARE(f.sent, sweepPoints());
    QVERIFY(f.endings.empty());
    QVERIFY(f.runner->isRunning());

    // The last point covers its own end instant; the tick after it ends the program.
    f.clock.advance(100);
    QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::finished, std::nullopt}}));
    QVERIFY(f.runner->isFinished());
    QVERIFY(!f.runner->isRunning());
    QCOMPARE(f.clock.pendingTimers(), 0);
    QCOMPARE(f.sent, sweepPoints());
}

void TestProcedureRunner::emptyPlanFinishesAtStart()
{
    RunnerFixture f(ThrottleSchedule::empty());
    // With no point to drive to, start() reports the end before it returns, without a clock step;
    // a second start() must add no report.
    f.runner->start();
    QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::finished, std::nullopt}}));
    QVERIFY(f.sent.empty());
    f.runner->start();
    QCOMPARE(f.endings.size(), size_t(1));
}

void TestProcedureRunner::pauseFreezesTheRunClockButNotTheLimits()
{
    RunnerFixture f(sweepDefaults, currentLimit30);
    f.runner->start();
    f.clock.advance(1500);
    f.runner->pause();
    QVERIFY(f.runner->isPaused());

    // Ten seconds would reach the point at 9 s if the run clock kept going; it stays at 1.5 s, yet
    // a sample past the limit still ends the run and clears the pause.
    f.clock.advance(10000);
    QCOMPARE(f.runner->elapsed(), 1.5);
    QCOMPARE(f.sent, std::vector<double>{0});

    f.runner->onSample(TelemetryData{.current = 33.1});
    QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::limit, LimitCode::current}}));
    QVERIFY(!f.runner->isPaused());
}

void TestProcedureRunner::resumeContinuesAtTheSamePoint()
{
    RunnerFixture f;
    f.runner->start();
    f.clock.advance(1500);
    f.runner->pause();
    f.clock.advance(10000);
    f.runner->resume();
    QVERIFY(!f.runner->isPaused());

    // Half of the first 3 s point was used before the pause, so 1.5 s of it remain. The change is
    // recorded at run time 3.0 although the clock shows 13 s.
    f.clock.advance(1400);
    QCOMPARE(f.sent, std::vector<double>{0});
    f.clock.advance(100);
    QCOMPARE(f.sent, (std::vector<double>{0, 5}));
    QCOMPARE(f.sentAt.back(), 3.0);
}

void TestProcedureRunner::slowCommandHoldsLaterTicks_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("succeeds") << false;
    QTest::newRow("fails") << true;
}

void TestProcedureRunner::slowCommandHoldsLaterTicks()
{
    QFETCH(bool, fails);
    RunnerFixture f(ThrottleSchedule::stepping(0, 100, 5, 0.3), {}, true);
    f.runner->start();
    QVERIFY(f.runner->isSending());

    // Three changes fall due in this second, at 0.3, 0.6 and 0.9 s, and none may go out while the
    // first command is unsettled.
    f.clock.advance(1000);
    QCOMPARE(f.sent, std::vector<double>{0});

    // Success and an ordinary failure must both free the runner to send again, and neither may
    // send from inside the settlement.
    if (fails)
        f.inFlight.front().fail(std::runtime_error("no answer"));
    else
        f.inFlight.front().resolve();
    QVERIFY(!f.runner->isSending());
    QCOMPARE(f.sent, std::vector<double>{0});

    // The next tick sends the point in force then, not the ones missed meanwhile.
    f.clock.advance(100);
    // At 1.1 s the plan is in its fourth 0.3 s point (0.9 to 1.2 s), which is 15 %; 5 and 10 are
    // skipped.
    QCOMPARE(f.sent, (std::vector<double>{0, 15}));
    QVERIFY(f.runner->isSending());
    f.inFlight.back().resolve();
}

void TestProcedureRunner::refusedThrottleStopsTheProgram_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("paused");
    QTest::newRow("refused") << true << false;
    QTest::newRow("refused while paused") << true << true;
    // No answer, or the link's failure: the next point change tries again.
    QTest::newRow("failed otherwise") << false << false;
}

void TestProcedureRunner::refusedThrottleStopsTheProgram()
{
    QFETCH(bool, refused);
    QFETCH(bool, paused);
    RunnerFixture f(sweepDefaults, {}, true);
    f.runner->start();
    f.clock.advance(1000);
    if (paused)
        f.runner->pause();
    if (refused) {
        AckMessage refusal;
        refusal.command = QStringLiteral("set_throttle");
        refusal.result = AckResult::error;
        refusal.message = QStringLiteral("Motor locked");
        f.inFlight.front().fail(BenchRefusedException(refusal));
    } else
        f.inFlight.front().fail(std::runtime_error("no answer"));
    // Told at the next tick, not from inside the command.
    QVERIFY(f.endings.empty());

    f.clock.advance(100);
    if (refused) {
        QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::throttleRefused, std::nullopt}}));
        QVERIFY(f.runner->isFinished());
        QCOMPARE(f.clock.pendingTimers(), 0);
    } else {
        QVERIFY(f.endings.empty());
        QVERIFY(f.runner->isRunning());
    }
    f.clock.advance(5000);
    // After a plain failure the run goes on to 6.1 s. The command for 5 % goes out at 3 s and
    // stays in flight, which is why the point due at 6 s is not in the list.
    QCOMPARE(f.sent, refused ? std::vector<double>{0} : (std::vector<double>{0, 5}));
    // Lets a command that is still suspended run to its end before the fixture goes. The first one
    // has already failed, so settling it again must do no harm.
    for (Completion<>& command : f.inFlight)
        command.resolve();
}

void TestProcedureRunner::quickPointChangeWaitsForTheGap()
{
    // Points 0.1 s long: each change comes before 200 ms have passed since the last command.
    RunnerFixture f(ThrottleSchedule::stepping(0, 100, 10, 0.1));
    f.runner->start();
    f.clock.advance(100);
    QCOMPARE(f.sent, std::vector<double>{0});
    f.clock.advance(100);
    // At 200 ms the gap is over and the plan stands at 20 %; 10 % was due at 100 ms and is
    // dropped, not queued. The same happens to 30 %.
    QCOMPARE(f.sent, (std::vector<double>{0, 20}));
    f.clock.advance(100);
    QCOMPARE(f.sent, (std::vector<double>{0, 20}));
    f.clock.advance(100);
    QCOMPARE(f.sent, (std::vector<double>{0, 20, 40}));
}

void TestProcedureRunner::wallClockChangeDoesNotHoldTheThrottle()
{
    RunnerFixture f;
    f.runner->start();
    // The gap between commands must be measured in elapsed time. Taken from the wall clock, an
    // hour's step back would hold the 5 % command for about an hour.
    f.clock.setWallTime(f.clock.now().addSecs(-3600));
    f.clock.advance(3000);
    QCOMPARE(f.sent, (std::vector<double>{0, 5}));
}

void TestProcedureRunner::sampleCutsOnlyPastTheCutThreshold_data()
{
    QTest::addColumn<TelemetryData>("sample");
    QTest::addColumn<bool>("cuts");
    QTest::newRow("32 A warns only") << TelemetryData{.current = 32} << false;
    QTest::newRow("33.1 A") << TelemetryData{.current = 33.1} << true;
    QTest::newRow("no current reading") << TelemetryData{.rpm = 90000} << false;
}

void TestProcedureRunner::sampleCutsOnlyPastTheCutThreshold()
{
    QFETCH(TelemetryData, sample);
    QFETCH(bool, cuts);
    RunnerFixture f(sweepDefaults, currentLimit30);
    f.runner->onSample(sample);
    QVERIFY(f.endings.empty()); // not started yet: nothing to cut

    f.runner->start();
    f.runner->onSample(sample);
    if (cuts) {
        QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::limit, LimitCode::current}}));
        QCOMPARE(f.clock.pendingTimers(), 0);
    } else {
        QVERIFY(f.endings.empty());
        QVERIFY(f.runner->isRunning());
    }
}

// The second is the clock's, not the run's: a pause holds the plan, not the pack.
void TestProcedureRunner::packBelowItsFloorForASecondCutsEvenWhilePaused()
{
    RunnerFixture f(sweepDefaults, RunLimits().withPackFloor(19.8));
    f.runner->start();
    const auto sampleEvery100ms = [&f](int count, double volts) {
        for (int i = 0; i < count; ++i) {
            f.runner->onSample(TelemetryData{.voltage = volts});
            f.clock.advance(100);
        }
    };
    // Each sample comes before its 100 ms step, so these are at 0 to 400 ms and the paused ones at
    // 500 to 900 ms. The sample after them, at 1000 ms, is the first a full second after the
    // voltage was seen low.
    sampleEvery100ms(5, 19.5);
    f.runner->pause();
    sampleEvery100ms(5, 19.5);
    QVERIFY(f.endings.empty());
    f.runner->onSample(TelemetryData{.voltage = 19.5});
    QCOMPARE(f.endings, (std::vector<Ending>{{RunEnd::limit, LimitCode::voltage}}));
    QCOMPARE(f.clock.pendingTimers(), 0);
}

void TestProcedureRunner::endIsReportedOnce_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<Ending>("expected");
    QTest::newRow("stop") << 0 << Ending{RunEnd::stopped, std::nullopt};
    QTest::newRow("cut with a code") << 1 << Ending{RunEnd::limit, LimitCode::rpm};
    QTest::newRow("cut with no code") << 2 << Ending{RunEnd::stopped, std::nullopt};
    QTest::newRow("limit") << 3 << Ending{RunEnd::limit, LimitCode::current};
    QTest::newRow("plan end") << 4 << Ending{RunEnd::finished, std::nullopt};
}

void TestProcedureRunner::endIsReportedOnce()
{
    QFETCH(int, first);
    QFETCH(Ending, expected);
    RunnerFixture f(ThrottleSchedule::holding(50, 1), currentLimit30);
    // The order matches the numbers in the `first` column. The last one ends the 1 s plan by
    // stepping past it.
    const std::vector<std::function<void()>> enders{
        [&] { f.runner->stop(); },
        [&] { f.runner->cut(LimitCode::rpm); },
        [&] { f.runner->cut(std::nullopt); },
        [&] { f.runner->onSample(TelemetryData{.current = 40}); },
        [&] { f.clock.advance(1100); },
    };
    f.runner->start();
    enders.at(size_t(first))();
    // The ender that came first runs again too, so repeating the same end is covered as well as a
    // different one following it.
    for (const auto& ender : enders)
        ender();
    QCOMPARE(f.endings, std::vector<Ending>{expected});
    QCOMPARE(f.sent, std::vector<double>{50});
}

void TestProcedureRunner::disposeReportsNothing()
{
    RunnerFixture f;
    f.runner->start();
    f.runner->dispose();
    QVERIFY(!f.runner->isRunning());
    QCOMPARE(f.clock.pendingTimers(), 0);

    // A disposed runner stays silent for good: stop() reports no end, and start() cannot revive
    // it.
    f.runner->stop();
    f.runner->start();
    f.clock.advance(5000);
    QVERIFY(f.endings.empty());
    QCOMPARE(f.sent, std::vector<double>{0});
}

void TestProcedureRunner::runnerDestroyedWithCommandInFlight()
{
    RunnerFixture f(sweepDefaults, {}, true);
    f.runner->start();
    QCOMPARE(f.inFlight.size(), size_t(1));
    f.runner.reset();
    // The command outlives the runner that awaited it, so its completion must not lead back into
    // the destroyed object.
    f.inFlight.front().resolve();
    f.clock.advance(5000);
    QCOMPARE(f.sent, std::vector<double>{0});
}

void TestProcedureRunner::runnerDestroyedByItsEndReport()
{
    // The application state lets go of the runner as soon as it hears the end.
    ManualClock clock;
    int ended = 0;
    std::unique_ptr<ProcedureRunner> runner;
    runner = std::make_unique<ProcedureRunner>(
        clock, ThrottleSchedule::holding(50, 1), [](double) -> QCoro::Task<void> { co_return; },
        RunLimits{},
        [&](RunEnd, std::optional<LimitCode>) {
            ++ended;
            // The runner is destroyed while its own code is still on the call stack, so it may not
            // touch its members once it has made the report. The clock then runs on to 2 s with no
            // runner left.
            runner.reset();
        });
    runner->start();
    clock.advance(2000);
    QCOMPARE(ended, 1);
    QVERIFY(!runner);
}

QTEST_GUILESS_MAIN(TestProcedureRunner)
#include "test_procedure_runner.moc"

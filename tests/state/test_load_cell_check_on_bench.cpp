/*
 * Runs the load cell check against a virtual bench in simulated time and compares the scale error
 * it measures with the one configured. A case starts the check with a mass, lets time pass with
 * app.run while the check waits for the mass, settles and reads, and then looks at its stage,
 * failure and standing. The mass is put on either by a hand lent to the app or by the test itself.
 * Later cases follow the result into stored reports and cover the warning for a cell not tared
 * since connecting.
 */
#include "app_on_virtual_bench.h"
#include "state/load_cell_check.h"
#include "state/load_cell_memory.h"
#include "state/virtual_bench_choice.h"

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// A positive error makes the cell read high: at 3.0 a mass of 200 g reads about 206 g.
VirtualBenchConfig benchReadingOff(double scaleErrorPercent)
{
    VirtualBenchConfig config;
    config.physics.loadCell.scaleErrorPercent = scaleErrorPercent;
    return config;
}

// The session runs on the virtual bench, whose check mass the state may put on.
void lendTheMassHand(AppOnVirtualBench& app)
{
    VirtualBenchChoice& choice = app.composition().virtualBench();
    choice.markInUse();
    // The hand captures app by reference, so app has to outlive the choice that holds it.
    choice.setMassHand([&app](double grams) { app.bench().setPlacedMass(grams); });
}

// Only the start of a message is compared, so its ending may vary. The whole log is searched, so a
// case that expects no match has to clear earlier entries first.
bool logged(const AppState& state, const QString& start)
{
    for (const LogEntry& line : state.logs()) {
        if (line.message.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

class TestLoadCellCheck : public QObject {
    Q_OBJECT

private slots:
    void checkMeasuresTheScaleError_data();
    void checkMeasuresTheScaleError();
    void readingWaitsForTheMassAndFailsWithoutIt();
    void aMassTakenOffMidReadingIsWaitedForAgain();
    void failedReadingsAreLeftOutAndNoneAtAllFails();
    void anArmedMotorEndsTheCheck();
    void theCheckGoesIntoEveryLaterReport();
    void aProgramStartWarnsUntilTheCellIsTaredSinceConnecting();
};

void TestLoadCellCheck::checkMeasuresTheScaleError_data()
{
    QTest::addColumn<double>("scaleError");
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("errorTooLarge");

    QTest::newRow("true cell") << 0.0 << 500.0 << false;
    // The two faulty rows lie on either side of the limit and differ in sign, so the limit applies
    // to the size of the error. They place it between 1.5 % and 3 % without fixing its exact
    // value.
    QTest::newRow("1.5 % low, within the limit") << -1.5 << 500.0 << false;
    QTest::newRow("3 % high, past the limit") << 3.0 << 200.0 << true;
}

void TestLoadCellCheck::checkMeasuresTheScaleError()
{
    QFETCH(double, scaleError);
    QFETCH(double, mass);
    QFETCH(bool, errorTooLarge);
    AppOnVirtualBench app(benchReadingOff(scaleError));
    lendTheMassHand(app);
    QVERIFY(app.connect());
    LoadCellCheck& check = app.composition().loadCellCheck();
    // Nothing is stored yet, so the result found later must come from this run.
    QVERIFY(!check.standing().check);

    TaskProbe<void> starting(check.start(mass));
    app.run(200);
    // The task of start() ends once the check is under way, not when it is done; the progress is
    // followed through stage().
    QVERIFY(starting.succeeded());
    QVERIFY(check.active());
    app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs / 2);
    QCOMPARE(check.stage(), LoadCellCheckStage::reading);
    // The time already run and the spacing of the readings shift the exact point, so the progress
    // is held to a wide band around one half.
    QVERIFY(check.readProgress() > 0.2 && check.readProgress() < 0.8);
    // More than the half of the reading that is left, so the check must be done afterwards.
    app.run(LoadCellCheck::readMs);

    QCOMPARE(check.stage(), LoadCellCheckStage::done);
    const LoadCellStanding standing = check.standing();
    QVERIFY(standing.check);
    QCOMPARE(standing.check->massGrams, mass);
    // Sixty readings of 1.5 g noise: their mean is within a few tenths of a gram.
    QVERIFY2(std::abs(standing.check->errorPercent() - scaleError) < 0.25,
             qPrintable(QString::number(standing.check->errorPercent())));
    QCOMPARE(standing.errorTooLarge, errorTooLarge);
    QCOMPARE(standing.ageDays, 0);
    // The check took its mass off again.
    app.run(500);
    // The reading is noisy, so it is compared with zero loosely. With 200 g or 500 g still on the
    // cell it would be far outside this band.
    QVERIFY(std::abs(*app.state().history().samples().back().data.thrust) < 10.0);

    // Kept for the bench, across a restart, and aged by the clock.
    app.restart();
    QVERIFY(app.connect());
    app.clock.setWallTime(app.clock.now().addDays(31));
    // Asked of the composition again, not through the reference taken before the restart.
    const LoadCellStanding later = app.composition().loadCellCheck().standing();
    QCOMPARE(later.check, standing.check);
    QCOMPARE(later.ageDays, 31);
    QVERIFY(later.outOfDate);
}

void TestLoadCellCheck::readingWaitsForTheMassAndFailsWithoutIt()
{
    // A real bench: nobody but the operator puts the mass on.
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    LoadCellCheck& check = app.composition().loadCellCheck();
    TaskProbe<void> starting(check.start(500));
    // One second short of the limit the check must still be waiting, which shows that it does not
    // give up early.
    app.run(LoadCellCheck::massWaitMs - 1'000);
    QVERIFY(starting.succeeded());
    QCOMPARE(check.stage(), LoadCellCheckStage::waitingForMass);

    app.bench().setPlacedMass(500);
    // The extra 500 ms leaves time for the mass to be noticed before settling begins.
    app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs + 500);
    QCOMPARE(check.stage(), LoadCellCheckStage::done);
    QVERIFY(std::abs(check.standing().check->errorPercent()) < 0.25);

    // No hand was lent here, so the mass of the first check is still on. Left there, it would let
    // the second check go ahead instead of timing out.
    app.bench().setPlacedMass(0);
    TaskProbe<void> again(check.start(500));
    app.run(LoadCellCheck::massWaitMs + 500);
    QCOMPARE(check.stage(), LoadCellCheckStage::failed);
    QCOMPARE(check.failure(), LoadCellCheckFailure::massNeverCame);
    // The earlier check still stands.
    QVERIFY(check.standing().check);
}

void TestLoadCellCheck::aMassTakenOffMidReadingIsWaitedForAgain()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    LoadCellCheck& check = app.composition().loadCellCheck();
    TaskProbe<void> starting(check.start(300));
    app.run(200);
    app.bench().setPlacedMass(300);
    // Ends one second into the reading, so some readings of the right mass have already been
    // taken.
    app.run(LoadCellCheck::settleMs + 1'000);
    QCOMPARE(check.stage(), LoadCellCheckStage::reading);

    app.bench().setPlacedMass(0);
    app.run(200);
    QCOMPARE(check.stage(), LoadCellCheckStage::waitingForMass);
    // Put back heavier by mistake: the reading is taken afresh and shows it.
    app.bench().setPlacedMass(309);
    app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs + 500);
    QCOMPARE(check.stage(), LoadCellCheckStage::done);
    // The cell itself is true, so the error comes from the mass alone: (309 - 300) / 300 is 3 %. A
    // mean that still held readings from before the interruption would come out lower.
    QVERIFY2(std::abs(check.standing().check->errorPercent() - 3.0) < 0.4,
             qPrintable(QString::number(check.standing().check->errorPercent())));
    QVERIFY(check.standing().errorTooLarge);
}

void TestLoadCellCheck::failedReadingsAreLeftOutAndNoneAtAllFails()
{
    AppOnVirtualBench app;
    lendTheMassHand(app);
    QVERIFY(app.connect());
    LoadCellCheck& check = app.composition().loadCellCheck();
    TaskProbe<void> starting(check.start(500));
    app.run(300);
    // The faults are set only after this point. If readings failed from the start, the check would
    // never see the mass and would end as massNeverCame instead of noReadings.
    QCOMPARE(check.stage(), LoadCellCheckStage::settling);

    // Readings the bench flags as failed never reach the check: they neither take the mass off
    // nor count towards the reading.
    BenchFaults everyReadingFails;
    everyReadingFails.failedReadingEvery = 1;
    app.bench().setFaults(everyReadingFails);
    app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs + 500);
    QCOMPARE(check.stage(), LoadCellCheckStage::failed);
    QCOMPARE(check.failure(), LoadCellCheckFailure::noReadings);
    // A failed check stores no result, not even an empty one.
    QVERIFY(!check.standing().check);
}

// A turning propeller pulls on the cell: a check never reads through it.
void TestLoadCellCheck::anArmedMotorEndsTheCheck()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    LoadCellCheck& check = app.composition().loadCellCheck();
    TaskProbe<void> starting(check.start(500));
    // With no hand lent and no mass placed, the check stays in its first stage, so this shows that
    // arming ends the wait too and not just a reading.
    app.run(200);
    QCOMPARE(check.stage(), LoadCellCheckStage::waitingForMass);
    QVERIFY(app.arm());
    QCOMPARE(check.stage(), LoadCellCheckStage::failed);
    QCOMPARE(check.failure(), LoadCellCheckFailure::motorArmed);

    // Nor does one start while it is armed.
    TaskProbe<void> again(check.start(500));
    app.run(200);
    // A refused start is no error of the task: it succeeds, and the refusal shows only in the
    // stage and the failure.
    QVERIFY(again.succeeded());
    QCOMPARE(check.stage(), LoadCellCheckStage::failed);
    QCOMPARE(check.failure(), LoadCellCheckFailure::motorArmed);
}

void TestLoadCellCheck::theCheckGoesIntoEveryLaterReport()
{
    AppOnVirtualBench app(benchReadingOff(-1.0));
    lendTheMassHand(app);
    QVERIFY(app.connect());
    AppState& state = app.state();
    state.setManualRecording(true);
    QVERIFY(app.arm());
    state.startManualRun();
    app.run(500);
    TaskProbe<void> disarming(state.disarm());
    app.run(500);
    QCOMPARE(state.reports().size(), size_t(1));
    // This run was made before there was a check, so its report must carry none.
    QCOMPARE(app.newestOpened()->loadCellCheck(), std::nullopt);

    LoadCellCheck& check = app.composition().loadCellCheck();
    TaskProbe<void> starting(check.start(500));
    app.run(LoadCellCheck::settleMs + LoadCellCheck::readMs + 500);
    QCOMPARE(check.stage(), LoadCellCheckStage::done);
    // A copy, kept to compare with what is read from the file after the restart.
    const std::optional<LoadCellCheckResult> checked = check.standing().check;
    QVERIFY(checked);

    app.clock.setWallTime(app.clock.now().addDays(3));
    QVERIFY(app.arm());
    state.startManualRun();
    app.run(500);
    TaskProbe<void> disarmingAgain(state.disarm());
    app.run(500);
    QCOMPARE(state.reports().size(), size_t(2));
    // Read back from the file the run was written to.
    app.restart();
    const StoredRun stored = app.newestOpened();
    QVERIFY(stored);
    QCOMPARE(stored->loadCellCheck(), checked);
    // The age is counted from the check to the start of the run, not to the present, so a report
    // keeps showing 3 days however late it is opened.
    QCOMPARE(loadCellStandingOf(stored->loadCellCheck(), stored->startMicros()).ageDays, 3);
}

void TestLoadCellCheck::aProgramStartWarnsUntilTheCellIsTaredSinceConnecting()
{
    const QString warning = QStringLiteral("The load cell was not tared since connecting");
    AppOnVirtualBench app;
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(!state.loadCellTaredSinceConnecting());
    QVERIFY(app.arm());
    state.setMode(AnalyzeMode::sweep);
    state.startCurrentProcedure();
    // A warning, not a block: the program runs.
    QVERIFY(state.analyzing());
    QVERIFY(logged(state, warning));
    state.stopAnalysis();
    app.run(1'000);
    TaskProbe<void> disarming(state.disarm());
    app.run(500);

    // The first start left its warning in the log. Without clearing it, the check for no warning
    // after the tare would fail on the old entry.
    state.clearLogs();
    TaskProbe<void> taring(state.tareThrust());
    app.run(200);
    QVERIFY(taring.succeeded());
    QVERIFY(state.loadCellTaredSinceConnecting());
    QVERIFY(app.arm());
    state.startCurrentProcedure();
    QVERIFY(state.analyzing());
    QVERIFY(!logged(state, warning));
    state.stopAnalysis();
    app.run(1'000);

    // A new link starts untared again.
    TaskProbe<void> disconnecting(app.device().disconnect());
    app.run(1'000);
    // The tare belongs to the link and not to the bench: connecting to the same bench again does
    // not bring it back.
    QVERIFY(app.connect());
    QVERIFY(!state.loadCellTaredSinceConnecting());
}

QTEST_MAIN(TestLoadCellCheck)
#include "test_load_cell_check_on_bench.moc"

/*
 * Checks that programStageOf maps a set of bench facts to one stage by the first rule that
 * matches. The rows imply this order: paused, running, an ended task, blocked, and ready when
 * nothing else applies. Most rows set two facts that would point to different stages, so swapping
 * two rules in the code under test shows up as a failing row.
 */
#include "domain/program_stage.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(ProgramStageFacts)
Q_DECLARE_METATYPE(ProgramStage)

class TestProgramStage : public QObject {
    Q_OBJECT

private slots:
    void firstMatchingRuleWins_data();
    void firstMatchingRuleWins();
};

void TestProgramStage::firstMatchingRuleWins_data()
{
    QTest::addColumn<ProgramStageFacts>("facts");
    QTest::addColumn<ProgramStage>("stage");

    // Facts with nothing set describe an idle bench with no task and no blocker, which must read
    // as ready.
    const ProgramStageFacts ready{};
    // Changes a fresh copy for each row, so no row inherits what another one set.
    const auto with = [&](auto change) {
        ProgramStageFacts facts = ready;
        change(facts);
        return facts;
    };
    const ProgramStageTask sweepFinished{AnalyzeMode::sweep, RunTaskStatus::finished};
    const ProgramStageTask sweepStopped{AnalyzeMode::sweep, RunTaskStatus::stopped};

    QTest::newRow("ready") << ready << ProgramStage::ready;
    QTest::newRow("paused outranks running")
        << with([](auto& f) { f.programPaused = f.programRunning = true; }) << ProgramStage::paused;
    QTest::newRow("running while disconnected")
        << with([](auto& f) { f.programRunning = true, f.blocker = BenchBlock::notConnected; })
        << ProgramStage::running;
    QTest::newRow("running outranks an ended task")
        << with([&](auto& f) { f.programRunning = true, f.task = sweepStopped; })
        << ProgramStage::running;
    QTest::newRow("finished task, even when blocked")
        << with([&](auto& f) { f.task = sweepFinished, f.blocker = BenchBlock::notConnected; })
        << ProgramStage::finished;
    QTest::newRow("stopped task") << with([&](auto& f) { f.task = sweepStopped; })
                                  << ProgramStage::aborted;
    // An overrun task has not ended yet, so it gives neither finished nor aborted.
    QTest::newRow("task still running") << with([](auto& f) {
        f.task = ProgramStageTask{AnalyzeMode::kv, RunTaskStatus::overrun};
    }) << ProgramStage::ready;
    QTest::newRow("manual session ended") << with([](auto& f) {
        f.task = ProgramStageTask{AnalyzeMode::manual, RunTaskStatus::stopped};
    }) << ProgramStage::ready;
    QTest::newRow("blocked") << with([](auto& f) { f.blocker = BenchBlock::programIssues; })
                             << ProgramStage::blocked;
    // A manual session never counts as a finished or aborted program. The task rule is passed over
    // and the blocker decides.
    QTest::newRow("blocked, a manual session ended") << with([](auto& f) {
        f.task = ProgramStageTask{AnalyzeMode::manual, RunTaskStatus::finished};
        f.blocker = BenchBlock::benchFault;
    }) << ProgramStage::blocked;
}

void TestProgramStage::firstMatchingRuleWins()
{
    QFETCH(ProgramStageFacts, facts);
    QFETCH(ProgramStage, stage);
    QCOMPARE(programStageOf(facts), stage);
}

QTEST_GUILESS_MAIN(TestProgramStage)
#include "test_program_stage.moc"

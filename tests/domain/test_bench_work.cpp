/*
 * Checks two small functions that reduce several facts about the bench to one state: benchWorkOf
 * names the work under way, if any, and manualStageOf the stage of manual control. Both rank their
 * facts, so the rows that matter most set more than one at a time. Each test only passes its row's
 * facts on and compares the result.
 */
#include "domain/bench_work.h"
#include "domain/manual_stage.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(BenchWorkFacts)
Q_DECLARE_METATYPE(std::optional<BenchWork>)
Q_DECLARE_METATYPE(ManualStageFacts)
Q_DECLARE_METATYPE(ManualStage)

class TestBenchWork : public QObject {
    Q_OBJECT

private slots:
    void armedOutranksAProgramWhichOutranksARecording_data();
    void armedOutranksAProgramWhichOutranksARecording();
    void manualStage_data();
    void manualStage();
};

void TestBenchWork::armedOutranksAProgramWhichOutranksARecording_data()
{
    QTest::addColumn<BenchWorkFacts>("facts");
    QTest::addColumn<std::optional<BenchWork>>("work");

    // No work is an empty optional, not a value of BenchWork.
    QTest::newRow("idle") << BenchWorkFacts{} << std::optional<BenchWork>();
    QTest::newRow("all three") << BenchWorkFacts{true, true, true}
                               << std::optional(BenchWork::motorArmed);
    QTest::newRow("armed") << BenchWorkFacts{.armed = true} << std::optional(BenchWork::motorArmed);
    // Two facts hold at once and the program wins; the row after it shows that a recording is
    // reported only when it stands alone.
    QTest::newRow("program recording") << BenchWorkFacts{.programRunning = true, .recording = true}
                                       << std::optional(BenchWork::programRunning);
    QTest::newRow("recording alone")
        << BenchWorkFacts{.recording = true} << std::optional(BenchWork::recording);
}

void TestBenchWork::armedOutranksAProgramWhichOutranksARecording()
{
    QFETCH(BenchWorkFacts, facts);
    QFETCH(std::optional<BenchWork>, work);
    QCOMPARE(benchWorkOf(facts), work);
}

void TestBenchWork::manualStage_data()
{
    QTest::addColumn<ManualStageFacts>("facts");
    QTest::addColumn<ManualStage>("stage");

    QTest::newRow("ready") << ManualStageFacts{} << ManualStage::readyToArm;
    // The first member tells whether the motor is armed, the second holds the block, if there is
    // one. Default facts mean neither, which is the row above.
    QTest::newRow("blocked") << ManualStageFacts{false, BenchBlock::noActiveProfile}
                             << ManualStage::blocked;
    // Being armed is looked at first: a block that turns up while the motor is armed must not hide
    // that it is armed.
    QTest::newRow("armed outranks a block")
        << ManualStageFacts{true, BenchBlock::notConnected} << ManualStage::armed;
}

void TestBenchWork::manualStage()
{
    QFETCH(ManualStageFacts, facts);
    QFETCH(ManualStage, stage);
    QCOMPARE(manualStageOf(facts), stage);
}

QTEST_GUILESS_MAIN(TestBenchWork)
#include "test_bench_work.moc"

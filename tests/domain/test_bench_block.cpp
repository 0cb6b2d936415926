/*
 * Pins down which single reason benchBlockOf gives when several stand in the way of a use of the
 * bench. The rows are grouped by use, and each starts from a bench with nothing in the way,
 * changes a few facts and names the one block expected, or none. In each group the row with all
 * facts against it shows the reason that comes first, and rows with fewer facts show the order of
 * those behind it. Moving a rule in benchBlockOf should therefore break a row here.
 */
#include "domain/bench_block.h"

#include <QTest>

using namespace corvane;

// A test table keeps its cells as QVariant, which needs these types known to the meta-type system.
// The macro has to stand at file scope, outside any namespace.
Q_DECLARE_METATYPE(BenchBlockFacts)
Q_DECLARE_METATYPE(BenchUse)
Q_DECLARE_METATYPE(std::optional<BenchBlock>)

class TestBenchBlock : public QObject {
    Q_OBJECT

private slots:
    void firstMatchingRuleWins_data();
    void firstMatchingRuleWins();
};

void TestBenchBlock::firstMatchingRuleWins_data()
{
    QTest::addColumn<BenchBlockFacts>("facts");
    QTest::addColumn<BenchUse>("use");
    QTest::addColumn<std::optional<BenchBlock>>("block");

    // These two facts block when they are false, so they must be set here. The others block when
    // true and are left at their defaults.
    const BenchBlockFacts clear{.connected = true, .profileActive = true};
    // Works on a copy of the clear facts, so no row inherits a change from the one before. The
    // parameter is auto because every lambda has a type of its own.
    const auto with = [&](auto change) {
        BenchBlockFacts facts = clear;
        change(facts);
        return facts;
    };
    // Every fact is set to its blocking value, which for the connection and the profile means
    // false.
    const BenchBlockFacts everything{.connected = false,
                                     .firmwareUploadBusy = true,
                                     .escPassthrough = true,
                                     .benchFaulted = true,
                                     .recording = true,
                                     .armed = true,
                                     .profileActive = false,
                                     .programHasIssues = true};
    using B = BenchBlock;
    // A typed empty optional, because QTest checks the type of each streamed value against its
    // column and std::nullopt has a type of its own. The expected blocks are wrapped in
    // std::optional for the same reason.
    const std::optional<BenchBlock> none;

    // The baseline for each use: if one of these rows fails, the clear facts themselves block
    // something and the other rows of that use can't be relied on.
    for (const auto& [name, use] :
         {std::pair{"settings", BenchUse::settings},
          std::pair{"passthrough", BenchUse::passthrough}, std::pair{"motor", BenchUse::motor},
          std::pair{"program", BenchUse::program}})
        QTest::addRow("%s: nothing in the way", name) << clear << use << none;

    // Settings: the update outranks the bridge, which outranks a recording, then arming; a
    // bench not connected is the screen's own business.
    QTest::newRow("settings: all at once")
        << everything << BenchUse::settings << std::optional(B::firmwareUpdate);
    // With the update out of the way three reasons remain, and the bridge must win over both
    // others.
    QTest::newRow("settings: bridge before recording")
        << with([](auto& f) { f.escPassthrough = f.recording = f.armed = true; })
        << BenchUse::settings << std::optional(B::escPassthrough);
    QTest::newRow("settings: recording before armed")
        << with([](auto& f) { f.recording = f.armed = true; }) << BenchUse::settings
        << std::optional(B::recording);
    QTest::newRow("settings: armed") << with([](auto& f) { f.armed = true; }) << BenchUse::settings
                                     << std::optional(B::motorArmed);
    QTest::newRow("settings: not connected")
        << with([](auto& f) { f.connected = false; }) << BenchUse::settings << none;
    // The comma joins two assignments into one statement. Both facts block the motor but must
    // leave the settings open.
    QTest::newRow("settings: a fault or no profile does not lock them")
        << with([](auto& f) { f.benchFaulted = true, f.profileActive = false; })
        << BenchUse::settings << none;

    // Passthrough: a bench first, then the update, a recording, an armed motor.
    QTest::newRow("passthrough: all at once")
        << everything << BenchUse::passthrough << std::optional(B::notConnected);
    // Here the connection is in order, so the reason that follows it in line comes to light.
    QTest::newRow("passthrough: update before recording")
        << with([](auto& f) { f.firmwareUploadBusy = f.recording = true; }) << BenchUse::passthrough
        << std::optional(B::firmwareUpdate);
    QTest::newRow("passthrough: recording before armed")
        << with([](auto& f) { f.recording = f.armed = true; }) << BenchUse::passthrough
        << std::optional(B::recording);
    QTest::newRow("passthrough: armed") << with([](auto& f) { f.armed = true; })
                                        << BenchUse::passthrough << std::optional(B::motorArmed);
    QTest::newRow("passthrough: needs no profile")
        << with([](auto& f) { f.profileActive = false; }) << BenchUse::passthrough << none;

    // The motor: a bench, no update, no bridge, no fault, a profile; arming is what an armed
    // motor or a recording comes from, so neither blocks it.
    QTest::newRow("motor: all at once")
        << everything << BenchUse::motor << std::optional(B::notConnected);
    // This row and the next two each pair neighbouring reasons. Together with the row above they
    // fix the whole order: connection, update, bridge, fault, profile.
    QTest::newRow("motor: update before the bridge")
        << with([](auto& f) { f.firmwareUploadBusy = f.escPassthrough = true; }) << BenchUse::motor
        << std::optional(B::firmwareUpdate);
    QTest::newRow("motor: bridge before a fault")
        << with([](auto& f) { f.escPassthrough = f.benchFaulted = true; }) << BenchUse::motor
        << std::optional(B::escPassthrough);
    QTest::newRow("motor: fault before no profile")
        << with([](auto& f) { f.benchFaulted = true, f.profileActive = false; }) << BenchUse::motor
        << std::optional(B::benchFault);
    QTest::newRow("motor: no profile") << with([](auto& f) { f.profileActive = false; })
                                       << BenchUse::motor << std::optional(B::noActiveProfile);
    QTest::newRow("motor: armed and recording")
        << with([](auto& f) { f.armed = f.recording = true; }) << BenchUse::motor << none;
    QTest::newRow("motor: program issues do not concern it")
        << with([](auto& f) { f.programHasIssues = true; }) << BenchUse::motor << none;

    // A program: as the motor, and its settings must add up.
    QTest::newRow("program: all at once")
        << everything << BenchUse::program << std::optional(B::notConnected);
    // The issues of a program come last, after everything that would also stop the motor.
    QTest::newRow("program: no profile before issues")
        << with([](auto& f) { f.profileActive = false, f.programHasIssues = true; })
        << BenchUse::program << std::optional(B::noActiveProfile);
    QTest::newRow("program: issues") << with([](auto& f) { f.programHasIssues = true; })
                                     << BenchUse::program << std::optional(B::programIssues);
    // One sample of the rules shared with the motor. The same fact gives the same block there.
    QTest::newRow("program: fault") << with([](auto& f) { f.benchFaulted = true; })
                                    << BenchUse::program << std::optional(B::benchFault);
}

void TestBenchBlock::firstMatchingRuleWins()
{
    QFETCH(BenchBlockFacts, facts);
    QFETCH(BenchUse, use);
    QFETCH(std::optional<BenchBlock>, block);
    // Comparing the optionals tells a missing block from a wrong one, and both fail the row.
    QCOMPARE(benchBlockOf(facts, use), block);
}

QTEST_GUILESS_MAIN(TestBenchBlock)
#include "test_bench_block.moc"

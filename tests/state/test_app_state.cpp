/*
 * Drives the application's state object against a simulated bench and checks the outcome in
 * memory, on the bench and in the report files. Each test builds its own application and bench, so
 * nothing carries over between tests. Time stands still until app.run() advances it: a command is
 * begun and held in a probe, the clock is moved so that the answer can come, and only then is the
 * result checked. Faults come from the bench's configuration, its firmware, the report writer or
 * the disk. A warning that a fault should cause is announced to QtTest before the step that logs
 * it.
 */
#include "app_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "domain/procedure_spec.h"
#include "protocol/analizer_status.h"
#include "protocol/bench_refused_exception.h"
#include "protocol/device_command.h"
#include "state/run_journal.h"
#include "support/faulty_file_writer.h"
#include "support/file_size_limit.h"
#include "support/recorded_program.h"
#include "support/report_file.h"
#include "support/small_file_system.h"
#include "transport/transport_exception.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::FaultyFileWriter;
using corvane::testing::FileSizeLimit;
using corvane::testing::readReportFile;
using corvane::testing::roomyBench;
using corvane::testing::SmallFileSystem;
using corvane::testing::TaskProbe;

// Both types travel in a QVariant here: AnalyzeMode as a column of test data, ReportSave as the
// argument of runSaved that a QSignalSpy stores.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)
Q_DECLARE_METATYPE(corvane::ReportSave)

namespace {

// The bench has this one profile and has it active, so a test can change a single limit or setting
// and know that it applies when the motor is armed.
VirtualBenchConfig benchWithProfile(const MotorProfile& profile)
{
    VirtualBenchConfig config;
    config.profiles = {profile};
    config.activeProfile = profile.name;
    return config;
}

// The time the mode's program takes with its default settings: an estimate of 42.5 s gives 42500.
// A spec without an estimate gives 0, and running for that long would not move the clock.
qint64 planMs(AnalyzeMode mode)
{
    const ProcedureSpec& spec = ProcedureSpec::of(mode);
    return qint64(spec.estimateSeconds(spec.defaults()).value_or(0) * 1000);
}

bool logHas(const AppState& state, LogLevel level, const QString& start)
{
    // The level must match exactly but only the start of the message, so the detail that follows
    // it may vary.
    return std::any_of(state.logs().begin(), state.logs().end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.startsWith(start);
    });
}

// Ends the recording run as the operator would: a program is left to run to its end, a
// manual session is disarmed.
void endRun(AppOnVirtualBench& app, AnalyzeMode mode)
{
    if (mode == AnalyzeMode::manual) {
        TaskProbe<void> disarming(app.state().disarm());
        app.run(300);
    } else {
        // One second more than the estimate, so that the program's own end falls inside the
        // advance.
        app.run(planMs(mode) + 1'000);
    }
}

} // namespace

// Each private slot is a test to QtTest. A slot ending in _data fills a table first, and the slot
// of the same name then runs once for each of its rows.
class TestAppState : public QObject {
    Q_OBJECT

private slots:
    void armingFollowsTheBench();
    void benchRefusingArmIsKept();
    void throttleNeverGoesBelowTheArmThrottle_data();
    void throttleNeverGoesBelowTheArmThrottle();
    void manualSession_data();
    void manualSession();
    void everyProgramRunsToItsEnd_data();
    void everyProgramRunsToItsEnd();
    void runnerLimitCutsTheProgram();
    void benchLimitCutsTheProgram();
    void refusedThrottleStopsTheProgram_data();
    void refusedThrottleStopsTheProgram();
    void pauseFlushesTheJournalAndResumesWhereItWas();
    void startIsTakenOnce();
    void linkDropStopsAProgramAndKeepsItsSamples();
    void linkDropLeavesAManualSessionRunning();
    void reconnectingReloadsTheProfilesOnce();
    void profileCreateRenameOfTheActiveOneAndDelete();
    void cachedProfilesAreRestored();
    void passthroughStartAndStop();
    void firmwareUploadIsBusyFromOpeningToFinishing();
    void unansweredCommandsRaiseTheSilenceQuestion();
    void crashMidRunIsRecoveredAtTheNextStart();
    void runWithoutStorageIsKeptInMemory();
    void aFailedSaveIsToldAndRecoveredAtTheNextStart_data();
    void aFailedSaveIsToldAndRecoveredAtTheNextStart();
    void aJournalTheDiskRefusesIsToldAtOnceAndCatchesUp();
    void aDiskFullMidRunLosesNoSample();
    void aReadOnlyFolderIsToldAtOnceAndCaughtUpWhenWritable();
    void programSettingsPerKind();
    void reportsDeleteAndClear();
    void logKeepsTheLatest5000Lines();
};

void TestAppState::armingFollowsTheBench()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();
    QVERIFY(!state.armed());

    TaskProbe<void> arming(state.arm());
    app.run(300);
    QVERIFY2(arming.succeeded(), qPrintable(arming.error()));
    QVERIFY(state.armed());
    QVERIFY(app.firmware().motor().isArmed());

    // The bench puts the motor down without being asked: the state follows its status bit.
    app.firmware().motor().disarm();
    // No disarm command was sent, so the state can learn of it only from what the bench reports
    // while these 200 ms pass. The limit cut staying 0 below tells this apart from a motor put
    // down by a limit.
    app.run(200);
    QVERIFY(!state.armed());
    QCOMPARE(state.throttlePercent(), 0.0);
    QCOMPARE(state.limitCut(), quint32(0));
}

void TestAppState::benchRefusingArmIsKept()
{
    VirtualBenchConfig config;
    config.activeProfile.clear(); // the bench arms nothing without an active profile
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    AppState& state = app.state();

    TaskProbe<void> arming(state.arm());
    app.run(300);
    // A refusal is told twice: the task fails with the bench's own text, and the state keeps the
    // refusal with the command's wire name until clearRefusal() is called.
    QVERIFY(arming.failedWith<BenchRefusedException>());
    QCOMPARE(arming.error(), QStringLiteral("No active profile"));
    QVERIFY(!state.armed());
    QVERIFY(state.lastRefusal());
    QCOMPARE(state.lastRefusal()->command, ArmCommand().wireName());

    state.clearRefusal();
    QVERIFY(!state.lastRefusal());
}

void TestAppState::throttleNeverGoesBelowTheArmThrottle_data()
{
    QTest::addColumn<int>("armThrottle");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("commanded");

    // The profile holds the arm throttle as a raw value while throttles are asked for in percent,
    // so the floor that the rows expect is converted with the command's own function.
    const double armPercent = SetThrottleCommand::percentFromRaw(148);
    QTest::newRow("below 0 without a raised arm throttle") << 48 << -5.0 << 0.0;
    QTest::newRow("above 100") << 48 << 120.0 << 100.0;
    QTest::newRow("0 with arm throttle 148") << 148 << 0.0 << armPercent;
    QTest::newRow("above the arm throttle") << 148 << 30.0 << 30.0;
    // Comparisons with NaN are false, so it can slip through a plain clamp. The expected result is
    // the arm throttle, so that no NaN is shown or sent.
    QTest::newRow("not a number") << 148 << qQNaN() << armPercent;
    // An arm throttle above the raw scale raises the floor to 100 %, which then wins over the 50 %
    // asked for.
    QTest::newRow("arm throttle off the raw scale") << 3000 << 50.0 << 100.0;
}

void TestAppState::throttleNeverGoesBelowTheArmThrottle()
{
    QFETCH(int, armThrottle);
    QFETCH(double, asked);
    QFETCH(double, commanded);

    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.armThrottle = armThrottle;
    AppOnVirtualBench app(benchWithProfile(profile));
    QVERIFY(app.connect());
    QVERIFY(app.arm());

    TaskProbe<void> setting(app.state().setThrottle(asked));
    // Shown before the bench has it.
    QCOMPARE(app.state().throttlePercent(), commanded);
    app.run(300);
    QVERIFY(setting.succeeded());
    // The state and the motor are both compared in raw units, with the expected percentage put
    // through the same conversion, so rounding between the two scales cannot make them differ.
    QCOMPARE(app.state().currentThrottleRaw(), SetThrottleCommand::rawFromPercent(commanded));
    QCOMPARE(app.firmware().motor().throttleRaw(), SetThrottleCommand::rawFromPercent(commanded));
}

void TestAppState::manualSession_data()
{
    QTest::addColumn<bool>("recordingOn");
    QTest::addColumn<qint64>("armedMs");
    QTest::addColumn<bool>("kept");

    QTest::newRow("recording on") << true << qint64(2'000) << true;
    QTest::newRow("recording off") << false << qint64(2'000) << false;
    // The clock does not move between the start and the request to disarm. A session that gathered
    // nothing must not leave an empty run in the list.
    QTest::newRow("disarmed before any sample") << true << qint64(0) << false;
}

void TestAppState::manualSession()
{
    QFETCH(bool, recordingOn);
    QFETCH(qint64, armedMs);
    QFETCH(bool, kept);

    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();
    state.setManualRecording(recordingOn);
    QVERIFY(app.arm());

    // What the direct control screen does when the hold to arm completes.
    state.startManualRun();
    // A manual session is recorded but is not an analysis: recording() follows the operator's
    // setting, while analyzing() stays false whether it is on or off.
    QCOMPARE(state.recording(), recordingOn);
    QVERIFY(!state.analyzing());
    state.setThrottle(30);
    app.run(armedMs);

    TaskProbe<void> disarming(state.disarm());
    app.run(300);
    QVERIFY(disarming.succeeded());
    QVERIFY(!state.recording());
    QCOMPARE(state.throttlePercent(), 0.0);
    QCOMPARE(state.runs().size(), size_t(kept ? 1 : 0));
    // The journal has to be gone in every row, whether its run became a report, held no samples or
    // was never recorded. One left behind would be taken for a crashed run at the next start.
    QVERIFY(app.files(QStringLiteral("*.jsonl")).isEmpty());
    if (!kept)
        return;

    const ListedReport run = state.runs().front();
    // Disarming is the ordinary end of a manual session, so the task counts as finished although
    // the stored run is not marked completed.
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*run));
    QVERIFY(stored);
    QCOMPARE(stored->mode(), AnalyzeMode::manual);
    QVERIFY(!stored->completed()); // a manual session has no plan to complete
    QVERIFY(stored->params().isEmpty());
    QCOMPARE(stored->samples().count(), run->sampleCount());
    // 2000 / 50 is 40 samples, so asking for 30 leaves room for a late start of the telemetry.
    QVERIFY(stored->samples().count() >= 30); // 2 s at 50 ms
}

void TestAppState::everyProgramRunsToItsEnd_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    // The rows come from programModes, so a mode added there is tested here without a change to
    // this file.
    for (const AnalyzeMode mode : programModes)
        QTest::newRow(qPrintable(analyzeModeName(mode))) << mode;
}

void TestAppState::everyProgramRunsToItsEnd()
{
    QFETCH(AnalyzeMode, mode);

    AppOnVirtualBench app(roomyBench());
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.setMode(mode);
    state.startCurrentProcedure();
    QVERIFY(state.analyzing());

    app.run(planMs(mode) + 1'000);
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);
    QCOMPARE(state.limitStop(), std::nullopt);
    // A program that reaches its end does not disarm the motor, unlike one that is stopped by a
    // refused throttle.
    QVERIFY(state.armed());

    const ListedReport run = state.runs().back();
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*run));
    QVERIFY(stored);
    QCOMPARE(stored->mode(), mode);
    QCOMPARE(stored->params(), ProcedureSpec::of(mode).defaults());
    QCOMPARE(stored->profile(), state.activeProfile());
    QVERIFY(stored->completed());
    QVERIFY(!stored->interrupted());
    // The file and the list must agree on the number of samples. The bound below allows 5 too few:
    // a plan of 60 s would give 60000 / 50 = 1200 and pass from 1195 on.
    QCOMPARE(stored->samples().count(), run->sampleCount());
    // 20 samples a second for the whole plan.
    QVERIFY(stored->samples().count() + 5 >= size_t(planMs(mode) / 50));
}

void TestAppState::runnerLimitCutsTheProgram()
{
    // Samples without status words: the application does not see the bench's own cut in the
    // sample that passed the limit, so it is the runner's check that stops the program.
    VirtualBenchConfig config = roomyBench();
    config.samplesCarryStatusWords = false;
    // Low enough for the thermal program to pass before its plan is over; without that the program
    // would simply finish and the checks below would fail.
    config.profiles.front().maxEscTemp = 30;
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.setMode(AnalyzeMode::thermal);
    state.startCurrentProcedure();

    app.run(planMs(AnalyzeMode::thermal));
    QVERIFY(!state.analyzing());
    QCOMPARE(state.limitStop(), std::optional(LimitCode::escTemp));
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    const StoredRun run = app.newestOpened();
    QVERIFY(!run->completed());
    // It ended on the first sample past the limit.
    const OptionalColumn<double>& escTemp = run->samples().escTemp;
    // The cut is checked from both sides: the last sample is above 30 and no earlier one is. A
    // sample without a temperature counts as 0, so it passes among the earlier ones but fails as
    // the last. The index needs a run with at least one sample.
    const size_t last = run->samples().count() - 1;
    QVERIFY(escTemp.at(last).value_or(0) > 30);
    for (size_t i = 0; i < last; ++i)
        QVERIFY(escTemp.at(i).value_or(0) <= 30);
    QVERIFY(readReportFile(app.reportPath(*run)));
}

void TestAppState::benchLimitCutsTheProgram()
{
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.maxCurrent = 8;
    AppOnVirtualBench app(benchWithProfile(profile));
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.setMode(AnalyzeMode::sweep);
    state.startCurrentProcedure();

    app.run(planMs(AnalyzeMode::sweep));
    QVERIFY(!state.analyzing());
    // Here the bench makes the cut itself and its status tells the application: the motor is down,
    // limitCut() has the over-current bit set, and limitStop() names the limit with the same codes
    // as a cut by the runner. limitCut() is a mask, so its bit is tested rather than the whole
    // value.
    QVERIFY(!state.armed());
    QCOMPARE(state.limitStop(), std::optional(LimitCode::current));
    QVERIFY(state.limitCut() & AnalizerStatus::WarnOverCurrent);
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QVERIFY(!state.runs().back()->completed());

    // Arming again clears the bench's cut.
    QVERIFY(app.arm());
    QCOMPARE(state.limitCut(), quint32(0));
}

void TestAppState::refusedThrottleStopsTheProgram_data()
{
    QTest::addColumn<qint64>("refusedFromMs");
    QTest::newRow("every time") << qint64(0);
    // The first row refuses from the program's first throttle command on; this one lets the sweep
    // measure for 7 s before the bench turns it down.
    QTest::newRow("from the third point on") << qint64(7'000);
}

void TestAppState::refusedThrottleStopsTheProgram()
{
    QFETCH(qint64, refusedFromMs);
    AppOnVirtualBench app(roomyBench());
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    BenchFaults refusing;
    refusing.refusedCommands.insert(QStringLiteral("set_throttle"),
                                    QStringLiteral("Throttle locked"));
    AppState& state = app.state();
    state.setMode(AnalyzeMode::sweep);
    // In the first row the fault has to be in place before the start, or the plan's first command
    // would get through. The other row sets it below, once its 7 s have passed.
    if (refusedFromMs == 0)
        app.firmware().setFaults(refusing);
    state.startCurrentProcedure();
    // The first row advances by 0 ms here, and the program must still count as running because the
    // refusal has not come back yet.
    app.run(refusedFromMs);
    QVERIFY(state.analyzing());
    app.firmware().setFaults(refusing);

    // The next throttle command of the plan is refused: the program stops at once, the run
    // says why, and the motor is disarmed rather than left at a throttle nobody sets.
    app.run(3'500);
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QCOMPARE(state.programStage(), ProgramStage::aborted);
    QCOMPARE(state.endReason(), std::optional(RunEndReason::benchRefusedThrottle));
    // A refused command is an end reason of its own and must not be reported as a limit as well.
    QCOMPARE(state.limitStop(), std::nullopt);
    QVERIFY(!state.armed());
    QVERIFY(!app.firmware().motor().isArmed());
    QCOMPARE(state.lastRefusal()->command, QStringLiteral("set_throttle"));

    // What it measured is kept, as stopped, with the reason.
    const ListedReport run = state.runs().back();
    QVERIFY(!run->completed());
    QVERIFY(run->sampleCount() > 0);
    // The run can last no longer than the time before the refusals plus the 3.5 s advanced after
    // it: 3.5 s in the first row, 10.5 s in the second.
    QVERIFY(run->duration() < refusedFromMs / 1000.0 + 3.5);
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*run));
    QVERIFY(stored);
    QVERIFY(!stored->completed());
    QCOMPARE(stored->endReason(), std::optional(RunEndReason::benchRefusedThrottle));
    QCOMPARE(stored->samples().count(), run->sampleCount());
    QVERIFY(app.files(QStringLiteral("*.jsonl")).isEmpty());

    // The next run starts without the last one's reason.
    app.firmware().setFaults({});
    QVERIFY(app.arm());
    state.startCurrentProcedure();
    QCOMPARE(state.endReason(), std::nullopt);
    app.run(1'000);
    state.stopAnalysis();
    // A stop by the operator sets no end reason either, neither in the state nor in the listed
    // run.
    QCOMPARE(state.endReason(), std::nullopt);
    QCOMPARE(state.runs().size(), size_t(2));
    QCOMPARE(state.runs().back()->endReason(), std::nullopt);
}

void TestAppState::pauseFlushesTheJournalAndResumesWhereItWas()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.setMode(AnalyzeMode::sweep);
    state.startCurrentProcedure();
    app.run(7'000); // on the third point of the sweep: 10 %

    state.pauseAnalysis();
    QVERIFY(state.paused());
    // The one .jsonl file in the folder is the journal of the run in progress. It is read back
    // with the same recovery that follows a crash, while the run is only paused.
    const QString journalPath =
        QDir(app.folder()).filePath(app.files(QStringLiteral("*.jsonl")).front());
    const std::optional<AnalysisRun> journaled =
        RunJournal::recover(journalPath, app.clock.now()).run;
    QVERIFY(journaled);
    // Equal counts show that pausing wrote out the samples still waiting for the next flush;
    // without it the file could lag behind the run in memory.
    QCOMPARE(journaled->samples().count(), state.currentRun()->samples().count());

    const double throttleAtPause = state.throttlePercent();
    // Much longer than a point, since the sweep was already on its third after 7 s: a plan that
    // went on during the pause would have changed the throttle by now.
    app.run(20'000);
    QCOMPARE(state.throttlePercent(), throttleAtPause);
    QVERIFY(state.analyzing());

    state.resumeAnalysis();
    QVERIFY(!state.paused());
    app.run(1'500);
    QCOMPARE(state.throttlePercent(), throttleAtPause); // still in the point it paused in
    // 7 s of the plan were done before the pause, and the 20 s paused do not count. With the 1.5 s
    // already run since resuming, this goes 1.5 s past the planned end.
    app.run(planMs(AnalyzeMode::sweep) - 7'000);
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);
}

void TestAppState::startIsTakenOnce()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startCurrentProcedure();
    const std::shared_ptr<const AnalysisRun> first = state.currentRun();
    // Neither of these starts may have an effect while a run is recording. The pointers are
    // compared, so even an equal but new run object would fail, and a second journal file would
    // give away a second recording.
    state.startCurrentProcedure();
    state.startManualRun();
    QCOMPARE(state.currentRun(), first);
    QCOMPARE(app.files(QStringLiteral("*.jsonl")).size(), 1);
    app.run(1'000);
    state.dismissRunTask(); // only an ended task can be dismissed
    QVERIFY(state.runTask());

    state.stopAnalysis();
    // The second stop finds nothing running and must not list the same run again.
    state.stopAnalysis();
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QCOMPARE(state.runs().size(), size_t(1));
    state.dismissRunTask();
    QVERIFY(!state.runTask());
}

void TestAppState::linkDropStopsAProgramAndKeepsItsSamples()
{
    VirtualBenchConfig config;
    config.faults.dropLinkAfterMs = 20'000;
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startCurrentProcedure();

    app.run(20'000);
    QVERIFY(!app.device().isConnected());
    // A program cannot set its next throttles without the link, so the drop ends it as stopped,
    // and what it measured so far becomes a report that is not completed.
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QVERIFY(state.armed()); // a dropped link tells nothing about the motor
    const ListedReport run = state.runs().back();
    QVERIFY(!run->completed());
    // 300 samples are 15 s of telemetry at 50 ms each, within the 20 s that the link was set to
    // hold.
    QVERIFY(run->sampleCount() > 300);
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*run));
    QVERIFY(stored);
    QVERIFY(!stored->completed());
    QCOMPARE(stored->samples().count(), run->sampleCount());
}

void TestAppState::linkDropLeavesAManualSessionRunning()
{
    VirtualBenchConfig config;
    config.faults.dropLinkAfterMs = 3'000;
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startManualRun();
    app.run(3'000);
    QVERIFY(!app.device().isConnected());
    // A manual session has no plan to carry out, so it stays open through the drop. Here it ends
    // with stopAnalysis(), and its samples are still listed as one run.
    QVERIFY(state.recording());
    state.stopAnalysis();
    QCOMPARE(state.runs().size(), size_t(1));
}

void TestAppState::reconnectingReloadsTheProfilesOnce()
{
    VirtualBenchConfig config;
    config.faults.dropLinkAfterMs = 5'000;
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    // The spy starts after the first connection, so that connection's own requests stay out of the
    // counts below.
    QSignalSpy written(&app.device(), &DeviceClient::logged);
    app.run(4'000);
    QVERIFY(!app.device().isConnected());
    QVERIFY(!app.state().profiles().isEmpty()); // the last list known stays shown

    QVERIFY(app.connect());
    // connect() would also be content with the old list, which is still shown, so it is the number
    // of requests that proves the profiles were loaded again, and only once.
    int listRequests = 0;
    int currentRequests = 0;
    for (const QList<QVariant>& line : written) {
        const LogEntry entry = line.first().value<LogEntry>();
        if (entry.level != LogLevel::tx)
            continue;
        // startsWith() adds 1 or 0 to the count. Lines of other levels were skipped above, so an
        // answer that repeats the command's name is not counted as a request.
        listRequests += entry.message.startsWith(GetProfileListCommand().wireName());
        currentRequests += entry.message.startsWith(GetCurrentProfileCommand().wireName());
    }
    QCOMPARE(listRequests, 1);
    QCOMPARE(currentRequests, 1);
    QCOMPARE(app.state().activeProfileName(), std::optional(config.activeProfile));
}

void TestAppState::profileCreateRenameOfTheActiveOneAndDelete()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();
    const QString original = app.config().activeProfile;

    MotorProfile spare = VirtualBenchConfig::sensibleProfile().copy({}, QStringLiteral("Spare"));
    TaskProbe<void> creating(state.saveProfile(spare));
    app.run(1'000);
    QVERIFY2(creating.succeeded(), qPrintable(creating.error()));
    QCOMPARE(state.profiles().size(), 2);

    MotorProfile renamed = *state.activeProfile();
    renamed.name = QStringLiteral("Race 2306");
    // Passing the old name makes this a rename: the bench must end up with two profiles and not
    // three, and the active name must follow to the new one.
    TaskProbe<void> renaming(state.saveProfile(renamed, original));
    app.run(1'500);
    QVERIFY2(renaming.succeeded(), qPrintable(renaming.error()));
    QCOMPARE(state.activeProfileName(), std::optional(renamed.name));
    QStringList names;
    for (const MotorProfile& profile : state.profiles())
        names << profile.name;
    // Sorted, so that the test does not depend on where the bench puts a renamed profile in its
    // list.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("Race 2306"), QStringLiteral("Spare")}));

    TaskProbe<void> removing(state.removeProfile(spare));
    app.run(1'000);
    QVERIFY2(removing.succeeded(), qPrintable(removing.error()));
    QCOMPARE(state.profiles().size(), 1);
    QCOMPARE(state.profiles().front().name, renamed.name);

    // A refusal is passed on, and the list is the bench's own afterwards.
    QVERIFY(app.arm());
    // Being armed is what makes the bench refuse this save. The profile must not show up in the
    // list as if it had been taken.
    TaskProbe<void> refused(state.saveProfile(spare));
    app.run(1'000);
    QVERIFY(refused.failedWith<BenchRefusedException>());
    QCOMPARE(state.profiles().size(), 1);
}

void TestAppState::cachedProfilesAreRestored()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    app.restart();
    // The new application has not connected, so the profile can come only from the preferences,
    // which the fixture keeps over a restart.
    QCOMPARE(app.state().profiles().size(), 1);
    QCOMPARE(app.state().profiles().front().name, VirtualBenchConfig::sensibleProfile().name);

    // JSON that breaks off in the middle: a cache that cannot be parsed must give an empty list
    // and not keep the application from starting.
    app.preferences().setValue(QStringLiteral("profiles"), QStringLiteral("[{\"name\": "));
    app.restart();
    QVERIFY(app.state().profiles().isEmpty());
}

void TestAppState::passthroughStartAndStop()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();

    TaskProbe<void> starting(state.startEscPassthrough());
    app.run(300);
    QVERIFY2(starting.succeeded(), qPrintable(starting.error()));
    QVERIFY(state.escPassthrough());

    // The bench refuses to arm while it bridges the ESC.
    TaskProbe<void> arming(state.arm());
    app.run(300);
    // Checking the type of the exception tells a refusal by the bench from a timeout or a lost
    // link, which would fail the task as well.
    QVERIFY(arming.failedWith<BenchRefusedException>());
    QVERIFY(!state.armed());

    TaskProbe<void> stopping(state.stopEscPassthrough());
    app.run(300);
    QVERIFY(stopping.succeeded());
    QVERIFY(!state.escPassthrough());
}

void TestAppState::firmwareUploadIsBusyFromOpeningToFinishing()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();
    QCOMPARE(state.programStage(), ProgramStage::ready);

    TaskProbe<bool> upload(
        state.ota().upload(QByteArray(20'000, '\x5a'), QStringLiteral("fw.bin")));
    // Checked before the clock moves: the state has to be busy as soon as upload() is called, so
    // that no program can be started in between.
    QVERIFY(state.otaBusy());
    QCOMPARE(state.programStage(), ProgramStage::blocked);
    // At most 600 steps of 100 ms, so one minute, and no more once the upload ends. If it does not
    // end, the comparison below fails and the test does not hang.
    for (int i = 0; i < 600 && !upload.finished(); ++i)
        app.run(100);
    QCOMPARE(upload.value(), std::optional(true));
    QVERIFY(!state.otaBusy());
}

void TestAppState::unansweredCommandsRaiseTheSilenceQuestion()
{
    VirtualBenchConfig config;
    config.faults.silentCommands = {TareThrustCommand().wireName()};
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    AppState& state = app.state();

    // Each command is given 5.5 s to go unanswered. The check inside the loop comes before that
    // wait, so it sees 0, 1 and 2 silent commands in turn: two are not enough, and the third
    // raises the question.
    for (int i = 0; i < 3; ++i) {
        state.tareThrust();
        QVERIFY(!state.benchUnresponsive());
        app.run(5'500);
    }
    QVERIFY(state.benchUnresponsive());
    QVERIFY(state.shouldAskAboutSilence());
    // Acknowledging only stops the question. The bench still counts as unresponsive until it
    // answers something.
    state.acknowledgeSilence();
    QVERIFY(!state.shouldAskAboutSilence());
    QVERIFY(state.benchUnresponsive());

    // An answer ends the silence, and the next one will be asked about again.
    state.resetEsc();
    app.run(500);
    QVERIFY(!state.benchUnresponsive());
    for (int i = 0; i < 3; ++i) {
        state.tareThrust();
        app.run(5'500);
    }
    QVERIFY(state.shouldAskAboutSilence());
}

void TestAppState::crashMidRunIsRecoveredAtTheNextStart()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    app.state().startCurrentProcedure();
    app.run(10'000);
    // Noted before the restart, since the run being recorded goes away with the application.
    const size_t samples = app.state().currentRun()->samples().count();
    const QString id = app.state().currentRun()->id();

    app.restart(); // the journal stays where the run left it
    QCOMPARE(app.state().runs().size(), size_t(1));
    const ListedReport recovered = app.state().runs().front();
    QCOMPARE(recovered->id(), id);
    QVERIFY(recovered->interrupted());
    QVERIFY(!recovered->completed());
    // The journal is flushed in batches, so a crash may cost the samples since the last flush, up
    // to flushEvery of them. The difference is unsigned and so needs a run with at least that many
    // samples.
    QVERIFY(recovered->sampleCount() >= samples - RunJournal::flushEvery);
    QVERIFY(app.files(QStringLiteral("*.jsonl")).isEmpty());
    // Recovery has turned the journal into an ordinary report: one .json file, and no .jsonl left
    // to be recovered a second time.
    QCOMPARE(app.files(QStringLiteral("*.json")).size(), 1);
}

void TestAppState::runWithoutStorageIsKeptInMemory()
{
    // A null string is passed on as the folder and means no storage. Leaving the argument out
    // would give std::nullopt, and the fixture would use its own temporary folder.
    AppOnVirtualBench app({}, QString());
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startManualRun();
    app.run(1'000);
    QVERIFY(state.recording());
    // Having no storage is a setting and not a failure, so no recording fault may be shown.
    QCOMPARE(state.recordingFault(), std::nullopt);

    TaskProbe<void> disarming(state.disarm());
    app.run(300);
    QCOMPARE(state.runs().size(), size_t(1));
    QVERIFY(state.runs().front()->sampleCount() >= 15);
    QCOMPARE(state.reportsFolder(), std::nullopt);
}

void TestAppState::aFailedSaveIsToldAndRecoveredAtTheNextStart_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    // The fault and the step are kept as int, so these enums need no meta-type declaration; the
    // test casts them back.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("step");
    using Fault = FaultyFileWriter::Fault;
    using Step = FileWriteFailure::Step;
    // A refused write is expected to fail in the write step, a torn one to be noticed afterwards,
    // when the file turns out too short.
    QTest::newRow("manual, refused")
        << AnalyzeMode::manual << int(Fault::refuse) << int(Step::write);
    QTest::newRow("manual, torn") << AnalyzeMode::manual << int(Fault::tear)
                                  << int(Step::truncated);
    QTest::newRow("sweep, refused") << AnalyzeMode::sweep << int(Fault::refuse) << int(Step::write);
    QTest::newRow("sweep, torn") << AnalyzeMode::sweep << int(Fault::tear) << int(Step::truncated);
}

void TestAppState::aFailedSaveIsToldAndRecoveredAtTheNextStart()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(int, fault);
    QFETCH(int, step);
    FaultyFileWriter writer;
    AppOnVirtualBench app(roomyBench(), std::nullopt, ReportsReading::atOnce, writer);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    if (mode == AnalyzeMode::manual)
        state.startManualRun();
    else
        state.startAnalysis(mode);
    app.run(2'000);
    // Only the report's way to the disk fails. The journal does not go through this writer, and
    // that is why the run can be recovered later.
    writer.setFault(FaultyFileWriter::Fault(fault));
    QSignalSpy saved(&state, &AppState::runSaved);
    // This has to come before the step that logs the warning. QtTest also fails the test when an
    // announced message does not come, so the line is a check in itself.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ReportStore: cannot save")));
    endRun(app, mode);
    QVERIFY(!state.recording());

    QCOMPARE(saved.size(), 1);
    const ReportSave told = saved.at(0).at(0).value<ReportSave>();
    QCOMPARE(state.taskSave(), std::optional(told));
    QVERIFY(!told.saved());
    QCOMPARE(int(told.failure->step), step);
    QVERIFY(told.journalPath);
    QVERIFY(QFile::exists(*told.journalPath));
    // Listed for this session, so it can still be exported.
    QCOMPARE(state.runs().size(), size_t(1));
    const ListedReport run = state.runs().front();
    // The run itself ended as it should. The failed save is told by taskSave() and does not change
    // the status of the task.
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);

    writer.setFault(FaultyFileWriter::Fault::none);
    // A torn write leaves a broken report in the folder, which the next start skips with a warning
    // of its own. A refused write leaves nothing to skip, and announcing the message then would
    // fail the test.
    if (step == int(FileWriteFailure::Step::truncated))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ReportStore: skipping")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ReportStore: recovered")));
    app.restart();
    QCOMPARE(app.state().runs().size(), size_t(1));
    const ListedReport recovered = app.state().runs().front();
    QCOMPARE(recovered->id(), run->id());
    // The run had ended before the restart, so its journal is whole and the count must match
    // exactly, with no allowance for an unflushed batch.
    QCOMPARE(recovered->sampleCount(), run->sampleCount());
    QVERIFY(app.files(QStringLiteral("*.jsonl")).isEmpty());
}

void TestAppState::aJournalTheDiskRefusesIsToldAtOnceAndCatchesUp()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startManualRun();
    app.run(1'000);
    QCOMPARE(state.recordingFault(), std::nullopt);
    QSignalSpy runChanges(&state, &AppState::runChanged);
    {
        // The journal's first reservation holds a few seconds; the next one meets a full disk.
        const FileSizeLimit full(4096);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^RunJournal: .+ — .+")));
        // Goes on a second at a time until the journal needs more room than the limit gives,
        // because the test does not fix how long the reserved space lasts.
        for (int second = 0; second < 20 && !state.recordingFault(); ++second)
            app.run(1'000);
        QVERIFY(state.recordingFault());
        QVERIFY(!runChanges.isEmpty());
        QVERIFY(
            logHas(state, LogLevel::error, QStringLiteral("Telemetry is not reaching the disk")));
        // The run carries on in memory while the disk refuses, and the fault must stay up for as
        // long as that lasts.
        app.run(3'000);
        QVERIFY(state.recording());
        QVERIFY(state.recordingFault());
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("on the disk again$")));
    // The size limit ended with the block above, so the journal can grow again and write what it
    // had to hold back.
    app.run(500);
    QCOMPARE(state.recordingFault(), std::nullopt);
    QVERIFY(logHas(state, LogLevel::info, QStringLiteral("Telemetry reaches the disk again")));
    // No time passes between this count and the restart, so the recovered run can be compared with
    // it exactly.
    const size_t samples = state.currentRun()->samples().count();

    // A crash now loses nothing: the journal holds every sample that came.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ReportStore: recovered")));
    app.restart();
    QCOMPARE(app.state().runs().size(), size_t(1));
    QCOMPARE(app.state().runs().front()->sampleCount(), samples);
}

void TestAppState::aDiskFullMidRunLosesNoSample()
{
    SmallFileSystem disk(512 * 1024);
    // Where the small file system cannot be mounted the test is skipped with the reason, since
    // that says nothing about the application.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    AppOnVirtualBench app(roomyBench(), disk.path());
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    state.startAnalysis(AnalyzeMode::sweep);
    // The planned end is kept as a point on the clock, because the loop below advances by a number
    // of seconds that is not known beforehand.
    const qint64 endMs = app.clock.monotonicMs() + planMs(AnalyzeMode::sweep);
    app.run(2'000);
    QVERIFY(disk.fill());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^RunJournal: .+ — No space left on device$")));
    for (int second = 0; second < 30 && !state.recordingFault(); ++second)
        app.run(1'000);
    QCOMPARE(state.recordingFault(), std::optional(QStringLiteral("No space left on device")));
    app.run(2'000);
    disk.unfill();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("on the disk again$")));
    app.run(500);
    QCOMPARE(state.recordingFault(), std::nullopt);

    // Full again just before the program ends: the journal has room reserved ahead for the
    // last samples, and closing it gives what it did not use to the report.
    app.run(endMs - 3'000 - app.clock.monotonicMs());
    QVERIFY(state.analyzing());
    QVERIFY(disk.fill());
    QSignalSpy saved(&state, &AppState::runSaved);
    // The clock stands 3 s before the planned end, so these 4 s take the program over it with 1 s
    // to spare, all on a full disk.
    app.run(4'000);
    QVERIFY(!state.analyzing());
    QCOMPARE(saved.size(), 1);
    const ReportSave save = saved.at(0).at(0).value<ReportSave>();
    QVERIFY(save.saved());
    const std::optional<AnalysisRun> stored = readReportFile(*save.reportPath);
    QVERIFY(stored);
    // The report must hold as many samples as the list says, including those that came while the
    // disk was full.
    QCOMPARE(stored->samples().count(), state.runs().front()->sampleCount());
    QVERIFY(stored->completed());
}

void TestAppState::aReadOnlyFolderIsToldAtOnceAndCaughtUpWhenWritable()
{
    SmallFileSystem disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    AppOnVirtualBench app({}, disk.path());
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    // This has to come before the run starts: with a journal open for writing, the file system
    // could not be made read-only.
    QVERIFY(disk.setReadOnly(true));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^RunJournal: .+ — .*[Rr]ead-only")));
    state.startManualRun();
    // Both hold without the clock having moved: the fault is told by the start itself, and it does
    // not keep the session from recording.
    QVERIFY(state.recording());
    QVERIFY(state.recordingFault());
    app.run(2'000);
    QVERIFY(state.recordingFault());

    QVERIFY(disk.setReadOnly(false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("on the disk again$")));
    app.run(500);
    QCOMPARE(state.recordingFault(), std::nullopt);
    TaskProbe<void> disarming(state.disarm());
    app.run(300);
    QVERIFY(state.taskSave() && state.taskSave()->saved());
    const std::optional<AnalysisRun> stored = readReportFile(*state.taskSave()->reportPath);
    QVERIFY(stored);
    // The 2 s recorded while the folder was read-only must be in the report too, so its count is
    // compared with the list.
    QCOMPARE(stored->samples().count(), state.runs().front()->sampleCount());

    // Read-only for a whole session: nothing reaches the disk, and the end says so.
    QVERIFY(app.arm());
    QVERIFY(disk.setReadOnly(true));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RunJournal: ")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^ReportStore: cannot save .+ no journal holds all of it$")));
    state.startManualRun();
    app.run(1'000);
    TaskProbe<void> again(state.disarm());
    app.run(300);
    QVERIFY(disk.setReadOnly(false));
    QVERIFY(!state.taskSave()->saved());
    // In a read-only folder the report already fails when its file is opened. No journal path is
    // given either, because no journal holds the whole run.
    QCOMPARE(state.taskSave()->failure->step, FileWriteFailure::Step::open);
    QCOMPARE(state.taskSave()->journalPath, std::nullopt);
}

void TestAppState::programSettingsPerKind()
{
    AppOnVirtualBench app;
    AppState& state = app.state();
    QCOMPARE(state.mode(), AnalyzeMode::sweep);
    QSignalSpy changed(&state, &AppState::changed);

    state.setMode(AnalyzeMode::manual);
    QCOMPARE(state.mode(), AnalyzeMode::sweep);
    // Manual is not a program with settings, so the call is ignored; it must not even signal a
    // change.
    QCOMPARE(changed.size(), 0);

    state.setParam(QStringLiteral("minThrottle"), WireNumber(60.0));
    state.setParam(QStringLiteral("maxThrottle"), WireNumber(40.0));
    state.rejectParam(QStringLiteral("dwellTime"));
    state.rejectParam(QStringLiteral("step"));
    const std::vector<ProcedureIssue> issues = state.procedureIssues();
    // The two rejected fields give one issue each, and a minimum of 60 over a maximum of 40 gives
    // the third. Step comes first although it was rejected last.
    QCOMPARE(issues.size(), size_t(3));
    QCOMPARE(issues[0].param->key, QStringLiteral("step")); // parameter order
    QCOMPARE(issues[1].param->key, QStringLiteral("dwellTime"));
    QCOMPARE(issues[2].code, ProcedureIssue::minAboveMax);
    QVERIFY(!state.procedureReady());

    state.setMode(AnalyzeMode::kv);
    // Settings are kept for each mode: the sweep's issues do not block kv, and its 60 is still
    // there on the way back.
    QVERIFY(state.procedureReady());
    state.setMode(AnalyzeMode::sweep);
    QCOMPARE(state.procedureParams().real(QStringLiteral("minThrottle")), std::optional(60.0));
    state.setParam(QStringLiteral("step"), WireNumber(10.0));
    // A valid value lifts the rejection of step, which leaves dwellTime and the minimum above the
    // maximum.
    QCOMPARE(state.procedureIssues().size(), size_t(2));

    state.resetProcedureParams();
    QCOMPARE(state.procedureParams(), ProcedureSpec::of(AnalyzeMode::sweep).defaults());
    QVERIFY(state.procedureReady());
}

void TestAppState::reportsDeleteAndClear()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    AppState& state = app.state();
    // The repeated mode lets the test see that runsOf() finds both sweeps while testedModes()
    // names the mode once.
    for (const AnalyzeMode mode : {AnalyzeMode::sweep, AnalyzeMode::kv, AnalyzeMode::sweep}) {
        state.setMode(mode);
        state.startCurrentProcedure();
        app.run(2'000);
        state.stopAnalysis();
        app.run(10);
    }
    QCOMPARE(state.runs().size(), size_t(3));
    // The two lists run in opposite directions: the newest run is at the front of reports() and at
    // the back of runs().
    QCOMPARE(state.reports().front(), state.runs().back());
    QCOMPARE(state.runsOf(AnalyzeMode::sweep).size(), size_t(2));
    QCOMPARE(state.testedModes(), std::vector<AnalyzeMode>({AnalyzeMode::sweep, AnalyzeMode::kv}));

    const ListedReport kv = state.runsOf(AnalyzeMode::kv).front();
    state.deleteReport(*kv);
    QCOMPARE(state.runs().size(), size_t(2));
    QVERIFY(!QFile::exists(app.reportPath(*kv)));
    QSignalSpy changed(&state, &AppState::changed);
    // Deleting a report that is already gone must do nothing, not even signal a change.
    state.deleteReport(*kv);
    QCOMPARE(changed.size(), 0);

    QFile exported(QDir(app.folder()).filePath(QStringLiteral("exported.csv")));
    QVERIFY(exported.open(QIODevice::WriteOnly));
    exported.close();
    state.clearReports();
    QVERIFY(state.runs().empty());
    QVERIFY(app.files(QStringLiteral("*.json")).isEmpty());
    // Clearing removes the reports but must leave other files in the folder alone, such as an
    // exported table.
    QVERIFY(exported.exists());
}

void TestAppState::logKeepsTheLatest5000Lines()
{
    AppOnVirtualBench app;
    AppState& state = app.state();
    // One line more than the limit, so only the first, "0", may be dropped and "1" becomes the
    // oldest. The signal is emitted directly, so no connection to the bench is needed.
    for (int i = 0; i < 5'001; ++i)
        emit app.device().logged(LogEntry{LogLevel::info, QString::number(i), app.clock.now()});
    QCOMPARE(state.logs().size(), AppState::logLimit);
    QCOMPARE(state.logs().front().message, QStringLiteral("1"));
    QCOMPARE(state.logs().back().message, QStringLiteral("5000"));
    state.clearLogs();
    QVERIFY(state.logs().isEmpty());
}

// This main creates a QCoreApplication, so the tests run without a display. The .moc file is
// included because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestAppState)
#include "test_app_state.moc"

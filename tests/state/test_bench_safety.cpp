// The safety rules the state keeps for every front end, on the virtual bench in a manual
// clock's time: a fault stops a program, hold to start waits for the armed bit however it
// comes, a cut is put on record, and a disarm the bench loses is no disarm.

#include "app_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "protocol/device_command.h"
#include "state/disarm_unconfirmed_exception.h"
#include "support/report_file.h"

#include <algorithm>

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::readReportFile;
using corvane::testing::TaskProbe;

// Lets the type travel through QTest's data table, by addColumn() and QFETCH. The macro has to
// stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(corvane::VirtualBenchConfig)
Q_DECLARE_METATYPE(corvane::LimitCode)
Q_DECLARE_METATYPE(corvane::RunEndReason)

namespace {

// Limits set high enough to stay out of the way of a run. A test that wants a cut lowers just one
// of them, so it knows which limit must be named.
MotorProfile roomyProfile()
{
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.maxEscTemp = 150;
    profile.maxMotorTemp = 150;
    profile.maxCurrent = 80;
    profile.maxRpm = 60000;
    profile.maxThrust = 5000;
    return profile;
}

// The bench holds this one profile and has it active, so its limits are the ones in force. The
// active profile is chosen by name and must match the entry in the list.
VirtualBenchConfig benchWith(const MotorProfile& profile)
{
    VirtualBenchConfig config;
    config.profiles = {profile};
    config.activeProfile = profile.name;
    return config;
}

// The warning lines of the session log that contain `part`.
QStringList warningsWith(const AppState& state, const QString& part)
{
    QStringList lines;
    for (const LogEntry& entry : state.logs()) {
        if (entry.level == LogLevel::warning && entry.message.contains(part))
            lines.append(entry.message);
    }
    return lines;
}

// A short sweep: five points of a second each.
void chooseShortSweep(AppState& state)
{
    state.setMode(AnalyzeMode::sweep);
    state.setParam(QStringLiteral("step"), WireNumber(qint64(25)));
    state.setParam(QStringLiteral("dwellTime"), WireNumber(qint64(1)));
}

} // namespace

// The tests give the bench a limit or a fault, let simulated time pass, and compare what the state
// shows with the simulated motor, the session log and the report on disk.
class TestBenchSafety : public QObject {
    Q_OBJECT

private slots:
    void faultMidRunStopsTheProgramAndPutsTheMotorDown();
    void holdToStartStartsWhicheverWayTheArmedBitComes_data();
    void holdToStartStartsWhicheverWayTheArmedBitComes();
    void holdToStartSaysSoWhenTheArmedBitNeverComes();
    void cutIsLoggedAndKeptInTheReport_data();
    void cutIsLoggedAndKeptInTheReport();
    void benchCutInAManualSessionIsKeptToo();
    void droppedDisarmLeavesTheMotorArmedAndCanBeAskedAgain();
};

void TestBenchSafety::faultMidRunStopsTheProgramAndPutsTheMotorDown()
{
    VirtualBenchConfig config = benchWith(roomyProfile());
    // The sensor fails 2.5 s after arming. The first second of the test therefore sees a healthy
    // run, and the fault falls within the 3 s that follow, while the sweep of about five seconds
    // still has points to go.
    config.faults.sensorFailsAfterArmMs = 2'500;
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    chooseShortSweep(state);
    TaskProbe<ArmOutcome> start(state.armAndStartProgram());
    app.run(1'000);
    QCOMPARE(start.value(), std::optional(ArmOutcome::armed));
    QVERIFY(state.analyzing());

    app.run(3'000);
    QVERIFY(state.benchFaulted());
    // Stopped, never finished, by the state itself: nobody asked for it.
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::stopped);
    QCOMPARE(state.programStage(), ProgramStage::aborted);
    QCOMPARE(state.endReason(), std::optional(RunEndReason::benchFault));
    QCOMPARE(state.runEnd(), std::optional(RunEndCause::benchFault));
    // Exactly one line: the fault lasts, but it must not be logged again with each sample that
    // shows it.
    QCOMPARE(warningsWith(state, QStringLiteral("fault while a program runs")).size(), 1);

    // The throttle went to idle, then the motor was disarmed.
    app.run(1'000);
    QVERIFY(!app.firmware().motor().isArmed());
    QVERIFY(!state.armed());
    const QList<LogEntry>& logs = state.logs();
    // Finds the first transmitted line in the log that starts with the command's name, or end()
    // when there is none.
    const auto sent = [&](const QString& command) {
        return std::find_if(logs.begin(), logs.end(), [&](const LogEntry& line) {
            return line.level == LogLevel::tx && line.message.startsWith(command);
        });
    };
    const auto idle = sent(QStringLiteral("set_throttle"));
    const auto disarm = sent(QStringLiteral("disarm"));
    QVERIFY(idle != logs.end() && disarm != logs.end());

    // Its samples are kept as a report, with the fault as its end reason.
    QCOMPARE(state.runs().size(), size_t(1));
    // Read back from disk, not taken from the run in memory, so the check covers what was really
    // written.
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.runs().front()));
    QVERIFY(stored);
    QVERIFY(!stored->completed());
    // At a sample every 100 ms, more than ten means that over a second of the run was kept.
    QVERIFY(stored->samples().count() > 10);
    QCOMPARE(stored->endReason(), std::optional(RunEndReason::benchFault));
}

void TestBenchSafety::holdToStartStartsWhicheverWayTheArmedBitComes_data()
{
    QTest::addColumn<VirtualBenchConfig>("config");
    // With no status words in the answers, the armed bit can reach the state only through a
    // sample.
    VirtualBenchConfig answerFirst = benchWith(roomyProfile());
    answerFirst.answersCarryStatusWords = false;
    QTest::newRow("the answer before the sample") << answerFirst;
    // Samples come every 100 ms; an answer late by a quarter second follows one.
    VirtualBenchConfig sampleFirst = answerFirst;
    sampleFirst.faults.lateAnswerMs = 250;
    QTest::newRow("the sample before the answer") << sampleFirst;
    QTest::newRow("the armed bit in the answer") << benchWith(roomyProfile());
}

void TestBenchSafety::holdToStartStartsWhicheverWayTheArmedBitComes()
{
    QFETCH(VirtualBenchConfig, config);
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    chooseShortSweep(state);

    TaskProbe<ArmOutcome> start(state.armAndStartProgram());
    // Long enough for the answer that comes 250 ms late, so the three rows can share the same
    // checks.
    app.run(1'000);
    QCOMPARE(start.value(), std::optional(ArmOutcome::armed));
    QVERIFY(state.armed());
    QVERIFY(state.analyzing());
    QCOMPARE(state.programStage(), ProgramStage::running);
}

void TestBenchSafety::holdToStartSaysSoWhenTheArmedBitNeverComes()
{
    // The bench loses the arm: no answer, and no armed bit after it.
    AppOnVirtualBench app(benchWith(roomyProfile()));
    AppState& state = app.state();
    QVERIFY(app.connect());
    chooseShortSweep(state);
    // The fault is set after connecting, so that only the arm is lost. The name is taken from the
    // command itself and so follows any change to it.
    BenchFaults faults;
    faults.droppedCommands = {ArmCommand(false).wireName()};
    app.bench().setFaults(faults);

    TaskProbe<ArmOutcome> start(state.armAndStartProgram());
    // After 6 s the outcome must still be open: hold to start may not give up early. A further
    // armConfirmMs settles it, as an outcome and not as an exception.
    app.run(6'000);
    QVERIFY(!start.finished());
    app.run(AppState::armConfirmMs);
    QCOMPARE(start.value(), std::optional(ArmOutcome::unconfirmed));
    QVERIFY(!state.analyzing());
    QVERIFY(!state.recording());
    QCOMPARE(warningsWith(state, QStringLiteral("did not report the motor armed")).size(), 1);
    // A disarm followed, in case the motor armed after all.
    app.run(1'000);
    const QList<LogEntry>& logs = state.logs();
    // The motor never armed here, so its state cannot show that a disarm was sent. The transmitted
    // line in the log can.
    QVERIFY(std::any_of(logs.begin(), logs.end(), [](const LogEntry& line) {
        return line.level == LogLevel::tx && line.message.startsWith(QStringLiteral("disarm"));
    }));
}

// Each row names who makes the cut, the bench or the program's runner, and the end reason that
// must follow. The logged text stops at "last reading " because the reading itself varies.
void TestBenchSafety::cutIsLoggedAndKeptInTheReport_data()
{
    QTest::addColumn<VirtualBenchConfig>("config");
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<RunEndReason>("reason");
    QTest::addColumn<LimitCode>("limit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("logged");

    MotorProfile lowCurrent = roomyProfile();
    lowCurrent.maxCurrent = 8;
    QTest::newRow("the bench's own limit")
        << benchWith(lowCurrent) << AnalyzeMode::sweep << RunEndReason::benchLimitCut
        << LimitCode::current << 8.0
        << "The bench put the motor down at its own limit: Current limit 8.00 A, last reading ";

    // Without status words in the samples the bench's cut is not seen first: the runner's
    // own check stops the program.
    VirtualBenchConfig hot = benchWith(roomyProfile());
    hot.samplesCarryStatusWords = false;
    // The only limit lowered, so a cut by ESC temperature is the one to expect; the others keep
    // their roomy values.
    hot.profiles.front().maxEscTemp = 30;
    QTest::newRow("the runner's limit")
        << hot << AnalyzeMode::thermal << RunEndReason::limitCut << LimitCode::escTemp << 30.0
        << "The program was cut at a limit: ESC temp limit 30.0 °C, last reading ";
}

void TestBenchSafety::cutIsLoggedAndKeptInTheReport()
{
    QFETCH(VirtualBenchConfig, config);
    QFETCH(AnalyzeMode, mode);
    QFETCH(RunEndReason, reason);
    QFETCH(LimitCode, limit);
    QFETCH(double, value);
    QFETCH(QString, logged);
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    state.setMode(mode);
    TaskProbe<ArmOutcome> start(state.armAndStartProgram());
    app.run(1'000);
    QVERIFY(state.analyzing());
    // Runs second by second until the program ends, for at most 600 simulated seconds. The check
    // after the loop tells a cut from a program that never stopped.
    for (int second = 0; second < 600 && state.analyzing(); ++second)
        app.run(1'000);
    QVERIFY(!state.analyzing());

    QCOMPARE(state.endReason(), std::optional(reason));
    QVERIFY(state.endLimit());
    QCOMPARE(state.endLimit()->code, limit);
    QCOMPARE(state.endLimit()->limit, std::optional(value));
    // A cut needs a reading above the limit, not equal to it: 8.0 A against a limit of 8.0 A would
    // fail here.
    QVERIFY(state.endLimit()->reading > value);
    QVERIFY(state.endLimit()->atSeconds > 0);

    const QStringList warnings = warningsWith(state, logged);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.front().contains(QStringLiteral(" s into the run")),
             qPrintable(warnings.front()));

    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.runs().front()));
    QVERIFY(stored);
    QCOMPARE(stored->endReason(), std::optional(reason));
    QCOMPARE(stored->endLimit(), state.endLimit());
    // The cut must lie within the stored run, give or take half a second. With a duration of 11.8
    // s, a cut at 12.2 s passes and one at 12.4 s does not.
    QVERIFY(stored->endLimit()->atSeconds <= stored->duration() + 0.5);
}

void TestBenchSafety::benchCutInAManualSessionIsKeptToo()
{
    MotorProfile lowCurrent = roomyProfile();
    lowCurrent.maxCurrent = 8;
    AppOnVirtualBench app(benchWith(lowCurrent));
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    // Recording starts before the throttle goes up, so the cut falls inside a session and there is
    // a report to keep it in.
    state.startManualRun();
    TaskProbe<void> throttle(state.setThrottle(80));
    app.run(3'000);
    // Nobody asked for a disarm: the bench's cut alone must end both the armed state and the
    // recording.
    QVERIFY(!state.armed());
    QVERIFY(!state.recording());

    // The live cut names the limit and its value; the session's report keeps it.
    QVERIFY(state.limitCut() != 0);
    QVERIFY(state.limitCutLimit());
    QCOMPARE(state.limitCutLimit()->code, LimitCode::current);
    QCOMPARE(state.limitCutLimit()->limit, std::optional(8.0));
    QCOMPARE(warningsWith(state, QStringLiteral("own limit: Current limit 8.00 A")).size(), 1);
    QCOMPARE(state.runs().size(), size_t(1));
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.runs().front()));
    QVERIFY(stored);
    QCOMPARE(stored->endReason(), std::optional(RunEndReason::benchLimitCut));
    QCOMPARE(stored->endLimit()->code, LimitCode::current);

    // The live cut stays until it is cleared; after that there is no limit left to show.
    state.clearLimitCut();
    QVERIFY(!state.limitCutLimit());
}

void TestBenchSafety::droppedDisarmLeavesTheMotorArmedAndCanBeAskedAgain()
{
    AppOnVirtualBench app(benchWith(roomyProfile()));
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    state.startManualRun();
    BenchFaults faults;
    faults.droppedCommands = {DisarmCommand().wireName()};
    // Set once the motor is armed and recording, so the disarm is the only command the bench
    // loses.
    app.bench().setFaults(faults);

    TaskProbe<void> lost(state.disarm());
    // Time enough for the disarm to be given up. The task must then fail with its own exception,
    // so that a caller cannot take silence for a motor that is down.
    app.run(8'000);
    QVERIFY(lost.failedWith<DisarmUnconfirmedException>());
    // The state shows what the bench reports: armed, and the session still recording.
    QVERIFY(app.firmware().motor().isArmed());
    QVERIFY(state.armed());
    QVERIFY(state.recording());
    QCOMPARE(warningsWith(state, QStringLiteral("did not confirm the disarm")).size(), 1);

    // Asked again, once the bench hears it, the motor goes down.
    app.bench().setFaults(BenchFaults());
    // A failed disarm must not block the next one. With default faults the bench hears it, and
    // this time the recording ends as well.
    TaskProbe<void> again(state.disarm());
    app.run(1'000);
    QVERIFY(again.succeeded());
    QVERIFY(!state.armed());
    QVERIFY(!app.firmware().motor().isArmed());
    QVERIFY(!state.recording());
}

QTEST_GUILESS_MAIN(TestBenchSafety)
#include "test_bench_safety.moc"

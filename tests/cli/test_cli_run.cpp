/*
 * Runs the command line in process against a simulated bench and checks what a user and a script
 * would see: exit code, printed text, files left in the reports folder and the state of the motor
 * and the link afterwards. A test describes the bench in a VirtualBenchConfig, hands it to a
 * CliOnVirtualBench, calls run with the arguments and reads code, out and err from the result.
 * Where a report is expected, its path is taken from the output and the file is read back as an
 * AnalysisRun. One CliOnVirtualBench can run several commands in turn, so a later one meets the
 * folder and preferences an earlier one left. The progress line's test is the exception: it calls
 * the formatter directly, with no bench.
 */
#include "cli/cli_app.h"
#include "cli/run_progress.h"
#include "cli_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "domain/json.h"
#include "protocol/analizer_status.h"
#include "sim/virtual_bench_peripheral.h"
#include "state/run_journal.h"
#include "support/poppler.h"
#include "support/report_file.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using corvane::testing::CliOnVirtualBench;
using corvane::testing::FaultyFileWriter;
using corvane::testing::flatText;
using corvane::testing::readReportFile;
using corvane::testing::SmallFileSystem;

// Lets a whole VirtualBenchConfig be a column of test data, as Qt Test stores and fetches column
// values by their meta type. The macro specialises a Qt template, so it has to stand at global
// scope with the full type name, outside the namespace below.
Q_DECLARE_METATYPE(corvane::VirtualBenchConfig)

namespace {

// The path after "Report: " in the output, if any.
QString reportPathIn(const QString& out)
{
    // MultilineOption makes ^ and $ match at each line, so the path is found in the middle of the
    // output. The dot stops at the line's end, so "Report: /tmp/a.json" followed by more lines
    // gives just "/tmp/a.json".
    static const QRegularExpression line(QStringLiteral("^Report: (.+)$"),
                                         QRegularExpression::MultilineOption);
    // With no match, captured(1) is a null string, so a caller that needs the path has to check it
    // or the file read from it.
    return line.match(out).captured(1);
}

// The sensible profile with its limits raised, so that a sweep to full length is not cut short:
// with maxCurrent at 8 the same sweep ends with code 3 instead of 0. The name is left as it was,
// so a test that wants two profiles on one bench has to rename one.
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

// Puts one profile on the bench and makes it the active one by its name; everything else stays at
// the defaults. The two have to agree, as a bench without an active profile refuses the run with
// code 4.
VirtualBenchConfig benchWith(const MotorProfile& profile)
{
    VirtualBenchConfig config;
    config.profiles = {profile};
    config.activeProfile = profile.name;
    return config;
}

// A short sweep: five points of a second each.
QStringList shortSweep()
{
    // Five points at dwellTime=1 make the 5.0 s that the progress lines count towards. --arm is
    // part of the list because without it the run command only prints its plan. The list is
    // returned by value, so callers append further options with << without touching anyone else's.
    return {QStringLiteral("run"),     QStringLiteral("sweep"), QStringLiteral("--set"),
            QStringLiteral("step=25"), QStringLiteral("--set"), QStringLiteral("dwellTime=1"),
            QStringLiteral("--arm")};
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them in the order declared. A
// slot ending in _data is not a test: it fills the table for the slot of the same name without the
// ending, so the two have to be renamed together. The class has no fields, so tests share no
// bench, folder or preferences through it.
class TestCliRun : public QObject {
    Q_OBJECT

private slots:
    void sweepRunsToItsEndAndKeepsItsReport();
    void conditionsGoWithThisRunAlone();
    void aReportThatIsNotSavedExitsOneWithTheCause_data();
    void aReportThatIsNotSavedExitsOneWithTheCause();
    void aReadOnlyFolderIsSaidAtOnceAndAtTheEnd();
    void exitCodeTellsHowTheRunEnded_data();
    void exitCodeTellsHowTheRunEnded();
    void badSettingIsRefusedBeforeAnything_data();
    void badSettingIsRefusedBeforeAnything();
    void withoutArmNothingIsConnected();
    void profileIsSelectedByName();
    void unknownProfileIsBadUsageAndNothingSpins();
    void severalBenchesAreBadUsage();
    void interruptStopsDisarmsAndKeepsThePartialRun();
    void jsonEndOfRun();
    void logFollowsTheSession();
    void aCutIsLoggedKeptAndShown();
    void progressLine();
    void scanListsBenchesThenOtherDevices();
};

// The plain good case, checked from four sides: the exit code, the text, the bench itself and the
// report read back from the disk.
void TestCliRun::sweepRunsToItsEndAndKeepsItsReport()
{
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    const auto result = cli.run(shortSweep() << QStringLiteral("--name") << QStringLiteral("M7"));
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QVERIFY(result.out.contains(QStringLiteral("The program ran to its end.")));
    QVERIFY(result.out.contains(QStringLiteral("Disarmed.")));
    // Asks the simulated firmware rather than the output, so a "Disarmed." printed over a motor
    // still armed would fail here.
    QVERIFY(!cli.bench().firmware().motor().isArmed());
    QVERIFY(!cli.bench().isConnected());

    const QString path = reportPathIn(result.out);
    // Both sides are made absolute, so the comparison is of the same folder however either path
    // was written.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(cli.folder()).absoluteFilePath());
    const std::optional<AnalysisRun> stored = readReportFile(path);
    QVERIFY(stored);
    QVERIFY(stored->completed());
    QCOMPARE(stored->mode(), AnalyzeMode::sweep);
    QCOMPARE(stored->name(), QStringLiteral("M7"));
    // The setting was typed as the text "step=25" and has to come back from the file as a number.
    QCOMPARE(stored->params().value(QStringLiteral("step")), WireNumber(25.0));
    // Five points of a second, 20 samples a second.
    QVERIFY(stored->samples().count() >= 95);
    // Plain progress lines, as the output is no terminal.
    QVERIFY(result.out.contains(QStringLiteral(" of 5.0 s")));
    // The journal is gone once the report is saved. When saving fails it stays, as the test for
    // unsaved reports checks.
    QVERIFY(cli.files(QStringLiteral("*.jsonl")).isEmpty());
}

// A script's conditions are its own: the window's remembered ones neither leak into a run
// given none nor are overwritten by one given some.
void TestCliRun::conditionsGoWithThisRunAlone()
{
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    // Chosen to differ from the given conditions in both directions: the temperature is another
    // one, and humidity is remembered but not given. A leak would show as 50 % humidity in the
    // stored run, an overwrite as a changed text in the preferences.
    const QString remembered = QStringLiteral(R"({"airTempC":24.0,"humidityPercent":50.0})");
    cli.preferences().setValue(QStringLiteral("testConditions"), remembered);

    // One option takes its value as the next argument and the other after an equals sign, so both
    // spellings are covered.
    const QStringList given{QStringLiteral("--air-temp"), QStringLiteral("18"),
                            QStringLiteral("--pressure=995.5")};
    // There is no --arm here, so this only prints the plan, which has to show the conditions
    // already.
    const auto dry = cli.run(QStringList{QStringLiteral("run"), QStringLiteral("sweep")} << given);
    QCOMPARE(dry.code, 0);
    QVERIFY2(
        dry.out.contains(QStringLiteral("\nAir temperature: 18.0 °C\nAir pressure: 995.5 hPa\n")),
        qPrintable(dry.out));

    const auto result = cli.run(shortSweep() << given);
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const std::optional<AnalysisRun> stored = readReportFile(reportPathIn(result.out));
    QVERIFY(stored);
    // Temperature and pressure come from the arguments. The two empty places show that the
    // remembered humidity was not used to fill a gap.
    QCOMPARE(stored->conditions(),
             std::optional(TestConditions{18.0, 995.5, std::nullopt, std::nullopt}));
    // Compared as the raw text, so even the same values written back in another form would fail.
    QCOMPARE(cli.preferences().value(QStringLiteral("testConditions")), std::optional(remembered));

    // A run given no conditions, after one that had some and with the remembered ones still in the
    // preferences: it must pick up neither.
    const auto bare = cli.run(shortSweep());
    QVERIFY2(bare.code == 0, qPrintable(bare.err));
    const std::optional<AnalysisRun> plain = readReportFile(reportPathIn(bare.out));
    QVERIFY(plain);
    QCOMPARE(plain->conditions(), std::nullopt);
}

void TestCliRun::aReportThatIsNotSavedExitsOneWithTheCause_data()
{
    // The fault travels as an int and the test casts it back, which spares the enum a meta type
    // declaration.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("cause");
    // The cause as a pattern.
    QTest::newRow("refused") << int(FaultyFileWriter::Fault::refuse)
                             << QStringLiteral("No space left on device");
    // The byte counts depend on the size of the report, hence a pattern and not a fixed text.
    QTest::newRow("torn") << int(FaultyFileWriter::Fault::tear)
                          << QStringLiteral("only \\d+ of its \\d+ bytes reached the disk");
}

// Follows one run from the failed save to its recovery: the sweep ends well but its report cannot
// be written, the journal is read directly to see what it holds, then the fault is lifted and the
// next command has to turn the journal into a report. The order matters, since that command
// removes the journal.
void TestCliRun::aReportThatIsNotSavedExitsOneWithTheCause()
{
    QFETCH(int, fault);
    QFETCH(QString, cause);
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    // Set before the run so that it is in force when the report is saved. The journal is expected
    // to come through regardless, with nearly all samples in it.
    cli.writer().setFault(FaultyFileWriter::Fault(fault));
    const auto result = cli.run(shortSweep());
    // Code 1 although the program itself finished: a script must not take a run without a report
    // for a success.
    QCOMPARE(result.code, 1);
    QVERIFY(result.out.contains(QStringLiteral("The program ran to its end.")));
    QVERIFY(!result.out.contains(QStringLiteral("Report: ")));
    QVERIFY(!result.err.contains(QStringLiteral("reports folder")));
    const QStringList journals = cli.files(QStringLiteral("*.jsonl"));
    QCOMPARE(journals.size(), 1);
    const QString journal = QDir(cli.folder()).filePath(journals.front());
    // The fixed parts are escaped because the sentence and the journal's path contain dots and
    // perhaps other special characters. Only the cause goes in as it is, so the data rows have to
    // write it as a regular expression.
    const QRegularExpression said(
        QRegularExpression::escape(QStringLiteral("corvane: The report was not saved: ")) + cause +
        QRegularExpression::escape(QStringLiteral(". Its samples are kept in the journal %1, to "
                                                  "be recovered at the next start.\n")
                                       .arg(journal)));
    QVERIFY2(said.match(result.err).hasMatch(), qPrintable(result.err));
    // Read before the next command runs, and kept in a variable, to have a sample count to compare
    // the recovered report with.
    const JournalRecovery kept = RunJournal::recover(journal, QDateTime::currentDateTime());
    QVERIFY(kept.run);
    QVERIFY(kept.run->samples().count() >= 95);

    // The next command that reads the folder recovers the run.
    cli.writer().setFault(FaultyFileWriter::Fault::none);
    // Listing the reports is enough to start the recovery; no separate command is given.
    // Afterwards the journal has gone and exactly one report stands in its place.
    QVERIFY(cli.run({QStringLiteral("reports")}).code == 0);
    QVERIFY(cli.files(QStringLiteral("*.jsonl")).isEmpty());
    const QStringList reports = cli.files(QStringLiteral("*.json"));
    QCOMPARE(reports.size(), 1);
    const std::optional<AnalysisRun> recovered =
        readReportFile(QDir(cli.folder()).filePath(reports.front()));
    QVERIFY(recovered);
    // Equal counts show that the recovery dropped no sample which the journal still held.
    QCOMPARE(recovered->samples().count(), kept.run->samples().count());
}

// The harder case of a run that cannot be saved: here the folder takes no journal either, so there
// is nothing to recover. The user has to be told while the run goes on, and again when it is over.
void TestCliRun::aReadOnlyFolderIsSaidAtOnceAndAtTheEnd()
{
    SmallFileSystem disk;
    // The test needs a real file system of its own to make read-only. Where none can be mounted it
    // is skipped with the cause, not failed.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    QVERIFY(disk.setReadOnly(true));
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    const auto result = cli.run(shortSweep() << QStringLiteral("--reports") << disk.path());
    // Made writable again before the results are checked: a failing check leaves the function at
    // once and would otherwise leave the file system read-only.
    QVERIFY(disk.setReadOnly(false));
    QCOMPARE(result.code, 1);
    const qsizetype atOnce = result.err.indexOf(
        QStringLiteral("corvane: Samples are not reaching the disk: Read-only file system. They "
                       "are kept in memory and written as soon as the disk takes them again."));
    QVERIFY2(atOnce >= 0, qPrintable(result.err));
    const qsizetype atTheEnd = result.err.indexOf(
        QStringLiteral("corvane: The report was not saved: Read-only file system. No journal "
                       "holds all of its samples, so this run is lost."));
    // indexOf gives -1 for a text that is not there, so this one comparison covers both that the
    // last message exists and that it comes after the first.
    QVERIFY2(atTheEnd > atOnce, qPrintable(result.err));
}

// A table of endings. Code 0 stands for a finished program, 3 for a limit, 4 for a bench that
// refused, failed or did not confirm, and 5 for no bench or a lost link. The values of a row have
// to follow the order of the columns. "completed" is read only where a report is kept, so in the
// other rows its value has no effect.
void TestCliRun::exitCodeTellsHowTheRunEnded_data()
{
    QTest::addColumn<VirtualBenchConfig>("config");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("reportKept");
    QTest::addColumn<bool>("completed");
    // "Disarmed." is said only of a motor that was armed and is no longer.
    QTest::addColumn<bool>("saysDisarmed");

    // The expected text can be a plain literal: Qt Test turns it into a QString for a QString
    // column.
    QTest::newRow("ran to its end") << benchWith(roomyProfile()) << shortSweep() << 0
                                    << "The program ran to its end." << true << true << true;

    // Only the current limit is low. The report is still kept, but as a run that did not complete.
    MotorProfile lowCurrent = VirtualBenchConfig::sensibleProfile();
    lowCurrent.maxCurrent = 8;
    QTest::newRow("the bench's own limit")
        << benchWith(lowCurrent) << shortSweep() << 3 << "Stopped: Current went past the limit"
        << true << false << true;

    // Without status words in the samples the bench's cut is not seen first: the runner's
    // own check stops the program.
    VirtualBenchConfig hot = benchWith(roomyProfile());
    hot.samplesCarryStatusWords = false;
    // The other limits stay high, so the ESC temperature is the one that ends the run.
    hot.profiles.front().maxEscTemp = 30;
    QTest::newRow("the runner's limit")
        << hot
        << QStringList{QStringLiteral("run"), QStringLiteral("thermal"), QStringLiteral("--arm")}
        << 3 << "Stopped: ESC temp went past the limit" << true << false << true;

    // A long program on a flight pack: the low-voltage cut ends it as a limit does.
    VirtualBenchConfig flightPack = benchWith(roomyProfile());
    // The pack has to run low well before the 600 s are over, which is why it is small and the
    // throttle is held at 70; a run that reached its end would give code 0.
    flightPack.faults.dischargingPackMah = 1000;
    QTest::newRow("the pack runs low")
        << flightPack << QStringList{QStringLiteral("run"),   QStringLiteral("endurance"),
                                     QStringLiteral("--set"), QStringLiteral("throttle=70"),
                                     QStringLiteral("--set"), QStringLiteral("duration=600"),
                                     QStringLiteral("--arm")}
        << 3 << "Stopped: the pack stayed below the low-voltage cut (limit 19.80 V" << true << false
        << true;

    // Refused at arming: no sample is taken, so there is no report, and a motor that was not armed
    // is not said to be disarmed.
    VirtualBenchConfig sensorFault;
    sensorFault.faults.startupSensorErrors = AnalizerStatus::Hx711Error;
    QTest::newRow("the bench refuses to arm")
        << sensorFault << shortSweep() << 4 << "The bench refused: Sensor error" << false << false
        << false;

    VirtualBenchConfig noProfile;
    noProfile.activeProfile.clear();
    QTest::newRow("no active profile")
        << noProfile << shortSweep() << 4 << "The bench refused: No active profile" << false
        << false << false;

    // Unlike a refusal to arm, this comes after the motor is armed. Samples exist by then, so a
    // report is kept, and the motor has to be disarmed.
    VirtualBenchConfig lockedThrottle = benchWith(roomyProfile());
    lockedThrottle.faults.refusedCommands.insert(QStringLiteral("set_throttle"),
                                                 QStringLiteral("Throttle locked"));
    QTest::newRow("the bench refuses the throttle")
        << lockedThrottle << shortSweep() << 4 << "Stopped: bench refused throttle" << true << false
        << true;

    // The sweep itself completes and its report says so, yet the exit code is 4: a disarm that was
    // refused outweighs a finished program.
    VirtualBenchConfig lockedDisarm = benchWith(roomyProfile());
    lockedDisarm.faults.refusedCommands.insert(QStringLiteral("disarm"),
                                               QStringLiteral("Disarm locked"));
    QTest::newRow("the bench refuses to disarm")
        << lockedDisarm << shortSweep() << 4 << "The bench refused: Disarm locked" << true << true
        << false;

    VirtualBenchConfig failing = benchWith(roomyProfile());
    // With 1, each reading fails. The motor is armed and disarmed as usual, but with no samples
    // there is nothing to write a report from.
    failing.faults.failedReadingEvery = 1;
    QTest::newRow("every reading fails")
        << failing << shortSweep() << 4
        << "Nothing was measured: no reading of the bench came through." << false << false << true;

    // A sensor gives out mid-run: the state stops the program, the motor goes down, and the
    // samples are kept with the fault as why.
    VirtualBenchConfig sensorGivesOut = benchWith(roomyProfile());
    // 2.5 s after arming falls in the middle of the 5 s sweep, so there are samples to keep and
    // still part of the program left to stop.
    sensorGivesOut.faults.sensorFailsAfterArmMs = 2'500;
    QTest::newRow("a fault mid-run") << sensorGivesOut << shortSweep() << 4
                                     << "The bench reports a fault." << true << false << true;

    // The armed bit comes only with the next sample, after the answer or before it.
    VirtualBenchConfig wordless = benchWith(roomyProfile());
    wordless.answersCarryStatusWords = false;
    QTest::newRow("an arm answer without words, then the sample")
        << wordless << shortSweep() << 0 << "The program ran to its end." << true << true << true;
    VirtualBenchConfig wordlessLate = wordless;
    // At 20 samples a second one comes every 50 ms, so about five of them arrive before an answer
    // that is 250 ms late. The copy from the row above keeps the answers without status words.
    wordlessLate.faults.lateAnswerMs = 250;
    QTest::newRow("the sample, then an arm answer without words")
        << wordlessLate << shortSweep() << 0 << "The program ran to its end." << true << true
        << true;

    // The bench loses the disarm: never said to be disarmed.
    VirtualBenchConfig lostDisarm = benchWith(roomyProfile());
    // Dropped, not refused: no answer comes at all, so the message speaks of a missing
    // confirmation and not of a refusal.
    lostDisarm.faults.droppedCommands = {QStringLiteral("disarm")};
    QTest::newRow("the bench loses the disarm")
        << lostDisarm << shortSweep() << 4 << "The bench did not confirm the disarm" << true << true
        << false;

    VirtualBenchConfig dropping = benchWith(roomyProfile());
    // 4 s is less than the sweep's 5, so the link goes while the program runs. The samples
    // received until then are kept, but over a lost link no disarm can be confirmed, so none is
    // claimed.
    dropping.faults.dropLinkAfterMs = 4'000;
    QTest::newRow("the link drops") << dropping << shortSweep() << 5
                                    << "The link to the bench was lost." << true << false << false;

    // The parentheses keep the extra arguments in the list; without them each << would add another
    // column to the row.
    QTest::newRow("no such bench")
        << VirtualBenchConfig()
        << (shortSweep() << QStringLiteral("--bench") << QStringLiteral("Bench #9")) << 5
        << "No bench \"Bench #9\" is on the air. Benches seen: Corvane Bench #1" << false << false
        << false;
}

// Runs one row and checks it in the same steps for all endings. The arguments and the config come
// whole from the row, so a new ending needs only a new row.
void TestCliRun::exitCodeTellsHowTheRunEnded()
{
    QFETCH(VirtualBenchConfig, config);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, says);
    QFETCH(bool, reportKept);
    QFETCH(bool, completed);
    QFETCH(bool, saysDisarmed);

    CliOnVirtualBench cli(config);
    const auto result = cli.run(arguments);
    QVERIFY2(result.code == code, qPrintable(result.out + result.err));
    // Some endings are told on the standard output and others on the error output, so the two are
    // searched together. "Disarmed." below is looked for on the standard output alone.
    QVERIFY2((result.out + result.err).contains(says), qPrintable(result.out + result.err));
    QCOMPARE(result.out.contains(QStringLiteral("Disarmed.")), saysDisarmed);
    // Whatever the end, the motor is not left armed.
    QVERIFY(!cli.bench().firmware().motor().isArmed());
    // The pattern has to match the whole name, so a journal left behind as .jsonl is not counted
    // as a report.
    QCOMPARE(cli.files(QStringLiteral("*.json")).size(), reportKept ? 1 : 0);
    if (reportKept) {
        const std::optional<AnalysisRun> stored = readReportFile(reportPathIn(result.out));
        QVERIFY(stored);
        QCOMPARE(stored->completed(), completed);
        QVERIFY(stored->samples().count() > 0);
    } else {
        QVERIFY(!result.out.contains(QStringLiteral("Report: ")));
    }
}

// One row for each kind of bad setting. 101 is just past the allowed 100; "throttle" is a setting
// of endurance but not of sweep; minThrottle=100 is within its own range and is wrong only next to
// the maximum, so it takes a check across settings to refuse it.
void TestCliRun::badSettingIsRefusedBeforeAnything_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "step=abc"
                                  << "Step (step=abc): Not a number";
    QTest::newRow("out of range") << "maxThrottle=101"
                                  << "Allowed 0 – 100";
    QTest::newRow("unknown key") << "throttle=50"
                                 << "\"throttle\" is no setting of sweep";
    QTest::newRow("across keys") << "minThrottle=100"
                                 << "Min throttle must be below max throttle.";
}

void TestCliRun::badSettingIsRefusedBeforeAnything()
{
    QFETCH(QString, setting);
    QFETCH(QString, message);

    CliOnVirtualBench cli;
    // A folder that does not exist yet, so that even creating it would be noticed at the end of
    // the test.
    const QString folder = QDir(cli.folder()).filePath(QStringLiteral("fresh"));
    const auto result =
        cli.run({QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--set"), setting,
                 QStringLiteral("--arm"), QStringLiteral("--reports"), folder});
    QCOMPARE(result.code, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.err.contains(QStringLiteral("Usage: corvane run PROGRAM")));
    // A single line break in all: the message and the usage share one line.
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY(result.out.isEmpty());
    // Counts attempts instead of asking whether the bench is connected, which would miss a link
    // opened and closed again.
    QCOMPARE(cli.bench().connectAttempts(), 0);
    QVERIFY(!QFileInfo::exists(folder));
}

// Without --arm the command is a rehearsal: it prints what it would do and ends with 0, touching
// neither the bench nor the folder.
void TestCliRun::withoutArmNothingIsConnected()
{
    CliOnVirtualBench cli;
    // The profile name is only repeated in the plan. With no connection there is no bench to ask
    // whether it has such a profile.
    const auto result =
        cli.run({QStringLiteral("run"), QStringLiteral("endurance"), QStringLiteral("--set"),
                 QStringLiteral("duration=90"), QStringLiteral("--profile"), QStringLiteral("P")});
    QCOMPARE(result.code, 0);
    QVERIFY2(result.out.contains(QStringLiteral("Would run Endurance on the only bench on the air "
                                                "with P.")),
             qPrintable(result.out));
    QVERIFY(result.out.contains(QStringLiteral("duration=90")));
    QVERIFY(result.out.contains(QStringLiteral("Add --arm")));
    QCOMPARE(cli.bench().connectAttempts(), 0);
    QVERIFY(cli.files(QStringLiteral("*")).isEmpty());
}

void TestCliRun::profileIsSelectedByName()
{
    MotorProfile second = roomyProfile();
    second.name = QStringLiteral("Second");
    // The first profile stays the active one and the second differs from it in name alone, so the
    // name in the stored report shows that --profile made the switch.
    VirtualBenchConfig config = benchWith(roomyProfile());
    config.profiles.append(second);
    CliOnVirtualBench cli(config);
    const auto result =
        cli.run(shortSweep() << QStringLiteral("--profile") << QStringLiteral("Second"));
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const std::optional<AnalysisRun> stored = readReportFile(reportPathIn(result.out));
    QVERIFY(stored && stored->profile());
    QCOMPARE(stored->profile()->name, QStringLiteral("Second"));
}

void TestCliRun::unknownProfileIsBadUsageAndNothingSpins()
{
    CliOnVirtualBench cli;
    // Gathered over the whole run through the callback. A look at the motor at the end would miss
    // one that was armed for a while and then put down.
    bool everArmed = false;
    const auto result =
        cli.run(shortSweep() << QStringLiteral("--profile") << QStringLiteral("Nope"),
                [&](cli::CliApp&, VirtualBenchPeripheral& bench) {
                    everArmed = everArmed || bench.firmware().motor().isArmed();
                    return true;
                });
    // Bad usage, like a bad setting, but found later: the profiles are the bench's own, so the
    // message can list them only after asking it. That is why the link is checked to be closed
    // again.
    QCOMPARE(result.code, 2);
    QVERIFY2(
        result.err.contains(QStringLiteral("The bench has no profile \"Nope\". Its profiles: ") +
                            VirtualBenchConfig::sensibleProfile().name),
        qPrintable(result.err));
    QVERIFY(!everArmed);
    QVERIFY(!cli.bench().isConnected());
}

void TestCliRun::severalBenchesAreBadUsage()
{
    CliOnVirtualBench cli;
    VirtualBenchConfig second;
    second.address = QStringLiteral("C0:72:A6:00:00:02");
    second.deviceNumber = 2;
    // The second bench shares the first one's clock, so both live in the same simulated time. Its
    // address and number differ from the defaults, which the first bench has.
    cli.radio().addPeripheral(std::make_shared<VirtualBenchPeripheral>(cli.clock(), second));

    const auto result = cli.run(shortSweep());
    QCOMPARE(result.code, 2);
    QVERIFY2(result.err.contains(QStringLiteral("Several benches are on the air: ")),
             qPrintable(result.err));
    QVERIFY(result.err.contains(QStringLiteral("Corvane Bench #2 (C0:72:A6:00:00:02)")));
    QCOMPARE(cli.bench().connectAttempts(), 0);

    // Named, the second one runs.
    const auto named =
        cli.run(shortSweep() << QStringLiteral("--bench") << QStringLiteral("c0:72:a6:00:00:02"));
    // The second bench has the default config, without the raised limits, so the sweep may end at
    // a limit. Either code shows that it ran on the bench that was named.
    QVERIFY2(named.code == 0 || named.code == 3, qPrintable(named.err));
    QVERIFY(named.out.contains(QStringLiteral("Connecting to Corvane Bench #2")));
}

void TestCliRun::interruptStopsDisarmsAndKeepsThePartialRun()
{
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    int armedTicks = 0;
    const auto result =
        cli.run({QStringLiteral("run"), QStringLiteral("endurance"), QStringLiteral("--arm")},
                [&](cli::CliApp& app, VirtualBenchPeripheral& bench) {
                    // Ticks count only while the motor is armed, so the time taken to connect does
                    // not matter. The counter passes 50 once, so the interrupt is sent once; 50
                    // ticks are about five seconds, or 100 ms a tick.
                    if (bench.firmware().motor().isArmed() && ++armedTicks == 50)
                        app.interrupt();
                    return armedTicks < 50;
                });
    // 128 plus 2, the number of SIGINT: what shells report for a program ended by Ctrl+C.
    QCOMPARE(result.code, 130);
    QVERIFY(result.out.contains(QStringLiteral("Stopping: the program ends")));
    QVERIFY(result.out.contains(QStringLiteral("Disarmed.")));
    QVERIFY(!cli.bench().firmware().motor().isArmed());
    const std::optional<AnalysisRun> stored = readReportFile(reportPathIn(result.out));
    QVERIFY(stored);
    QVERIFY(!stored->completed());
    // About five seconds of samples, not the hour the plan asked for.
    QVERIFY(stored->samples().count() > 50);
    QVERIFY(stored->duration() < 10);
}

void TestCliRun::jsonEndOfRun()
{
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    const auto result = cli.run(shortSweep() << QStringLiteral("--json"));
    QVERIFY2(result.code == 0, qPrintable(result.err));
    // Progress and messages go to stderr: stdout is one JSON object.
    const Json end = Json::parse(result.out.toStdString());
    QVERIFY(end["outcome"] == "finished");
    QVERIFY(end["exitCode"] == 0);
    QVERIFY(end["program"] == "sweep");
    QVERIFY(end["settings"]["step"] == 25.0);
    QVERIFY(readReportFile(toQString(end["report"].get<std::string>())));
    // No --pdf was given, so there is no path to name.
    QVERIFY(end["pdf"].is_null());
    QVERIFY(end["figures"].is_object() || end["figures"].is_array());
    QVERIFY(result.err.contains(QStringLiteral("The program ran to its end.")));
}

void TestCliRun::logFollowsTheSession()
{
    CliOnVirtualBench cli(benchWith(roomyProfile()));
    const auto result = cli.run(shortSweep() << QStringLiteral("--log"));
    QCOMPARE(result.code, 0);
    // The quotes around the command keep this from matching "disarm". Anything may stand between
    // TX and the command, so the order of the message's other fields is free.
    static const QRegularExpression armSent(
        QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d TX .*"cmd":"arm")"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression disarmSent(
        QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d TX .*"cmd":"disarm")"),
        QRegularExpression::MultilineOption);
    // On a failure only the start of the log is printed, where the arm command is to be expected.
    QVERIFY2(result.err.contains(armSent), qPrintable(result.err.left(2000)));
    QVERIFY(result.err.contains(disarmSent));
}

// Follows one cut at the bench's 8 A limit through the places that tell of it: the session log,
// the report shown as JSON and as text, and the PDF. They have to agree on the limit and its
// value, while the last reading varies and is matched as a pattern or a bound.
void TestCliRun::aCutIsLoggedKeptAndShown()
{
    MotorProfile lowCurrent = VirtualBenchConfig::sensibleProfile();
    lowCurrent.maxCurrent = 8;
    CliOnVirtualBench cli(benchWith(lowCurrent));
    const auto ran = cli.run(shortSweep() << QStringLiteral("--log") << QStringLiteral("--pdf"));
    QCOMPARE(ran.code, 3);
    // The session log names the limit, its value and the last reading.
    static const QRegularExpression logged(
        QStringLiteral(R"(WARN The bench put the motor down at its own limit: Current limit )"
                       R"(8\.00 A, last reading \d+\.\d\d A, \d+\.\d s into the run\.)"));
    QVERIFY2(ran.err.contains(logged), qPrintable(ran.err.right(3000)));
    // The report's file name without its last ending is what show takes to find the run again.
    const QString base = QFileInfo(reportPathIn(ran.out)).completeBaseName();
    QVERIFY(!base.isEmpty());

    const auto json = cli.run({QStringLiteral("show"), base, QStringLiteral("--json")});
    QCOMPARE(json.code, 0);
    const Json details = Json::parse(json.out.toStdString());
    QVERIFY(details["endReason"] == "bench_limit_cut");
    QVERIFY(details["endLimit"]["limit"] == "current");
    QVERIFY(details["endLimit"]["value"] == 8.0);
    QVERIFY(details["endLimit"]["reading"].get<double>() > 8.0);
    QVERIFY(details["endLimit"]["atSeconds"].get<double>() > 0);
    // Only the start is compared, as the text goes on with the reading, which is not fixed.
    QVERIFY(toQString(details["endText"].get<std::string>())
                .startsWith(QStringLiteral("Stopped: Current went past the limit set for this "
                                           "device and the bench put the motor down itself "
                                           "(limit 8.00 A, last reading ")));

    const auto text = cli.run({QStringLiteral("show"), base});
    QCOMPARE(text.code, 0);
    static const QRegularExpression row(
        QStringLiteral(R"(^Why it stopped +Stopped: Current went past the limit)"),
        QRegularExpression::MultilineOption);
    QVERIFY2(text.out.contains(row), qPrintable(text.out));

    // The PDF written at the end of the run says it too.
    static const QRegularExpression pdfLine(QStringLiteral("^PDF: (.+)$"),
                                            QRegularExpression::MultilineOption);
    const QString pdf = pdfLine.match(ran.out).captured(1);
    QVERIFY2(!pdf.isEmpty(), qPrintable(ran.out));
    // The "-" makes pdftotext write to its standard output, from where the text ends up in
    // pdfText.
    POPPLER(pdfText, QStringLiteral("pdftotext"), pdf, QStringLiteral("-"));
    QVERIFY2(flatText(pdfText).contains(QStringLiteral(
                 "Stopped: Current went past the limit set for this device and the bench put "
                 "the motor down itself (limit 8.00 A, last reading ")),
             qPrintable(flatText(pdfText).left(800)));
}

// Checks the formatter alone, with made-up values. 30 s of 60 is 50 %, which fills 12 of the bar's
// 24 places, and 60 s is written as "1 m 00 s".
void TestCliRun::progressLine()
{
    cli::ProgressSnapshot snapshot;
    snapshot.elapsedSeconds = 30;
    snapshot.expectedSeconds = 60;
    snapshot.latest = TelemetrySample{
        30, TelemetryData{.voltage = 23.84, .current = 12.5, .rpm = 18400, .thrust = 612.3}, 45};
    snapshot.limitCode = LimitCode::current;
    const QString line = cli::progressLine(S::english(), snapshot, true);
    QVERIFY2(line.startsWith(QStringLiteral("[############------------]   50%  30 s of 1 m 00 s")),
             qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("18400 rpm")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("23.84 V")));
    QVERIFY(line.endsWith(QStringLiteral("! Current past its limit")));
    // With false as the last argument the bar is left out, and with it the opening bracket.
    QVERIFY(!cli::progressLine(S::english(), snapshot, false).contains(u'['));

    const QString russian = cli::progressLine(S::russian(), snapshot, false);
    QVERIFY2(russian.contains(QStringLiteral(" из ")), qPrintable(russian));
    QVERIFY2(line.contains(QStringLiteral("612.3 g")), qPrintable(line));
    const QString newtons =
        cli::progressLine(S::english(), snapshot, false, {.thrust = ThrustUnit::newton});
    // 612.3 g is 0.6123 kg; times 9.80665 that is 6.0046, shown as 6.005 N.
    QVERIFY2(newtons.contains(QStringLiteral("6.005 N")), qPrintable(newtons));
}

void TestCliRun::scanListsBenchesThenOtherDevices()
{
    CliOnVirtualBench cli;
    const auto text =
        cli.run({QStringLiteral("scan"), QStringLiteral("--seconds"), QStringLiteral("2")});
    QCOMPARE(text.code, 0);
    // Without the multiline option ^ and $ hold for the whole output, so nothing may come before
    // the benches or after the two other devices.
    static const QRegularExpression layout(
        QStringLiteral("^Benches:\n  Corvane Bench #1 +C0:72:A6:00:00:01 +-?\\d+ dBm\n"
                       "Other devices:\n(  .+ dBm\n){2}$"));
    QVERIFY2(text.out.contains(layout), qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("HRM Strap 4471")));
    QVERIFY(text.out.contains(QStringLiteral("(no name)")));
    QCOMPARE(cli.bench().connectAttempts(), 0);

    const auto json = cli.run({QStringLiteral("scan"), QStringLiteral("--seconds"),
                               QStringLiteral("2"), QStringLiteral("--json")});
    QCOMPARE(json.code, 0);
    const Json seen = Json::parse(json.out.toStdString());
    // One bench and two other devices, in the same order as in the text.
    QVERIFY(seen.is_array() && seen.size() == 3);
    QVERIFY(seen[0]["bench"] == true);
    QVERIFY(seen[0]["name"] == "Corvane Bench #1");
    QVERIFY(seen[0]["rssi"].is_number_integer());
    QVERIFY(seen[1]["bench"] == false);
    // The device shown as "(no name)" in the text has a null name here, so a script need not know
    // the wording.
    QVERIFY(seen[2]["name"].is_null());
}

// Supplies main, which creates the application object and runs the class's tests. The .moc file
// has to be included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestCliRun)
#include "test_cli_run.moc"

/*
 * Starts the program as a child process and checks what its caller sees: exit codes, the two
 * output streams, the reaction to a termination signal and the files left behind. Each test starts
 * a CorvaneProcess, waits for it with finish, and only then reads the exit code. Refused command
 * lines must exit with 2 and print nothing on the output stream. The last test instead stops a run
 * midway and reads back the report it saved.
 */
#include "corvane_process.h"
#include "domain/analysis_run.h"
#include "support/report_file.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using corvane::testing::CorvaneProcess;

namespace {

// Gives nothing unless the folder holds exactly one .json file. A missing folder lists as empty,
// so it gives nothing too, and a second report is not silently passed over.
std::optional<AnalysisRun> onlyReportIn(const QString& folder)
{
    const QStringList reports = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    if (reports.size() != 1)
        return std::nullopt;
    return corvane::testing::readReportFile(QDir(folder).filePath(reports.constFirst()));
}

} // namespace

class TestCliProcess : public QObject {
    Q_OBJECT

private slots:
    void helpExplainsEveryCommand();
    void badUsageIsOneLineAndExitTwo();
    void aSeventhRunToCompareIsRefused();
    void kvRunWithoutNoPropellerIsRefused();
    void sigtermStopsTheRunDisarmsAndKeepsThePartialReport();
};

void TestCliProcess::helpExplainsEveryCommand()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("--help")});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 0);
    // The two spaces before and the one after pick out an entry of the command list: "  reports "
    // is not satisfied by the option --reports.
    for (const char* command : {"scan", "run", "reports", "show", "export", "compare", "archive"})
        QVERIFY2(corvane.output().contains(QStringLiteral("  %1 ").arg(QLatin1String(command))),
                 command);

    CorvaneProcess russian;
    russian.start({QStringLiteral("run"), QStringLiteral("--help"), QStringLiteral("--lang"),
                   QStringLiteral("ru")});
    russian.finish();
    QCOMPARE(russian.process().exitCode(), 0);
    QVERIFY2(russian.output().contains(QStringLiteral("Программы:")), qPrintable(russian.output()));
}

void TestCliProcess::badUsageIsOneLineAndExitTwo()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--virtual"),
                   QStringLiteral("--arm"), QStringLiteral("--set"), QStringLiteral("step=99"),
                   QStringLiteral("--reports"), corvane.reports()});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    // One newline in all means a single, finished line, with no usage text after it.
    QCOMPARE(corvane.errors().count(u'\n'), 1);
    QVERIFY2(corvane.errors().startsWith(QStringLiteral("corvane: Step (step=99): Allowed")),
             qPrintable(corvane.errors()));
    // The refusal has to come before the reports folder is created.
    QVERIFY(!QDir(corvane.reports()).exists());
}

void TestCliProcess::aSeventhRunToCompareIsRefused()
{
    CorvaneProcess corvane;
    QStringList arguments{QStringLiteral("compare")};
    // None of these reports exists. The message must still be about the count, and name r7, the
    // first one over the limit of six.
    for (const char* report : {"r1", "r2", "r3", "r4", "r5", "r6", "r7"})
        arguments << QLatin1String(report);
    corvane.start(arguments << QStringLiteral("--reports") << corvane.reports());
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    QVERIFY2(corvane.errors().contains(QStringLiteral("At most six runs")) &&
                 corvane.errors().contains(QStringLiteral("\"r7\"")),
             qPrintable(corvane.errors()));
}

void TestCliProcess::kvRunWithoutNoPropellerIsRefused()
{
    CorvaneProcess corvane;
    // --arm alone is not enough for a kv run; the error has to name the option that is lacking.
    corvane.start({QStringLiteral("run"), QStringLiteral("kv"), QStringLiteral("--virtual-time"),
                   QStringLiteral("--arm"), QStringLiteral("--reports"), corvane.reports()});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    QVERIFY2(corvane.errors().contains(QStringLiteral("without a propeller")) &&
                 corvane.errors().contains(QStringLiteral("--no-propeller")),
             qPrintable(corvane.errors()));
    // Refused before any bench was looked for: nothing ran, nothing was kept.
    QVERIFY(!QDir(corvane.reports()).exists());
}

void TestCliProcess::sigtermStopsTheRunDisarmsAndKeepsThePartialReport()
{
    CorvaneProcess corvane;
    // An hour is long enough to be stopped midway, and 3600 s is what the progress line shows as
    // "1 h 00 m".
    corvane.start({QStringLiteral("run"), QStringLiteral("endurance"), QStringLiteral("--set"),
                   QStringLiteral("duration=3600"), QStringLiteral("--virtual-time"),
                   QStringLiteral("--arm"), QStringLiteral("--log"), QStringLiteral("--reports"),
                   corvane.reports()});
    // The first plain progress line: "… s of 1 h 00 m  |  …".
    QVERIFY2(corvane.waitForLine(QRegularExpression(QStringLiteral(" of 1 h 00 m  \\|"))),
             qPrintable(corvane.output()));
    // Sends SIGTERM on Unix. Waiting for progress first means the run is under way, so there is
    // something to stop and keep.
    corvane.process().terminate();
    corvane.finish();

    // A process killed by an unhandled signal would be reported as CrashExit, so NormalExit shows
    // that the program caught the signal and ended by itself.
    QCOMPARE(corvane.process().exitStatus(), QProcess::NormalExit);
    // 130 is 128 + 2, the shell's customary code for an interrupt; it is expected for SIGTERM as
    // well.
    QCOMPARE(corvane.process().exitCode(), 130);
    QVERIFY(corvane.output().contains(QStringLiteral("Disarmed.")));
    // The disarm went to the bench, and the bench's status said disarmed.
    QVERIFY(corvane.errors().contains(QStringLiteral("\"cmd\":\"disarm\"")));
    const std::optional<AnalysisRun> kept = onlyReportIn(corvane.reports());
    QVERIFY(kept);
    // Together these describe a partial report: not marked completed, with samples in it, and
    // shorter than the 3600 s asked for.
    QVERIFY(!kept->completed());
    QVERIFY(kept->samples().count() > 0);
    QVERIFY(kept->duration() < 3600);
    // Once the report is saved, no .jsonl file may remain beside it.
    QVERIFY(QDir(corvane.reports()).entryList({QStringLiteral("*.jsonl")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliProcess)
#include "test_cli_process.moc"

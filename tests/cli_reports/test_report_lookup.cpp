/*
 * Runs ReportLookup::find against a folder of stored reports and loose files beside it, and checks
 * which report comes back or which error is raised. The two table-driven tests build a fresh
 * ReportFolder for each row and then swap the "{folder}" and "{outside}" marks for real paths,
 * which are known once the fixture exists. Refusals arrive as a ReportCommandException, whose exit
 * code separates a name that fits no single stored report (badUsage) from a path that cannot be
 * read as one (fileFailure).
 */
#include "cli/reports/report_command_exception.h"
#include "cli/reports/report_exit.h"
#include "cli/reports/report_lookup.h"
#include "platform/manual_clock.h"
#include "report_folder_fixture.h"
#include "support/fifo_probe.h"

#include <QTest>

using namespace corvane;
using namespace corvane::cli;
using namespace corvane::testreports;
using corvane::testing::FifoProbe;

class TestReportLookup : public QObject {
    Q_OBJECT

private slots:
    void findsAStoredReportOrAFile_data();
    void findsAStoredReportOrAFile();
    void refusesWhatItCannotFind_data();
    void refusesWhatItCannotFind();
    void anEmptyFolderSaysSo();
};

void TestReportLookup::findsAStoredReportOrAFile_data()
{
    QTest::addColumn<QString>("report"); // "{folder}" and "{outside}" stand for the two places
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<qint64>("startMicros");

    // "sweep-a" is also the start of "sweep-a-2": the exact name wins.
    QTest::newRow("exact base name") << "sweep-a"
                                     << "sweep-a" << baselineSweep().startMicros();
    // "sweep-a" does not begin with "sweep-a-", so the trailing dash leaves sweep-a-2 as the
    // single match.
    QTest::newRow("unique prefix") << "sweep-a-"
                                   << "sweep-a-2" << laterSweep().startMicros();
    QTest::newRow("short unique prefix") << "k"
                                         << "kv-1" << interruptedKv().startMicros();
    QTest::newRow("path in the folder") << "{folder}/sweep-a-2.json"
                                        << "sweep-a-2" << laterSweep().startMicros();
    QTest::newRow("path outside the folder") << "{outside}/mailed.json"
                                             << "mailed" << baselineSweep().startMicros();
}

void TestReportLookup::findsAStoredReportOrAFile()
{
    QFETCH(QString, report);
    QFETCH(QString, baseName);
    QFETCH(qint64, startMicros);
    ReportFolder folder;
    QVERIFY(folder.isReady());
    // This file holds the same run as the stored sweep-a, so the start time cannot tell the two
    // apart; the base name and the path do.
    QVERIFY(writeReport(folder.outside(QStringLiteral("mailed.json")), baselineSweep()));
    report.replace(QStringLiteral("{folder}"), folder.path());
    report.replace(QStringLiteral("{outside}"), folder.root());

    const ManualClock clock;
    const StoredReport found = ReportLookup(folder.path(), clock, S::english()).find(report);
    QCOMPARE(found.baseName, baseName);
    QCOMPARE(found.run.startMicros(), startMicros);
    QVERIFY(found.path.endsWith(QStringLiteral("/") + baseName + QStringLiteral(".json")));
}

void TestReportLookup::refusesWhatItCannotFind_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("named"); // what the error line must name

    // "sweep" begins two stored names and equals neither, so the error has to list both
    // candidates.
    QTest::newRow("ambiguous prefix")
        << "sweep" << ReportExit::badUsage << QStringList{"\"sweep\"", "sweep-a", "sweep-a-2"};
    // The second text is one string, so the stored names must appear in exactly this order with
    // these separators.
    QTest::newRow("unknown name") << "thermal" << ReportExit::badUsage
                                  << QStringList{"\"thermal\"", "sweep-a-2, kv-1, sweep-a"};
    QTest::newRow("a prefix is not a suffix")
        << "a-2" << ReportExit::badUsage << QStringList{"\"a-2\""};
    QTest::newRow("missing file") << "{outside}/gone.json" << ReportExit::fileFailure
                                  << QStringList{"gone.json"};
    QTest::newRow("file that is not a report")
        << "{outside}/notes.json" << ReportExit::fileFailure << QStringList{"notes.json"};
    QTest::newRow("file of the wrong shape")
        << "{outside}/array.json" << ReportExit::fileFailure << QStringList{"array.json"};
    QTest::newRow("named pipe") << "{outside}/pipe.json" << ReportExit::fileFailure
                                << QStringList{"pipe.json is a named pipe, not a file"};
    QTest::newRow("device") << "/dev/null" << ReportExit::fileFailure
                            << QStringList{"/dev/null is a device, not a file"};
    QTest::newRow("folder") << "{folder}" << ReportExit::fileFailure
                            << QStringList{"reports is a folder, not a file"};
    // A run that says it holds 25 million samples in 50 MB, as one-digit timestamps.
    QTest::newRow("file that would fill memory")
        << "{outside}/hostile.json" << ReportExit::fileFailure
        << QStringList{"hostile.json was refused: it holds far more than a run records"};
}

void TestReportLookup::refusesWhatItCannotFind()
{
    QFETCH(QString, report);
    QFETCH(int, exitCode);
    QFETCH(QStringList, named);
    ReportFolder folder;
    QVERIFY(folder.isReady());
    QVERIFY(writeBytes(folder.outside(QStringLiteral("notes.json")), "shopping list"));
    QVERIFY(writeBytes(folder.outside(QStringLiteral("array.json")), "[1, 2, 3]"));
    // Opening a FIFO for reading normally blocks until a writer comes, so the lookup has to
    // recognise the pipe without opening it. The probe records whether it was opened.
    const FifoProbe pipe(folder.outside(QStringLiteral("pipe.json")));
    QVERIFY(pipe.isReady());
    // The large file is written for the one row that reads it, which spares the other rows the
    // time and disk space.
    if (report.contains(u"hostile"))
        QVERIFY(writeBytes(folder.outside(QStringLiteral("hostile.json")), memoryFillingReport()));
    report.replace(QStringLiteral("{outside}"), folder.root());
    report.replace(QStringLiteral("{folder}"), folder.path());

    const ManualClock clock;
    ReportLookup lookup(folder.path(), clock, S::english());
    try {
        lookup.find(report);
        // QFAIL returns from the test, so the code after the try block runs only when the lookup
        // threw.
        QFAIL("the lookup found a report");
    } catch (const ReportCommandException& error) {
        QCOMPARE(error.exitCode(), exitCode);
        // The message is printed as one error line, so a line break in it counts as a failure
        // whatever the row expects.
        QVERIFY2(!error.message().contains(QLatin1Char('\n')), qPrintable(error.message()));
        for (const QString& text : named)
            QVERIFY2(error.message().contains(text), qPrintable(error.message()));
    }
    QVERIFY(!pipe.wasOpened());
}

void TestReportLookup::anEmptyFolderSaysSo()
{
    // A new temporary directory has no reports in it, so even a plausible name is bad usage, and
    // the message has to say which folder was searched.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const ManualClock clock;
    try {
        ReportLookup(root.path(), clock, S::english()).find(QStringLiteral("sweep"));
        QFAIL("the lookup found a report");
    } catch (const ReportCommandException& error) {
        QCOMPARE(error.exitCode(), ReportExit::badUsage);
        QVERIFY2(error.message().contains(root.path()), qPrintable(error.message()));
    }
}

// The guiless main starts a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestReportLookup)
#include "test_report_lookup.moc"

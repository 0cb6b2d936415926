/*
 * Runs the whole application on the virtual bench over a folder of report files and checks which
 * reports stay listed and which stay on disk. The free helpers make the stored files, and Bench
 * connects, records and waits. A test that needs stored reports writes them, calls restart() so
 * that the application reads the folder afresh, and takes the state again after that. Expected
 * warnings are announced before the restart or the recording that prints them. The checks then
 * compare the list, the removal signals and the files, since a report must leave all of them
 * together.
 */
#include "app_on_virtual_bench.h"
#include "domain/report_naming.h"
#include "state/export_settings.h"
#include "support/report_file.h"
#include "support/report_folder_files.h"

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::nativeIn;
using corvane::testing::readReportFile;
using corvane::testing::setWrittenAt;
using corvane::testing::writeReportAt;

// addColumn and QFETCH pass values through Qt's metatype system, so the enum is declared to it for
// the rows that choose how the folder is read.
Q_DECLARE_METATYPE(corvane::ReportsReading)

namespace {

// Calls with the same start give equal runs: three samples at 0, 0.05 and 0.1 with rpm 1000, 1001
// and 1002. Tests compare what was read back with such a run.
AnalysisRun storedRun(const QDateTime& start)
{
    AnalysisRun run(AnalyzeMode::sweep, AnalysisRun::microsOf(start), QStringLiteral("Rig"),
                    QStringLiteral("stored"), {}, std::nullopt);
    for (int i = 0; i < 3; ++i)
        run.addSample(TelemetryData{.voltage = 16.5, .rpm = 1000 + i}, i * 0.05, 30);
    return run;
}

// Padding to three digits makes the order by name the order of i: 7 gives stored007.json, ahead of
// stored010.json. Bytes are returned because nativeIn takes the name as bytes.
QByteArray numbered(int i)
{
    return QStringLiteral("stored%1.json").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
}

// `count` reports an hour apart from `start`, each file written `written` plus `step`
// seconds for each one before it.
bool fillFolder(const QString& folder, int count, const QDateTime& start, const QDateTime& written,
                int step)
{
    for (int i = 0; i < count; ++i) {
        // A negative step turns the order round: with -3600 the last file has the latest start but
        // the earliest time of writing.
        const std::filesystem::path path = nativeIn(folder, numbered(i));
        if (!writeReportAt(path, storedRun(start.addSecs(qint64(i) * 3600))))
            return false;
        // Set after the writing, since writing the file gives it the present time.
        setWrittenAt(path, written.addSecs(qint64(i) * step));
    }
    return true;
}

// Looks for the file's base name and not for the run, because copies of one run have equal
// contents and differ in their file names alone.
bool hasRunStoredAs(const AppState& state, const QString& base)
{
    return std::any_of(state.runs().begin(), state.runs().end(),
                       [&](const ListedReport& run) { return state.reportFileBase(*run) == base; });
}

// The runs are listed from the files; the bench is connected and armed for recording.
struct Bench {
    AppOnVirtualBench app;

    explicit Bench(ReportsReading reading = ReportsReading::atOnce) : app({}, std::nullopt, reading)
    {
    }

    // Connects first and arms only if that worked. Tests that fill the folder call it after
    // restart(), just before they record.
    bool ready() { return app.connect() && app.arm(); }

    // A short sweep, stopped after `ms`; the run it added to the list, if any.
    ListedReport record(qint64 ms = 1'000)
    {
        AppState& state = app.state();
        // A copy of the list as it was, so that the new entry can be told from the old ones
        // wherever it is put.
        const std::vector<ListedReport> before = state.runs();
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        app.run(ms);
        state.stopAnalysis();
        app.run(10);
        // The first entry not listed before is the new run. With none the result is nullptr, which
        // callers check before they use it.
        for (const ListedReport& run : state.runs())
            if (std::find(before.begin(), before.end(), run) == before.end())
                return run;
        return nullptr;
    }

    bool waitForReports()
    {
        // The spy is set up before the loading state is asked for, so a reset that comes in
        // between is not lost. A reading already over returns true at once; otherwise the wait
        // ends after ten seconds at the latest.
        QSignalSpy reset(&app.state(), &AppState::reportsReset);
        return !app.state().reportsLoading() || reset.wait(10'000);
    }
};

} // namespace

class TestReportKeeping : public QObject {
    Q_OBJECT

private slots:
    void longNamesAreKeptApart_data();
    void longNamesAreKeptApart();
    void theRunJustRecordedIsKept_data();
    void theRunJustRecordedIsKept();
    void aFolderFarBeyondTheLimitLosesOneReportPerRun();
    void copiesAreListedAndDeletedApart();
    void aNameThatIsNotUtf8IsListed_data();
    void aNameThatIsNotUtf8IsListed();
};

void TestReportKeeping::longNamesAreKeptApart_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("testName");
    // 126 characters, but 240 bytes in UTF-8: 114 letters of two bytes and 12 spaces. A limit
    // counted in characters would let far too long a name through.
    const QString cyrillic = QStringLiteral("Пропеллер ").repeated(13).left(126);
    const QString latin = QStringLiteral("Propeller ").repeated(30);
    QTest::newRow("Cyrillic test name of 126") << QStringLiteral("Corvane") << cyrillic;
    QTest::newRow("Latin prefix of 300") << latin << QStringLiteral("M7");
    QTest::newRow("Cyrillic prefix of 300 and test name of 126")
        << QStringLiteral("Пропеллер ").repeated(30) << cyrillic;
}

void TestReportKeeping::longNamesAreKeptApart()
{
    QFETCH(QString, prefix);
    QFETCH(QString, testName);
    Bench bench;
    bench.app.composition().exportSettings().setPrefix(prefix);
    AppState& state = bench.app.state();
    state.setTestName(testName);
    QVERIFY(bench.ready());
    // Both runs start within one second, so only the store's number tells them apart.
    bench.app.run(1'000 - bench.app.clock.now().time().msec());
    // Each recording moves the clock by 210 ms, 200 and the 10 after the stop, so two of them fit
    // into the second that has just begun.
    const ListedReport first = bench.record(200);
    const ListedReport second = bench.record(200);
    QVERIFY(first && second);

    // The number must survive the shortening: a name cut to the limit after the number was added
    // would give both runs the same file.
    QCOMPARE(state.reportFileBase(*second), state.reportFileBase(*first) + QStringLiteral("-2"));
    for (const ListedReport& run : {first, second}) {
        const QString path = bench.app.reportPath(*run);
        // Measured in encoded bytes, as the file system counts them, not in characters.
        QVERIFY2(QFile::encodeName(QFileInfo(path).fileName()).size() <=
                     ReportNaming::fileNameBytes,
                 qPrintable(path));
        const std::optional<AnalysisRun> stored = readReportFile(path);
        QVERIFY2(stored, qPrintable(path));
        // Shortening concerns the file name alone. The report itself holds the full test name,
        // without the spaces around it.
        QCOMPARE(stored->name(), testName.trimmed());
        QCOMPARE(stored->samples().count(), run->sampleCount());
    }
    QVERIFY(bench.app.files(QStringLiteral("*.jsonl")).isEmpty());

    bench.app.restart();
    QCOMPARE(bench.app.state().runs().size(), size_t(2));
}

void TestReportKeeping::theRunJustRecordedIsKept_data()
{
    QTest::addColumn<QDateTime>("storedStart");
    QTest::addColumn<QDateTime>("storedWritten");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("oldest");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("warningsAfter");
    const QString behind = QStringLiteral("the clock is behind the stored reports: ");
    // The application's clock stands at 2026-01-05; these were recorded half a year on.
    const QDateTime june(QDate(2026, 6, 1), QTime(8, 0));
    // stored059 starts 59 hours after June 1, 08:00, which is June 3, 19:00, the date the warning
    // names. Starts and times of writing rise together here, so stored000 is the oldest by both.
    QTest::newRow("clock behind the stored reports")
        << june << june.addSecs(600) << 3600 << QStringLiteral("stored000")
        << QStringList{behind + QStringLiteral(".+, and stored059 was recorded "
                                               "2026-06-03T19:00:00\\.000")}
        << QStringList();
    // Recorded while a clock was ahead, and copied here since: the oldest file holds the
    // latest date.
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    // stored059 was written 59 hours before stored000, so it goes first although its start is the
    // latest. Once it is gone 59 reports with future dates are left, the count expected at the
    // second restart.
    QTest::newRow("reports dated in the future")
        << QDateTime(QDate(2099, 1, 1), QTime(0, 0)) << yesterday << -3600
        << QStringLiteral("stored059")
        << QStringList{QStringLiteral("60 of the reports start after their files were "
                                      "written, as stored059 "),
                       behind + QStringLiteral(".+, and stored000 was recorded ")}
        << QStringList{QStringLiteral("59 of the reports start after their files were written")};
}

void TestReportKeeping::theRunJustRecordedIsKept()
{
    QFETCH(QDateTime, storedStart);
    QFETCH(QDateTime, storedWritten);
    QFETCH(int, step);
    QFETCH(QString, oldest);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, warningsAfter);
    Bench bench;
    // Filled exactly to the limit, so a single new run makes a single report too many.
    QVERIFY(
        fillFolder(bench.app.folder(), ReportStore::keepLimit, storedStart, storedWritten, step));
    // A message announced here must come, or the test fails; it has to be announced before the
    // restart that may print it.
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ReportStore: ") + warning));
    bench.app.restart();
    AppState& state = bench.app.state();
    QCOMPARE(state.runs().size(), size_t(ReportStore::keepLimit));
    QVERIFY(bench.ready());

    QSignalSpy removed(&state, &AppState::reportsRemoved);
    const ListedReport run = bench.record();
    QVERIFY(run);
    QVERIFY(readReportFile(bench.app.reportPath(*run)));
    QVERIFY(hasRunStoredAs(state, state.reportFileBase(*run)));
    // The list is true at once: the report pruned in its place has left it.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(state.runs().size(), size_t(ReportStore::keepLimit));
    QVERIFY(!hasRunStoredAs(state, oldest));
    QVERIFY(!QFile::exists(QDir(bench.app.folder()).filePath(oldest + QStringLiteral(".json"))));

    for (const QString& warning : warningsAfter)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ReportStore: ") + warning));
    // Kept across the restart, to find the same run in the list read anew from the files.
    const QString base = state.reportFileBase(*run);
    bench.app.restart();
    const AppState& restarted = bench.app.state();
    QCOMPARE(restarted.runs().size(), size_t(ReportStore::keepLimit));
    QVERIFY(hasRunStoredAs(restarted, base));
}

void TestReportKeeping::aFolderFarBeyondTheLimitLosesOneReportPerRun()
{
    Bench bench;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
    QVERIFY(fillFolder(bench.app.folder(), 200, start, start.addSecs(600), 3600));
    bench.app.restart();
    AppState& state = bench.app.state();
    QCOMPARE(state.runs().size(), size_t(200));
    QVERIFY(bench.ready());

    QSignalSpy removed(&state, &AppState::reportsRemoved);
    // With the new run there are 201 reports, and 201 less 60 makes 141 to go: stored000 to
    // stored140. Yet one run was recorded, so one report is deleted and the folder is back at 200.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^ReportStore: 201 reports, beyond the 60 kept: pruning would "
                             "delete 141 — stored000, stored001, .*, stored140; it deletes 1, "
                             "one for each run recorded since the start$")));
    QVERIFY(bench.record());
    QCOMPARE(removed.size(), 1);
    QCOMPARE(state.runs().size(), size_t(200));
    QVERIFY(!hasRunStoredAs(state, QStringLiteral("stored000")));
    QVERIFY(hasRunStoredAs(state, QStringLiteral("stored001")));
    QCOMPARE(bench.app.files(QStringLiteral("*.json")).size(), 200);
}

void TestReportKeeping::copiesAreListedAndDeletedApart()
{
    Bench bench;
    const AnalysisRun run = storedRun(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    QVERIFY(writeReportAt(nativeIn(bench.app.folder(), "original.json"), run));
    QVERIFY(writeReportAt(nativeIn(bench.app.folder(), "copy.json"), run));
    bench.app.restart();
    AppState& state = bench.app.state();
    QCOMPARE(state.runs().size(), size_t(2));
    QVERIFY(hasRunStoredAs(state, QStringLiteral("original")));
    QVERIFY(hasRunStoredAs(state, QStringLiteral("copy")));

    const auto copy = std::find_if(state.runs().begin(), state.runs().end(), [&](const auto& r) {
        return state.reportFileBase(*r) == QStringLiteral("copy");
    });
    // The iterator can be dereferenced because the copy was found in the list just above. Deleting
    // it must leave the other file, although both hold the same run.
    state.deleteReport(**copy);
    QCOMPARE(state.runs().size(), size_t(1));
    QCOMPARE(state.reportFileBase(*state.runs().front()), QStringLiteral("original"));
    QCOMPARE(bench.app.files(QStringLiteral("*.json")),
             QStringList{QStringLiteral("original.json")});
}

void TestReportKeeping::aNameThatIsNotUtf8IsListed_data()
{
    QTest::addColumn<ReportsReading>("reading");
    QTest::newRow("read at once") << ReportsReading::atOnce;
    QTest::newRow("read in the background") << ReportsReading::inBackground;
}

void TestReportKeeping::aNameThatIsNotUtf8IsListed()
{
    QFETCH(ReportsReading, reading);
    Bench bench(reading);
    // The first reading is over before the file is written, so it cannot meet the file half-way
    // through.
    QVERIFY(bench.waitForReports());
    // "café" in Latin-1, as a copy from an older system names it.
    const std::filesystem::path latin1 = nativeIn(bench.app.folder(), "caf\xe9.json");
    const AnalysisRun run = storedRun(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    QVERIFY(writeReportAt(latin1, run));
    bench.app.restart();
    QVERIFY(bench.waitForReports());
    AppState& state = bench.app.state();
    QCOMPARE(state.runs().size(), size_t(1));
    QCOMPARE(*state.runs().front(), RunSummary::of(run));
    // Its samples read from the file by the name the file system holds.
    const StoredRun opened = bench.app.opened(state.runs().front());
    QVERIFY(opened);
    QCOMPARE(*opened, run);
    // The byte that is not UTF-8 is shown as the replacement character. The name on disk cannot be
    // rebuilt from this text, so opening and deleting must go by the name the file system gave.
    QCOMPARE(state.reportFileBase(*state.runs().front()),
             QStringLiteral("caf") + QChar(QChar::ReplacementCharacter));

    state.deleteReport(*state.runs().front());
    QVERIFY(!std::filesystem::exists(latin1));
}

QTEST_GUILESS_MAIN(TestReportKeeping)
#include "test_report_keeping.moc"

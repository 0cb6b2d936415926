#include "app_on_virtual_bench.h"
#include "state/recent_runs.h"
#include "state/report_file_reader.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

namespace {

// A reports folder holding the fixture reports.
struct Folder {
    QTemporaryDir dir;

    Folder()
    {
        const QDir fixtures(QStringLiteral(CORVANE_FIXTURES_DIR "/reports"));
        for (const QString& name : fixtures.entryList({QStringLiteral("*.json")}, QDir::Files))
            QFile::copy(fixtures.filePath(name), dir.filePath(name));
    }

    // Adds `count` short sweeps a minute apart, each with its own samples.
    void addSweeps(int count)
    {
        for (int i = 0; i < count; ++i) {
            AnalysisRun run(AnalyzeMode::sweep, 1741338303120456 + qint64(i) * 60'000'000,
                            QStringLiteral("Bench 1"), QStringLiteral("sweep %1").arg(i), {},
                            std::nullopt);
            for (int k = 0; k <= 10 + i; ++k)
                run.addSample(TelemetryData{.voltage = 16.0, .thrust = 100.0 * k + i}, k * 0.05,
                              10.0 * k);
            QFile file(dir.filePath(QStringLiteral("sweep-%1.json").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write a report");
            file.write(QByteArray::fromStdString(run.toJsonText()));
        }
    }

    int reports() const
    {
        return int(QDir(dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files).size());
    }
};

// The application as the window starts it: the reports are read on another thread.
struct App {
    explicit App(const QString& folder) : app({}, folder, ReportsReading::inBackground) {}

    AppState& state() { return app.state(); }

    bool waitForReports()
    {
        // The spy is attached before the flag is read, so a reset cannot slip in between. If
        // loading has already ended the wait is skipped, since waiting for a signal already past
        // would use up the 10 s and fail.
        QSignalSpy reset(&state(), &AppState::reportsReset);
        return !state().reportsLoading() || reset.wait(10'000);
    }

    AppOnVirtualBench app;
};

} // namespace

class TestReportsReading : public QObject {
    Q_OBJECT

private slots:
    void listsEveryReportOnceRead();
    void aRunRecordedWhileReadingIsListedOnce();
    void anEmptyFolderStillSaysItIsRead();
    void goingAwayWhileReadingIsSafe();
    void aListedRunHoldsNoSamplesUntilOpened();
    void onlyTheLastFewOpenedStayInMemory();
    void aReportIsWrittenAwayFromTheEventLoop();
    void goingAwayWhileWritingLeavesTheReportWhole();
};

void TestReportsReading::listsEveryReportOnceRead()
{
    Folder folder;
    QVERIFY(folder.reports() >= 4);
    App app(folder.dir.path());
    // Relies on the result reaching the state through the event loop, which this test has not run
    // yet: even a reader that is already done leaves the flag set.
    QVERIFY(app.state().reportsLoading());
    QVERIFY(app.state().runs().empty());
    QVERIFY(app.waitForReports());
    QVERIFY(!app.state().reportsLoading());
    QCOMPARE(int(app.state().runs().size()), folder.reports());
    // Oldest first, as when read at once.
    for (size_t i = 1; i < app.state().runs().size(); ++i)
        QVERIFY(app.state().runs()[i - 1]->startMicros() <= app.state().runs()[i]->startMicros());
}

void TestReportsReading::aRunRecordedWhileReadingIsListedOnce()
{
    Folder folder;
    const int before = folder.reports();
    App app(folder.dir.path());
    AppState& state = app.state();
    QVERIFY(state.reportsLoading());
    QVERIFY(app.app.connect());
    state.startAnalysis(AnalyzeMode::manual);
    app.app.run(2'000);
    state.stopAnalysis();
    app.app.run(100);
    QVERIFY(app.waitForReports());
    // The report is written away from the event loop; its outcome is handed over here.
    state.finishFileWork();
    QCOMPARE(int(state.runs().size()), before + 1);
    QCOMPARE(folder.reports(), before + 1);
    // The new run keeps its own file: deleting it removes that file and no other.
    const ListedReport recorded = *std::max_element(
        state.runs().begin(), state.runs().end(), [](const ListedReport& a, const ListedReport& b) {
            return a->startMicros() < b->startMicros();
        });
    state.deleteReport(*recorded);
    QCOMPARE(folder.reports(), before);
    QCOMPARE(int(state.runs().size()), before);
}

void TestReportsReading::anEmptyFolderStillSaysItIsRead()
{
    QTemporaryDir empty;
    App app(empty.path());
    QVERIFY(app.state().reportsLoading());
    QVERIFY(app.waitForReports());
    QVERIFY(!app.state().reportsLoading());
    QVERIFY(app.state().runs().empty());
}

void TestReportsReading::goingAwayWhileReadingIsSafe()
{
    Folder folder;
    {
        App app(folder.dir.path());
        QVERIFY(app.state().reportsLoading());
    }
    // What the reader posted died with the state; nothing runs on it now.
    QCoreApplication::processEvents();
    // Leaving midway neither removed a fixture nor added a file.
    QCOMPARE(folder.reports(), 4);
}

void TestReportsReading::aListedRunHoldsNoSamplesUntilOpened()
{
    Folder folder;
    App app(folder.dir.path());
    QVERIFY(app.waitForReports());
    AppState& state = app.state();
    QCOMPARE(int(state.runs().size()), folder.reports());
    for (const ListedReport& report : state.runs()) {
        QVERIFY(!state.heldRun(*report));
        // Read from its file, the run gives the figures its summary listed.
        const StoredRun run = app.app.opened(report);
        QVERIFY(run);
        QVERIFY(report->describes(*run));
        QCOMPARE(RunSummary::of(*run), *report);
        QCOMPARE(state.heldRun(*report), run);
    }
}

void TestReportsReading::onlyTheLastFewOpenedStayInMemory()
{
    Folder folder;
    folder.addSweeps(6);
    App app(folder.dir.path());
    QVERIFY(app.waitForReports());
    AppState& state = app.state();
    const std::vector<ListedReport> sweeps = state.runsOf(AnalyzeMode::sweep);
    QVERIFY(sweeps.size() >= 6);
    // A page still showing one keeps it, however many were opened since.
    const StoredRun shown = app.app.opened(sweeps[0]);
    for (size_t i = 1; i < sweeps.size(); ++i)
        QVERIFY(app.app.opened(sweeps[i]));
    const size_t recent = RecentRuns::defaultCapacity;
    for (size_t i = 1; i < sweeps.size(); ++i)
        QCOMPARE(bool(state.heldRun(*sweeps[i])), i + recent >= sweeps.size());
    QCOMPARE(state.heldRun(*sweeps[0]), shown);
    // One let go is read again when asked for.
    const StoredRun again = app.app.opened(sweeps[1]);
    QVERIFY(again);
    QCOMPARE(again->name(), sweeps[1]->name());
}

void TestReportsReading::aReportIsWrittenAwayFromTheEventLoop()
{
    Folder folder;
    const int before = folder.reports();
    App app(folder.dir.path());
    QVERIFY(app.waitForReports());
    AppState& state = app.state();
    QSignalSpy saved(&state, &AppState::runSaved);
    QVERIFY(app.app.connect());
    state.startAnalysis(AnalyzeMode::manual);
    app.app.run(2'000);
    state.stopAnalysis();
    // Ended, and on its way to the disk: nothing is told, nor listed, before the write is.
    QVERIFY(!state.recording());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(state.taskSave(), std::nullopt);
    QCOMPARE(int(state.runs().size()), before);

    state.finishFileWork();
    QCOMPARE(saved.size(), 1);
    const ReportSave save = saved.front().front().value<ReportSave>();
    QVERIFY(save.saved());
    QCOMPARE(state.taskSave(), save);
    QCOMPARE(int(state.runs().size()), before + 1);
    QCOMPARE(folder.reports(), before + 1);
    // The journal went once the report read back as the run.
    QVERIFY(QDir(folder.dir.path()).entryList({QStringLiteral("*.jsonl")}, QDir::Files).isEmpty());
    const ReportFileReader::Outcome written =
        ReportFileReader::read(QFile::encodeName(*save.reportPath).toStdString());
    QVERIFY(written.run);
    QCOMPARE(RunSummary::of(*written.run), *state.runs().back());
}

void TestReportsReading::goingAwayWhileWritingLeavesTheReportWhole()
{
    Folder folder;
    const int before = folder.reports();
    QString id;
    {
        App app(folder.dir.path());
        QVERIFY(app.waitForReports());
        QVERIFY(app.app.connect());
        app.state().startAnalysis(AnalyzeMode::manual);
        app.app.run(2'000);
        id = app.state().currentRun()->id();
        app.state().stopAnalysis();
    }
    // The write was finished before the application went; its outcome went with it, and the
    // next start finds the report and lets the journal go unread.
    QCOMPARE(folder.reports(), before + 1);
    App next(folder.dir.path());
    QVERIFY(next.waitForReports());
    QCOMPARE(int(next.state().runs().size()), before + 1);
    QVERIFY(std::any_of(next.state().runs().begin(), next.state().runs().end(),
                        [&](const ListedReport& run) { return run->id() == id; }));
    QVERIFY(QDir(folder.dir.path()).entryList({QStringLiteral("*.jsonl")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestReportsReading)
#include "test_reports_reading.moc"

// The reports list follows what other programs do in the reports folder: a report the
// command line (or another window) writes appears once the folder's events have settled, a
// deleted one goes, and a burst of events is one look at the folder that reads only the
// files not seen before.

#include "app_on_virtual_bench.h"
#include "state/report_folder_watcher.h"
#include "state/report_store.h"
#include "support/run_builder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

namespace {

// Another program on the same folder: its own store, as the command line builds it.
struct OtherProgram {
    explicit OtherProgram(const QString& folder)
        : store(
              folder, [] { return ReportNaming(); }, clock)
    {
    }

    QString save(qint64 start)
    {
        const AnalysisRun run = testruns::richRun(AnalyzeMode::sweep, 1.0, start);
        const ReportSave saved = store.finishRun(store.beginRun(run), run);
        return saved.reportPath.value_or(QString());
    }

    ManualClock clock{QDateTime::currentDateTime()};
    ReportStore store;
};

constexpr qint64 minute = qint64(60) * 1000 * 1000;

} // namespace

class TestReportFolderWatcher : public QObject {
    Q_OBJECT

private slots:
    void aReportFromOutsideComesAfterTheEventsSettleAndGoesWhenDeleted();
    void aBurstIsOneLookThatReadsOnlyNewFiles();
    void aFileThatDoesNotReadIsReadAgainOnlyOnceRewritten();
    void aLookWhileTheFolderIsBeingReadWaitsForTheReading();
    void aReportBeingWrittenHereIsLeftToItsWrite();
};

void TestReportFolderWatcher::aReportFromOutsideComesAfterTheEventsSettleAndGoesWhenDeleted()
{
    AppOnVirtualBench app;
    AppState& state = app.state();
    const ReportFolderWatcher& watcher = app.composition().reportFolderWatcher();
    QVERIFY(watcher.watching());
    QVERIFY(state.reports().empty());

    OtherProgram commandLine(app.folder());
    const QString path = commandLine.save(testruns::startMicros);
    QVERIFY(!path.isEmpty());
    // The file system tells of it on its own time; the look at the folder waits for the clock.
    QTRY_VERIFY(watcher.settling());
    app.run(ReportFolderWatcher::settleMs - 1);
    QVERIFY(state.reports().empty());
    app.run(1);
    QCOMPARE(state.reports().size(), size_t(1));
    QCOMPARE(state.reports().front()->startMicros(), testruns::startMicros);
    QCOMPARE(app.reportPath(*state.reports().front()), path);

    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(watcher.settling());
    app.run(ReportFolderWatcher::settleMs);
    QVERIFY(state.reports().empty());
}

void TestReportFolderWatcher::aBurstIsOneLookThatReadsOnlyNewFiles()
{
    QTemporaryDir folder;
    OtherProgram commandLine(folder.path());
    const QString first = commandLine.save(testruns::startMicros);
    AppOnVirtualBench app({}, folder.path());
    AppState& state = app.state();
    QCOMPARE(state.reports().size(), size_t(1));

    // The listed report now holds what no report holds: reading it again would say so.
    QFile listed(first);
    QVERIFY(listed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    listed.write("not a report");
    listed.close();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("ReportStore: skipping")));

    QSignalSpy looked(&state, &AppState::reportsReset);
    const QString second = commandLine.save(testruns::startMicros + minute);
    const QString third = commandLine.save(testruns::startMicros + 2 * minute);
    QVERIFY(!second.isEmpty() && !third.isEmpty());
    QTRY_VERIFY(app.composition().reportFolderWatcher().settling());
    // Events go on coming while it settles: still one look.
    QFile stray(QDir(folder.path()).filePath(QStringLiteral("notes.txt")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    app.run(ReportFolderWatcher::settleMs);
    QCOMPARE(looked.size(), 1);
    QCOMPARE(state.reports().size(), size_t(3));
    QCOMPARE(state.reports().front()->startMicros(), testruns::startMicros + 2 * minute);
}

void TestReportFolderWatcher::aFileThatDoesNotReadIsReadAgainOnlyOnceRewritten()
{
    AppOnVirtualBench app;
    const ReportFolderWatcher& watcher = app.composition().reportFolderWatcher();
    const QString path = QDir(app.folder()).filePath(QStringLiteral("half written.json"));
    QFile half(path);
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write(R"({"mode":"sweep",)");
    half.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^ReportStore: skipping .*half written\\.json")));
    QTRY_VERIFY(watcher.settling());
    app.run(ReportFolderWatcher::settleMs);
    QVERIFY(app.state().reports().empty());

    // Another file's event: the one that did not read is left alone as it lies.
    QFile other(QDir(app.folder()).filePath(QStringLiteral("other.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QTRY_VERIFY(watcher.settling());
    app.run(ReportFolderWatcher::settleMs);
    QVERIFY(app.state().reports().empty());

    // Written whole, it reads.
    const AnalysisRun run = testruns::richRun(AnalyzeMode::sweep);
    QVERIFY(half.open(QIODevice::WriteOnly | QIODevice::Truncate));
    half.write(QByteArray::fromStdString(run.toJsonText()));
    half.close();
    QTRY_VERIFY(watcher.settling());
    app.run(ReportFolderWatcher::settleMs);
    QCOMPARE(app.state().reports().size(), size_t(1));
}

void TestReportFolderWatcher::aLookWhileTheFolderIsBeingReadWaitsForTheReading()
{
    QTemporaryDir folder;
    OtherProgram commandLine(folder.path());
    QVERIFY(!commandLine.save(testruns::startMicros).isEmpty());
    AppOnVirtualBench app({}, folder.path(), ReportsReading::inBackground);
    AppState& state = app.state();
    QVERIFY(state.reportsLoading());

    // Written after the folder was listed: only a look at the folder finds it.
    QVERIFY(!commandLine.save(testruns::startMicros + minute).isEmpty());
    QTest::failOnWarning(QRegularExpression(QStringLiteral("ReportStore: ")));
    // Taken now, the look would read the folder a second time under the reading.
    state.syncReportsWithFolder();
    QVERIFY(state.reports().empty());
    QTRY_VERIFY(!state.reportsLoading());
    QCOMPARE(state.reports().size(), size_t(2));
}

void TestReportFolderWatcher::aReportBeingWrittenHereIsLeftToItsWrite()
{
    QTemporaryDir folder;
    ManualClock clock{QDateTime::currentDateTime()};
    ReportStore store(
        folder.path(), [] { return ReportNaming(); }, clock);
    QVERIFY(store.load().empty());
    const AnalysisRun run = testruns::richRun(AnalyzeMode::sweep, 1.0, testruns::startMicros);
    const ReportStore::PendingSave pending = store.beginSave(store.beginRun(run), run);
    QVERIFY(!store.writeSave(pending, run));
    // Written away from the event loop and not yet recorded: a look at the folder meanwhile
    // must not list it a second time.
    QVERIFY(QFileInfo::exists(pending.path));
    QVERIFY(store.syncWithFolder().added.empty());
    QVERIFY(store.endSave(pending, run, std::nullopt).saved());
    const ReportStore::FolderChange after = store.syncWithFolder();
    QVERIFY(after.added.empty());
    QVERIFY(after.removed.empty());
}

QTEST_GUILESS_MAIN(TestReportFolderWatcher)
#include "test_report_folder_watcher.moc"

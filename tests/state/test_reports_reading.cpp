#include "app_on_virtual_bench.h"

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
};

void TestReportsReading::listsEveryReportOnceRead()
{
    Folder folder;
    QVERIFY(folder.reports() >= 4);
    App app(folder.dir.path());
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
    QCOMPARE(folder.reports(), 4);
}

QTEST_GUILESS_MAIN(TestReportsReading)
#include "test_reports_reading.moc"

// The archive as the window and the command line reach it: through the application state,
// on the virtual bench.
#include "app_on_virtual_bench.h"
#include "state/archive_unavailable_exception.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

// The first test takes one run through its whole round trip: recorded, moved to the archive, read
// there and restored. The second asks for an id the archive does not hold.
class TestAppStateArchive : public QObject {
    Q_OBJECT

private:
    // A short sweep on the bench; the report it added.
    static ListedReport record(AppOnVirtualBench& app)
    {
        AppState& state = app.state();
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        // The sweep is stopped after 1,000 ms of bench time instead of being left to finish. The
        // bench then runs another 10 ms before the list is read.
        app.run(1'000);
        state.stopAnalysis();
        app.run(10);
        // An empty list gives a null report, which the caller must check before it dereferences
        // it.
        return state.runs().empty() ? nullptr : state.runs().back();
    }

    // An empty query sets no condition, so the number of rows returned is the number of runs
    // archived.
    static std::vector<ArchivedRun> archived(AppState& state)
    {
        return state.archiveKeeper().use([](RunArchive& archive) { return archive.find({}); });
    }

private slots:
    void aRecordedRunGoesToTheArchiveAndComesBack()
    {
        AppOnVirtualBench app;
        QVERIFY(app.connect() && app.arm());
        AppState& state = app.state();
        const ListedReport report = record(app);
        QVERIFY(report);
        // The run and its path are taken before the move, because the move deletes the file and
        // the row they come from.
        const StoredRun recorded = app.opened(report);
        const QString path = app.reportPath(*report);
        // Saved, and so archived too.
        QCOMPARE(archived(state).size(), size_t(1));
        // Made after the recording, so it counts the move's own signal alone.
        QSignalSpy removed(&state, &AppState::reportsRemoved);

        state.moveToArchive(*report);

        QCOMPARE(removed.size(), 1);
        QVERIFY(state.runs().empty());
        QVERIFY(!QFile::exists(path));
        const std::vector<ArchivedRun> rows = archived(state);
        // Saving had already archived the run, so the move must not add a second row.
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows.front().testName, recorded->name());
        QCOMPARE(rows.front().sampleCount, qint64(recorded->samples().count()));
        // Opened from the archive, it is the run that was recorded.
        QVERIFY(*state.archivedRun(rows.front().id) == *recorded);

        // Restoring copies the run back under its old id and leaves the archive's row in place, as
        // the last check shows.
        const ListedReport restored = state.restoreFromArchive(rows.front().id);

        QCOMPARE(state.runs().size(), size_t(1));
        QCOMPARE(state.runs().front(), restored);
        QCOMPARE(restored->id(), recorded->id());
        QVERIFY(QFile::exists(app.reportPath(*restored)));
        QVERIFY(*app.opened(restored) == *recorded);
        QCOMPARE(archived(state).size(), size_t(1));
    }

    void anUnknownArchivedRunIsMissing()
    {
        AppOnVirtualBench app;
        QVERIFY_THROWS_EXCEPTION(ArchivedRunMissingException, app.state().archivedRun(42));
        QVERIFY_THROWS_EXCEPTION(ArchivedRunMissingException, app.state().restoreFromArchive(42));
        // A restore that throws must not leave a row behind in the list.
        QVERIFY(app.state().runs().empty());
    }
};

QTEST_GUILESS_MAIN(TestAppStateArchive)
#include "test_app_state_archive.moc"

/*
 * Checks the list of archived runs: how its filters and search become queries, what it shows when
 * the archive is away, and how a row is opened or picked. An in-memory archive answers the view
 * and records each query in `asked`, so the tests check both what was asked and what is listed.
 * The search delay runs on a manual clock and passes only when a test advances it. The view does
 * not ask on being shown; its owner calls reload(), or showUnreachable() when the archive is
 * already known to be away.
 */
#include "fake_run_archive.h"
#include "l10n/archive_window_texts.h"
#include "l10n/results_texts.h"
#include "l10n/s.h"
#include "platform/manual_clock.h"
#include "ui/controls/action_note.h"
#include "ui/screens/results/archive_view.h"
#include "ui/screens/results/archived_run_delegate.h"
#include "ui/shell/window_language.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::FakeRunArchive;

namespace {

// The view over an archive in memory, shown at a width a laptop gives it.
struct ArchiveViewRig {
    // `ask`: the view asks the archive once shown, as its owner has it do.
    explicit ArchiveViewRig(int runs = 250, bool ask = true)
    {
        // The runs are in place before the view asks, so the first reload already finds them.
        // Changes made to `stored` later show up after another reload.
        archive.stored = FakeRunArchive::runs(runs);
        view.resize(800, 700);
        view.show();
        if (ask)
            view.reload();
    }

    // Counts the queries so far. The rig's own reload is among them, so tests compare with a count
    // taken beforehand.
    int asked() const { return int(archive.asked.size()); }

    // The view is declared last because it is built from the archive, clock and language: they
    // must exist before it and outlive it.
    FakeRunArchive archive;
    ManualClock clock;
    WindowLanguage language{S::english()};
    ArchiveView view{archive.access(), clock, language};
};

// Picks an entry by its data, not by its label. An index of -1 means the value is not offered, and
// 0 is the "All" entry, so both are refused. A failed check is recorded but returns from this
// helper only.
void choose(QComboBox& box, const QString& value)
{
    const int index = box.findData(value);
    QVERIFY2(index > 0, qPrintable(value));
    box.setCurrentIndex(index);
}

} // namespace

class TestArchiveView : public QObject {
    Q_OBJECT

private slots:
    void showingItListsTheNewestRuns();
    void typingWaitsForAPauseBeforeItAsks();
    void aFilterAsksAtOnceFromTheTop();
    void filtersMakeTheQuery_data();
    void filtersMakeTheQuery();
    void theChoicesComeFromTheArchiveAndStayMade();
    void anUnreachableArchiveSaysWhy();
    void anArchiveKnownToBeAwayIsNotAskedUntilTheOperatorSays();
    void choosingARowNamesItsRun();
    void whilePickingAChosenRowIsPickedNotOpened();
    void followsTheLanguage();
};

void TestArchiveView::showingItListsTheNewestRuns()
{
    ArchiveViewRig rig;
    // One page is loaded out of 250 runs, while the count text below gives the full number found.
    QCOMPARE(rig.view.runs().rowCount(), ArchivedRunsModel::pageSize);
    QCOMPARE(rig.view.runs().runAt(0).id, 1);
    QCOMPARE(rig.view.countText(), archiveRunCount(S::english(), 250));
    QVERIFY(rig.view.failureNote().isHidden());
}

void TestArchiveView::typingWaitsForAPauseBeforeItAsks()
{
    ArchiveViewRig rig;
    // Everything below is measured against this count, which already includes the rig's own
    // reload.
    const int before = rig.asked();
    QTest::keyClicks(&rig.view.searchField(), QStringLiteral("Prop 2"));
    // Stops one millisecond short of the delay. The second stretch of the same length, after
    // another key, would run past the delay if that key had not started it over.
    rig.clock.advance(ArchiveView::searchDelayMs - 1);
    QCOMPARE(rig.asked(), before);
    // Another key starts the pause over.
    QTest::keyClicks(&rig.view.searchField(), QStringLiteral("4"));
    rig.clock.advance(ArchiveView::searchDelayMs - 1);
    QCOMPARE(rig.asked(), before);
    // The last millisecond of the pause. The nine keys typed must lead to one query with the whole
    // text.
    rig.clock.advance(1);

    QCOMPARE(rig.asked(), before + 1);
    QCOMPARE(rig.archive.asked.back().search, QStringLiteral("Prop 24"));
    QCOMPARE(rig.view.runs().rowCount(), 11); // "Prop 24" and "Prop 240" to "Prop 249"
}

void TestArchiveView::aFilterAsksAtOnceFromTheTop()
{
    ArchiveViewRig rig;
    // Scrolled to its end, the list asks for the next page.
    rig.view.list().scrollToBottom();
    // Two pages are loaded now, so an offset left over from scrolling would show in the filtered
    // query below.
    QCOMPARE(rig.view.runs().rowCount(), 2 * ArchivedRunsModel::pageSize);

    choose(rig.view.deviceFilter(), QStringLiteral("Motor B"));

    QCOMPARE(rig.archive.asked.back().device, QStringLiteral("Motor B"));
    // The new query starts at the first run, and its page replaces the two loaded before instead
    // of being added to them.
    QCOMPARE(rig.archive.asked.back().offset, 0);
    QCOMPARE(rig.view.runs().rowCount(), ArchivedRunsModel::pageSize);
    QCOMPARE(rig.view.runs().runAt(0).device, QStringLiteral("Motor B"));
    // 125 of the 250 stored runs belong to this device, so the count follows the filter and not
    // the whole archive.
    QCOMPARE(rig.view.countText(), archiveRunCount(S::english(), 125));
}

// anyDay() in a date field stands for an open end, which the query must carry as an empty optional
// and not as a date.
void TestArchiveView::filtersMakeTheQuery_data()
{
    QTest::addColumn<QDate>("since");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<std::optional<QDate>>("wantedSince");
    QTest::addColumn<std::optional<QDate>>("wantedUntil");
    const QDate first(2026, 11, 1);
    const QDate last(2026, 11, 30);
    // Typed as the column is, because a data row must be streamed with exactly the column's type;
    // a bare std::nullopt would not match.
    const std::optional<QDate> none;
    QTest::newRow("no range") << ArchiveView::anyDay() << ArchiveView::anyDay() << none << none;
    QTest::newRow("from a day") << first << ArchiveView::anyDay() << std::optional(first) << none;
    QTest::newRow("up to a day") << ArchiveView::anyDay() << last << none << std::optional(last);
    QTest::newRow("both ends") << first << last << std::optional(first) << std::optional(last);
}

void TestArchiveView::filtersMakeTheQuery()
{
    QFETCH(QDate, since);
    QFETCH(QDate, until);
    QFETCH(std::optional<QDate>, wantedSince);
    QFETCH(std::optional<QDate>, wantedUntil);
    // Three runs are enough for the filters to offer the program and bench chosen below.
    ArchiveViewRig rig(3);
    rig.view.sinceField().setDate(since);
    rig.view.untilField().setDate(until);
    choose(rig.view.programFilter(), QStringLiteral("sweep"));
    choose(rig.view.benchFilter(), QStringLiteral("Bench 1"));
    // The clock is not advanced, so the pause after typing has not ended; query() must read the
    // fields as they stand and trim the spaces.
    rig.view.searchField().setText(QStringLiteral("  prop  "));

    const ArchiveQuery query = rig.view.query();
    QCOMPARE(query.search, QStringLiteral("prop"));
    QCOMPARE(query.program, QStringLiteral("sweep"));
    // The device filter was left on "All", which the query carries as an empty string.
    QCOMPARE(query.device, QString());
    QCOMPARE(query.bench, QStringLiteral("Bench 1"));
    QCOMPARE(query.since, wantedSince);
    QCOMPARE(query.until, wantedUntil);
    // The date fields asked at once, with their days.
    QCOMPARE(rig.archive.asked.back().since, wantedSince);
}

void TestArchiveView::theChoicesComeFromTheArchiveAndStayMade()
{
    ArchiveViewRig rig(4);
    // Changed after the rig's first reload, so the new program is offered only once the view asks
    // again.
    rig.archive.stored[3].program = QStringLiteral("thermal");
    rig.view.reload();
    QComboBox& programs = rig.view.programFilter();
    // "All tests" and the two programs now stored. The entries show a readable label but carry the
    // program's key as data, which is what choose() looks for.
    QCOMPARE(programs.count(), 3);
    QCOMPARE(programs.itemText(0), QStringLiteral("All tests"));
    QCOMPARE(programs.itemText(2), QStringLiteral("ESC Thermal Stress"));
    choose(programs, QStringLiteral("thermal"));

    // The archive took a run of another bench: it is offered, and the choice stays.
    rig.archive.stored[0].bench = QStringLiteral("Bench 2");
    rig.view.reload();
    // "All" and two benches. The run from the second bench is not a thermal one and so is not
    // listed, yet its bench is offered: the choices come from the whole archive, not from the
    // filtered runs.
    QCOMPARE(rig.view.benchFilter().count(), 3);
    QCOMPARE(programs.currentData().toString(), QStringLiteral("thermal"));
    QCOMPARE(rig.view.runs().rowCount(), 1);
}

// A failed reload empties the list but leaves the filters alone, so the operator's choices are
// still there when the archive comes back.
void TestArchiveView::anUnreachableArchiveSaysWhy()
{
    ArchiveViewRig rig;
    rig.archive.unreachable = FakeRunArchive::serverGone();
    rig.view.reload();
    QVERIFY(!rig.view.failureNote().isHidden());
    // Where the archive is and the database's own words.
    QVERIFY(rig.view.failureNote().text().contains(rig.archive.unreachable->location));
    QVERIFY(rig.view.failureNote().text().contains(rig.archive.unreachable->databaseError));
    QCOMPARE(rig.view.runs().rowCount(), 0);
    // The filters keep what they offered while it is away.
    QCOMPARE(rig.view.deviceFilter().count(), 3);

    // Away from the start, they offer "All" alone.
    ArchiveViewRig away(0);
    // The rig has already asked once and found no runs, so there are no earlier choices for the
    // filters to keep.
    away.archive.unreachable = FakeRunArchive::serverGone();
    away.view.reload();
    QCOMPARE(away.view.benchFilter().count(), 1);
    QCOMPARE(away.view.benchFilter().itemText(0), archiveAllBenches(S::english()));

    // Once the archive answers again, one reload must clear the note and fill the list; nothing of
    // the failure may linger.
    rig.archive.unreachable.reset();
    rig.view.reload();
    QVERIFY(rig.view.failureNote().isHidden());
    QCOMPARE(rig.view.runs().rowCount(), ArchivedRunsModel::pageSize);
}

void TestArchiveView::anArchiveKnownToBeAwayIsNotAskedUntilTheOperatorSays()
{
    ArchiveViewRig rig;
    const int before = rig.asked();
    // The failure is handed in by the owner, so the view shows it and clears its rows without
    // sending a query that would fail again.
    rig.view.showUnreachable(FakeRunArchive::serverGone());
    QCOMPARE(rig.asked(), before);
    QCOMPARE(rig.view.runs().rowCount(), 0);
    QVERIFY(!rig.view.failureNote().isHidden());
    QVERIFY(rig.view.failureNote().text().contains(FakeRunArchive::serverGone().location));
    QVERIFY(!rig.view.retryButton().isHidden());
    // Never asked: the filters still offer "All".
    ArchiveViewRig fresh(0, false);
    fresh.view.showUnreachable(FakeRunArchive::serverGone());
    QCOMPARE(fresh.view.programFilter().count(), 1);
    QCOMPARE(fresh.view.programFilter().itemText(0), resultsAllTests(S::english()));

    // The button is the operator's way to ask again: exactly one query, and on success both the
    // note and the button go away.
    QTest::mouseClick(&rig.view.retryButton(), Qt::LeftButton);
    QCOMPARE(rig.asked(), before + 1);
    QCOMPARE(rig.view.runs().rowCount(), ArchivedRunsModel::pageSize);
    QVERIFY(rig.view.failureNote().isHidden());
    QVERIFY(rig.view.retryButton().isHidden());
}

void TestArchiveView::choosingARowNamesItsRun()
{
    ArchiveViewRig rig;
    QSignalSpy chosen(&rig.view, &ArchiveView::runChosen);
    QListView& list = rig.view.list();
    // Row 2 holds run 3, as the runs are listed with ids counting from 1.
    const QModelIndex third = rig.view.runs().index(2);
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates,
    // so the click goes there.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(third).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.front().front().toLongLong(), qint64(3));

    // From the keyboard: the arrows move, Enter or Space chooses.
    list.setFocus();
    // The click made row 2 current, so Down moves to row 3, which is run 4. Moving sends nothing;
    // Return and Space each choose that run, which gives three signals with the click.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(1).front().toLongLong(), qint64(4));
    QCOMPARE(chosen.at(2).front().toLongLong(), qint64(4));
}

// The view doesn't keep the picks. Its button just asks to compare; the owner then switches
// picking on with setPicking and supplies a function that tells the place of a run among the
// picks.
void TestArchiveView::whilePickingAChosenRowIsPickedNotOpened()
{
    ArchiveViewRig rig;
    QSignalSpy chosen(&rig.view, &ArchiveView::runChosen);
    std::vector<qint64> picked;
    connect(&rig.view, &ArchiveView::runPicked, this,
            [&picked](const ArchivedRun& run) { picked.push_back(run.id); });
    QSignalSpy compareAsked(&rig.view, &ArchiveView::compareAsked);
    QVERIFY(rig.view.compareButton().isVisibleTo(&rig.view));
    QTest::mouseClick(&rig.view.compareButton(), Qt::LeftButton);
    QCOMPARE(compareAsked.size(), 1);

    // Run 3 is the second pick; the marks follow the picks as the owner keeps them.
    rig.view.setPicking(true, [](qint64 id) { return id == 3 ? std::optional(1) : std::nullopt; });
    QVERIFY(!rig.view.compareButton().isVisibleTo(&rig.view));
    const ArchivedRunDelegate& delegate = rig.view.delegate();
    // Places count from 0, so place 1 is marked "B". A run without a place gets no mark.
    QCOMPARE(delegate.pickTextOf(rig.view.runs().index(2)), QStringLiteral("B"));
    QCOMPARE(delegate.pickTextOf(rig.view.runs().index(0)), QString());

    QListView& list = rig.view.list();
    const QModelIndex fifth = rig.view.runs().index(4);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(fifth).center());
    list.setFocus();
    // Moves to row 1, run 2, without a click, so the Space that follows shows that the keyboard
    // picks as the mouse does.
    list.setCurrentIndex(rig.view.runs().index(1));
    QTest::keyClick(&list, Qt::Key_Space);
    // Picks arrive in the order they were made, and none of them also opens its run.
    QCOMPARE(picked, (std::vector<qint64>{5, 2}));
    QCOMPARE(chosen.size(), 0);

    // Done picking: a row opens its run again, and the marks are gone.
    rig.view.setPicking(false, {});
    QCOMPARE(delegate.pickTextOf(rig.view.runs().index(2)), QString());
    QVERIFY(rig.view.compareButton().isVisibleTo(&rig.view));
    // The same row as the first pick: now it opens its run, and the list of picks does not grow.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(fifth).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(picked.size(), size_t(2));
}

void TestArchiveView::followsTheLanguage()
{
    ArchiveViewRig rig;
    // No reload follows, so the view must rewrite the count and the "All" entries itself and keep
    // the number it had.
    rig.language.set(S::russian());
    QCOMPARE(rig.view.countText(), archiveRunCount(S::russian(), 250));
    QCOMPARE(rig.view.deviceFilter().itemText(0), resultsAllDevices(S::russian()));
}

QTEST_MAIN(TestArchiveView)
#include "test_archive_view.moc"

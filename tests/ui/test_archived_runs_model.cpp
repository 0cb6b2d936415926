/*
 * Checks how ArchivedRunsModel lists a run archive page by page, against a fake archive whose
 * contents and reachability are set directly by the tests. The usual path is to fill
 * archive.stored, build a model over archive.access(), call setQuery, which already reads the
 * first page, and then call fetchMore for further pages. The fake keeps the queries it received in
 * asked, so paging can be checked from both sides: the rows listed and the questions sent. The
 * last two tests check the title and detail texts of a row.
 */
#include "fake_run_archive.h"
#include "l10n/s.h"
#include "ui/models/archived_runs_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::FakeRunArchive;

namespace {

// The model keeps working against the archive it was built over, so the archive has to be declared
// first and outlive the model.
ArchivedRunsModel modelOver(FakeRunArchive& archive)
{
    return ArchivedRunsModel(archive.access(), S::english());
}

QList<qint64> ids(const ArchivedRunsModel& model)
{
    // Reads through index() and data() as a view would, so a row mapped to the wrong run shows up,
    // not just a wrong row count.
    QList<qint64> listed;
    for (int row = 0; row < model.rowCount(); ++row)
        listed.append(model.index(row).data(ArchivedRunsModel::IdRole).toLongLong());
    return listed;
}

// Both ends are included: range(1, 100) holds 100 ids. A last below first gives an empty list.
QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> values;
    for (qint64 id = first; id <= last; ++id)
        values.append(id);
    return values;
}

} // namespace

class TestArchivedRunsModel : public QObject {
    Q_OBJECT

private slots:
    void readsOnePageAtATimeAsTheViewAsks();
    void keepsTheModelContractWhilePaging();
    void aNewQueryStartsOverFromTheFirstPage();
    void anUnreachableArchiveListsNothingAndSaysWhy();
    void runsThatLeftMeanwhileEndTheFetching();
    void titleOfARun_data();
    void titleOfARun();
    void detailNamesDeviceBenchStartAndSpan();
};

void TestArchivedRunsModel::readsOnePageAtATimeAsTheViewAsks()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(250);
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});

    // The total covers the whole archive after the first page, while 100 rows are listed.
    QCOMPARE(model.total(), 250);
    QCOMPARE(ids(model), range(1, 100));
    QVERIFY(model.canFetchMore());
    model.fetchMore();
    QCOMPARE(ids(model), range(1, 200));
    model.fetchMore();
    // The third page starts at 200 and brings the remaining 50 runs, so the rows reach the total
    // and fetching ends.
    QCOMPARE(ids(model), range(1, 250));
    QVERIFY(!model.canFetchMore());

    // Each question asked for one page, from where the rows ended.
    QCOMPARE(archive.asked.size(), size_t(3));
    // The offsets come out as 0, 100 and 200, and the limit stays at a full page even where 50
    // runs are left.
    for (size_t i = 0; i < archive.asked.size(); ++i) {
        QCOMPARE(archive.asked[i].offset, int(i) * ArchivedRunsModel::pageSize);
        QCOMPARE(archive.asked[i].limit, ArchivedRunsModel::pageSize);
    }
}

void TestArchivedRunsModel::keepsTheModelContractWhilePaging()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(250);
    ArchivedRunsModel model = modelOver(archive);
    // The tester asks for more rows itself, inside the model's own signals.
    QAbstractItemModelTester tester(&model);
    // Queried after the tester is attached, so that it watches this reset as well as the later
    // insertions.
    model.setQuery({});
    while (model.canFetchMore())
        model.fetchMore();
    QCOMPARE(ids(model), range(1, 250));
}

void TestArchivedRunsModel::aNewQueryStartsOverFromTheFirstPage()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(400);
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});
    model.fetchMore();
    QCOMPARE(model.rowCount(), 200);

    // Created after the first query, so it counts just the reset caused by the second one.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    ArchiveQuery onB;
    onB.device = QStringLiteral("Motor B");
    // Whatever a caller left in offset and limit, the model pages on its own.
    onB.offset = 300;
    onB.limit = 5;
    model.setQuery(onB);

    QCOMPARE(resets.size(), 1);
    // Half of the 400 runs belong to Motor B, and the listing falls back from 200 rows to one
    // page.
    QCOMPARE(model.total(), 200);
    QCOMPARE(model.rowCount(), 100);
    QCOMPARE(model.index(0).data(ArchivedRunsModel::DeviceRole).toString(), "Motor B");
    QCOMPARE(archive.asked.back().device, QStringLiteral("Motor B"));
    QCOMPARE(archive.asked.back().offset, 0);
    QCOMPARE(archive.asked.back().limit, ArchivedRunsModel::pageSize);
}

void TestArchivedRunsModel::anUnreachableArchiveListsNothingAndSaysWhy()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(150);
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});
    QCOMPARE(model.rowCount(), 100);

    archive.unreachable = FakeRunArchive::serverGone();
    // Scrolling on while the server went away keeps the rows listed and stops asking.
    model.fetchMore();
    QCOMPARE(model.rowCount(), 100);
    QCOMPARE(model.failure(), *archive.unreachable);
    QVERIFY(!model.canFetchMore());

    QSignalSpy totals(&model, &ArchivedRunsModel::totalChanged);
    // Unlike fetchMore, reload starts from nothing, so a failure here leaves no rows from before.
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.total(), 0);
    QCOMPARE(model.failure(), *archive.unreachable);

    archive.unreachable.reset();
    model.reload();
    QCOMPARE(model.rowCount(), 100);
    QCOMPARE(model.total(), 150);
    QVERIFY(!model.failure());
    // The total goes from 150 to 0 and back to 150, which takes at least two signals.
    QVERIFY(totals.size() >= 2);
}

void TestArchivedRunsModel::runsThatLeftMeanwhileEndTheFetching()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(250);
    // The first page is still full, but the one asked from offset 100 comes back empty.
    archive.emptyFrom = 100;
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});
    model.fetchMore();

    QCOMPARE(model.rowCount(), 100);
    QVERIFY(!model.canFetchMore());
    // The empty page lowers the total from 250 to the rows listed; otherwise a view would go on
    // asking for runs that are gone.
    QCOMPARE(model.total(), 100);
}

void TestArchivedRunsModel::titleOfARun_data()
{
    QTest::addColumn<QString>("testName");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("named") << "Prop 10x4.5"
                           << "sweep"
                           << "Prop 10x4.5";
    QTest::newRow("unnamed: the program's name") << ""
                                                 << "thermal"
                                                 << "ESC Thermal Stress";
    QTest::newRow("a kind this version does not know") << ""
                                                       << "hover"
                                                       << "hover";
}

void TestArchivedRunsModel::titleOfARun()
{
    QFETCH(QString, testName);
    QFETCH(QString, program);
    QFETCH(QString, title);
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(1);
    archive.stored[0].testName = testName;
    archive.stored[0].program = program;
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});
    // data() without a role reads Qt::DisplayRole, so this is the text a plain view shows.
    QCOMPARE(model.index(0).data().toString(), title);
}

void TestArchivedRunsModel::detailNamesDeviceBenchStartAndSpan()
{
    FakeRunArchive archive;
    archive.stored = FakeRunArchive::runs(2);
    archive.stored[1].device.clear();
    archive.stored[1].bench.clear();
    ArchivedRunsModel model = modelOver(archive);
    model.setQuery({});
    const QStringList named =
        model.index(0).data(ArchivedRunsModel::DetailRole).toString().split(" · ");
    QCOMPARE(named.size(), 4);
    QCOMPARE(named[0], "Motor A");
    QCOMPARE(named[1], "Bench 1");
    // Without a device or a bench, the catalogue's "No profile" and no bench part.
    const QStringList bare =
        model.index(1).data(ArchivedRunsModel::DetailRole).toString().split(" · ");
    // The bench part goes together with its separator, so four parts become three; an empty part
    // left in place would still count as four.
    QCOMPARE(bare.size(), 3);
    QCOMPARE(bare[0], S::english().reportNoDevice());
}

QTEST_GUILESS_MAIN(TestArchivedRunsModel)
#include "test_archived_runs_model.moc"

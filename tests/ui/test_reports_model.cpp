/*
 * Checks the list model of stored runs and the newest-first filter model on top of it, both fed by
 * an application on a virtual bench. A test copies the fixture reports into a temporary folder,
 * starts the application there and builds the models on its state. Changes flow one way: the state
 * files or deletes a run, ReportsModel signals the row, and ReportFilterModel places it by start
 * time and filter. Signal spies tell row-by-row updates from resets, while a model tester watches
 * the index and signal contract. The folder is declared first, so that it outlives the application
 * using it.
 */
#include "domain/run_analysis.h"
#include "l10n/figure_texts.h"
#include "l10n/s.h"
#include "state/app_on_virtual_bench.h"
#include "ui/models/report_filter_model.h"
#include "ui/models/reports_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// A reports folder holding the four small reports of tests/fixtures/reports: two days, two
// devices and a run without a profile, one run named, one interrupted.
QString folderWithFixtures(const QTemporaryDir& folder)
{
    const QDir fixtures(QStringLiteral(CORVANE_FIXTURES_DIR "/reports"));
    // The tests file new runs and delete old ones, so they work on copies and leave the fixtures
    // as they are.
    for (const QString& file : fixtures.entryList({QStringLiteral("*.json")}, QDir::Files))
        QFile::copy(fixtures.filePath(file), QDir(folder.path()).filePath(file));
    return folder.path();
}

// Reads one role down the whole list as text, in row order. A value that has no text form gives an
// empty string, so the result has one entry for each row.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

using Tester = QAbstractItemModelTester;

// Each row's group roles agree with the day groups: the first and last row of each, and its
// size on every row.
bool groupRolesAgree(const ReportFilterModel& listed)
{
    // A group covers the rows from firstRow to firstRow + count - 1: with firstRow 2 and count 2,
    // row 2 must say first and row 3 last. In a group of one, the same row must say both.
    for (const ReportFilterModel::DayGroup& group : listed.dayGroups())
        for (int row = group.firstRow; row < group.firstRow + group.count; ++row) {
            const QModelIndex index = listed.index(row, 0);
            if (index.data(ReportFilterModel::FirstOfDayRole).toBool() != (row == group.firstRow) ||
                index.data(ReportFilterModel::LastOfDayRole).toBool() !=
                    (row == group.firstRow + group.count - 1) ||
                index.data(ReportFilterModel::DayCountRole).toInt() != group.count)
                return false;
        }
    return true;
}
// In this mode a broken model contract ends the test program at once, so the testers need no
// assertion of their own.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

} // namespace

class TestReportsModel : public QObject {
    Q_OBJECT

private slots:
    void givesEachRunsFacts();
    void followsRunsFiledAndDeleted();
    // Qt Test calls this slot first, then runs filtersNewestFirst once for each row it added.
    void filtersNewestFirst_data();
    void filtersNewestFirst();
    void groupsByCalendarDay();
    void followsRunsFiledAndDeletedWhileFiltered();
};

void TestReportsModel::givesEachRunsFacts()
{
    QTemporaryDir folder;
    AppOnVirtualBench app({}, folderWithFixtures(folder));
    ReportsModel model(app.state());
    Tester tester(&model, fatal);

    QCOMPARE(model.rowCount(), 4); // oldest first, as the state lists them
    const QModelIndex named = model.index(1);
    QCOMPARE(named.data().toString(), QStringLiteral("Spare motor"));
    QCOMPARE(named.data(ReportsModel::KindRole).toInt(), int(AnalyzeMode::kv));
    QCOMPARE(named.data(ReportsModel::KindLabelRole).toString(), QStringLiteral("KV Estimation"));
    QCOMPARE(named.data(ReportsModel::StartRole).toDateTime(),
             QDateTime(QDate(2025, 3, 7), QTime(14, 30)));
    QCOMPARE(named.data(ReportsModel::ClockRole).toString(), QStringLiteral("14:30"));
    QCOMPARE(named.data(ReportsModel::DeviceRole).toString(), QStringLiteral("Motor B"));
    QCOMPARE(named.data(ReportsModel::BenchRole).toString(), QStringLiteral("Bench 1"));
    QCOMPARE(named.data(ReportsModel::SamplesRole).toInt(), 6);
    QVERIFY(named.data(ReportsModel::CompletedRole).toBool());

    const QModelIndex unnamed = model.index(0);
    QCOMPARE(unnamed.data().toString(), QStringLiteral("Static Throttle Sweep"));
    // The expected headline is worked out from the opened run, so the model's text is held against
    // the analysis and not against a number written here.
    const std::optional<RunFigure> headline = RunAnalysis::of(*app.opened(model.runAt(0))).headline;
    // Leaves the test when there is no figure; the lines below read through the optional.
    QVERIFY(headline);
    QCOMPARE(unnamed.data(ReportsModel::HeadlineDisplayRole).toString(), headline->display);
    // The row writes its unit in the operator's language.
    model.setCatalogue(S::russian());
    const QString russian = unnamed.data(ReportsModel::HeadlineDisplayRole).toString();
    QCOMPARE(russian, figureDisplay(S::russian(), *headline));
    // The comparison above uses figureDisplay on both sides in effect, and would pass if that left
    // an English unit in. Looking for Latin letters catches this.
    QVERIFY2(!russian.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
             qPrintable(russian));
    model.setCatalogue(S::english());
    QVERIFY(!unnamed.data(ReportsModel::HeadlineLabelRole).toString().isEmpty());

    const QModelIndex interrupted = model.index(2);
    QVERIFY(interrupted.data(ReportsModel::InterruptedRole).toBool());
    QVERIFY(!interrupted.data(ReportsModel::CompletedRole).toBool());

    const QModelIndex noProfile = model.index(3);
    QCOMPARE(noProfile.data(ReportsModel::DeviceRole).toString(), QStringLiteral("No profile"));
    // The bench of this run is an invalid value, not an empty text, so a reader of the role can
    // tell that there is none.
    QVERIFY(!noProfile.data(ReportsModel::BenchRole).isValid());
    model.setCatalogue(S::russian());
    QCOMPARE(noProfile.data(ReportsModel::DeviceRole).toString(), S::russian().reportNoDevice());
    // Equality with the catalogue would also hold if the Russian catalogue gave the English words;
    // this rules that out.
    QVERIFY(noProfile.data(ReportsModel::DeviceRole).toString() != QStringLiteral("No profile"));

    // Newest first: the device without a profile ran last.
    QCOMPARE(model.deviceNames(),
             (QStringList{S::russian().reportNoDevice(), QStringLiteral("Motor B"),
                          QStringLiteral("Motor A")}));
}

void TestReportsModel::followsRunsFiledAndDeleted()
{
    QTemporaryDir folder;
    AppOnVirtualBench app({}, folderWithFixtures(folder));
    AppState& state = app.state();
    ReportsModel model(state);
    ReportFilterModel newestFirst(model);
    Tester tester(&model, fatal);
    Tester proxyTester(&newestFirst, fatal);
    // The spies start after the four fixtures are loaded, so they count only what the test itself
    // causes.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    QVERIFY(app.connect());
    QVERIFY(app.arm());
    state.startManualRun();
    app.run(300);
    // Disarming is a task that goes on while the bench runs. The probe holds it during app.run,
    // and by the end of that the manual run has been filed as the fifth.
    TaskProbe<void> disarming(state.disarm());
    app.run(500);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(inserted.size(), 1);
    // The source model keeps the state's order, so the new run is its last row, 4. The filter
    // model turns the order round and has the same run in row 0.
    QCOMPARE(model.runAt(4), state.runs().back());
    // The run just filed is the newest.
    QCOMPARE(newestFirst.index(0, 0).data(ReportsModel::IdRole).toString(),
             state.runs().back()->id());

    // A pointer of its own keeps the summary alive after the state lets go of it; its id is read
    // below.
    const ListedReport second = state.runs().at(1);
    state.deleteReport(*second);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(removed.size(), 1);
    // The signal carries the parent, the first row and the last row, so argument 1 is the first
    // row removed. Run 1 of the state was row 1 of the model.
    QCOMPARE(removed.back().at(1).toInt(), 1);
    QVERIFY(!column(model, ReportsModel::IdRole).contains(second->id()));

    state.clearReports();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(newestFirst.rowCount(), 0);
    // Clearing must also come as removed rows. A reset would make an attached view drop its
    // selection and current row.
    QCOMPARE(resets.size(), 0);
}

void TestReportsModel::filtersNewestFirst_data()
{
    QTest::addColumn<int>("mode"); // -1: no filter
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("clocks");

    // The order goes by date and time together, so the clocks alone look unsorted: 10:00 and 08:00
    // are of 8 March, 14:30 and 09:05 of 7 March.
    QTest::newRow("no filter") << -1 << QString()
                               << QStringList{"10:00", "08:00", "14:30", "09:05"};
    QTest::newRow("sweeps") << int(AnalyzeMode::sweep) << QString()
                            << QStringList{"08:00", "09:05"};
    QTest::newRow("one device") << -1 << QStringLiteral("Motor B") << QStringList{"08:00", "14:30"};
    QTest::newRow("sweeps on one device")
        << int(AnalyzeMode::sweep) << QStringLiteral("Motor B") << QStringList{"08:00"};
    // Runs without a profile are filtered by the text the device role shows for them, in the
    // current language.
    QTest::newRow("no profile") << -1 << QStringLiteral("No profile") << QStringList{"10:00"};
    QTest::newRow("a device with no runs") << -1 << QStringLiteral("Gone") << QStringList{};
    QTest::newRow("a kind never run") << int(AnalyzeMode::thermal) << QString() << QStringList{};
}

void TestReportsModel::filtersNewestFirst()
{
    QFETCH(int, mode);
    QFETCH(QString, device);
    QFETCH(QStringList, clocks);

    QTemporaryDir folder;
    AppOnVirtualBench app({}, folderWithFixtures(folder));
    ReportsModel model(app.state());
    ReportFilterModel listed(model);
    Tester tester(&listed, fatal);

    if (mode >= 0)
        listed.setModeFilter(AnalyzeMode(mode));
    // A null text in the data means that no device filter is set; "Gone" is a filter that matches
    // nothing.
    if (!device.isNull())
        listed.setDeviceFilter(device);
    QCOMPARE(column(listed, ReportsModel::ClockRole), clocks);

    listed.setModeFilter(std::nullopt);
    listed.setDeviceFilter(std::nullopt);
    QCOMPARE(listed.rowCount(), 4);
}

void TestReportsModel::groupsByCalendarDay()
{
    QTemporaryDir folder;
    AppOnVirtualBench app({}, folderWithFixtures(folder));
    ReportsModel model(app.state());
    ReportFilterModel listed(model);
    Tester tester(&listed, fatal);

    using Group = ReportFilterModel::DayGroup;
    // Each group is its day, its first row and its size. 8 March takes rows 0 and 1, so 7 March
    // starts at row 2.
    QCOMPARE(listed.dayGroups(),
             (QList<Group>{{QDate(2025, 3, 8), 0, 2}, {QDate(2025, 3, 7), 2, 2}}));
    QList<bool> opens;
    QList<int> counts;
    for (int row = 0; row < listed.rowCount(); ++row) {
        opens.append(listed.index(row, 0).data(ReportFilterModel::FirstOfDayRole).toBool());
        counts.append(listed.index(row, 0).data(ReportFilterModel::DayCountRole).toInt());
    }
    QCOMPARE(opens, (QList<bool>{true, false, true, false}));
    QCOMPARE(counts, (QList<int>{2, 2, 2, 2}));

    // Narrowed to one device, each day holds only its runs.
    listed.setDeviceFilter(QStringLiteral("Motor B"));
    QCOMPARE(listed.dayGroups(),
             (QList<Group>{{QDate(2025, 3, 8), 0, 1}, {QDate(2025, 3, 7), 1, 1}}));
    // Row 1 was the second run of 8 March before the filter and now opens 7 March, so the role
    // must follow the rows that are left.
    QCOMPARE(listed.index(1, 0).data(ReportFilterModel::FirstOfDayRole).toBool(), true);
}

void TestReportsModel::followsRunsFiledAndDeletedWhileFiltered()
{
    QTemporaryDir folder;
    AppOnVirtualBench app({}, folderWithFixtures(folder));
    AppState& state = app.state();
    ReportsModel model(state);
    ReportFilterModel sweeps(model);
    // Set before the spies, so the rows this filter hides are not counted as removals.
    sweeps.setModeFilter(AnalyzeMode::sweep);
    Tester tester(&sweeps, fatal);
    QSignalSpy inserted(&sweeps, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&sweeps, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&sweeps, &QAbstractItemModel::modelReset);
    QCOMPARE(sweeps.rowCount(), 2);
    QVERIFY(app.connect());
    QVERIFY(app.arm());

    // A sweep filed comes in as the newest row, in a day of its own.
    state.setMode(AnalyzeMode::sweep);
    state.startCurrentProcedure();
    app.run(1'000);
    state.stopAnalysis();
    app.run(10);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.back().at(1).toInt(), 0);
    QCOMPARE(sweeps.rowCount(), 3);
    QCOMPARE(sweeps.index(0, 0).data(ReportsModel::IdRole).toString(), state.runs().back()->id());
    // The new row moves the older groups down by one, so their roles are checked on every row and
    // not just on the new one.
    QVERIFY(groupRolesAgree(sweeps));

    // A manual session is filed outside the filter.
    state.startManualRun();
    app.run(300);
    state.stopAnalysis();
    app.run(10);
    // Four fixtures, the sweep and the manual session make six in the state, while the filtered
    // list has seen one insertion.
    QCOMPARE(int(state.runs().size()), 6);
    QCOMPARE(inserted.size(), 1);

    // Deleting outside the filter moves nothing; a listed sweep leaves as its own row.
    state.deleteReport(*state.runsOf(AnalyzeMode::kv).front());
    QCOMPARE(removed.size(), 0);
    const ListedReport older = state.runsOf(AnalyzeMode::sweep).front();
    // The state lists the oldest run first and the filter model last, so the front sweep is the
    // bottom row: 2 of 3.
    const int row = sweeps.rowCount() - 1;
    QCOMPARE(sweeps.index(row, 0).data(ReportsModel::IdRole).toString(), older->id());
    state.deleteReport(*older);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.back().at(1).toInt(), row);
    QCOMPARE(sweeps.rowCount(), 2);
    QVERIFY(groupRolesAgree(sweeps));

    // A second filter on top narrows the same rows.
    sweeps.setDeviceFilter(S::english().reportNoDevice());
    QVERIFY(groupRolesAgree(sweeps));
    QCOMPARE(resets.size(), 0);
}

// The models need no window, so the test runs on a core application and without a display.
QTEST_GUILESS_MAIN(TestReportsModel)
#include "test_reports_model.moc"

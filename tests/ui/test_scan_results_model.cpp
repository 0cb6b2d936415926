/*
 * Runs the scan list model over a simulated radio and a hand-moved clock, and checks which rows
 * appear, in what order, and by which model signals. Each scan test adds peripherals, starts the
 * scan and advances the clock past an advertising interval before it reads a row. Signal spies are
 * attached after the first listing, so their counts cover just the change under test. The row
 * differences that let a list change without a reset are checked apart from the radio, as tables
 * of key lists.
 */
#include "l10n/s.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "state/bench_scan.h"
#include "transport/nordic_uart.h"
#include "ui/models/row_changes.h"
#include "ui/models/scan_results_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// The 100 ms interval is shorter than the 150 ms the tests advance by, so one advance covers a
// full interval of each device. The shared pointer lets a test keep hold of a device after giving
// it to the radio and silence it later.
std::shared_ptr<SimPeripheral> device(QString id, std::optional<QString> name, bool bench,
                                      int rssi = -60)
{
    auto peripheral = std::make_shared<SimPeripheral>(std::move(id));
    peripheral->setName(std::move(name));
    peripheral->setRssi(rssi);
    peripheral->setAdvertisingIntervalMs(100);
    // The advertised service is what makes a device count as a bench; the names are for reading
    // only.
    if (bench)
        peripheral->setAdvertisedServices({NordicUart::serviceUuid});
    return peripheral;
}

// A scan on the simulated radio with its model under the model tester.
struct Listing {
    // The order of the members matters: each is built from a reference to one above it, and
    // destruction runs the other way, so the tester and the model go before the scan, radio and
    // clock they refer to.
    ManualClock clock;
    SimRadio radio{clock};
    BenchScan scan{radio, clock};
    ScanResultsModel model{scan};
    // In fatal mode a row signal that disagrees with the row count aborts the run, so every test
    // that builds a Listing also checks the model's bookkeeping.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    QStringList ids() const
    {
        QStringList ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.append(model.index(row).data(ScanResultsModel::DeviceIdRole).toString());
        return ids;
    }
};

} // namespace

class TestScanResultsModel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot ending in _data as a test: it fills the table, and the slot of
    // the same name then runs once per row.
    void rowChanges_data();
    void rowChanges();

    void listsBenchesFirstAndOthersWhenAsked();
    void followsTheAirRowByRow();
    void tellsHowFreshEachDeviceIs_data();
    void tellsHowFreshEachDeviceIs();
    void speaksTheCataloguesLanguage();
};

void TestScanResultsModel::rowChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("reset");
    // The pairs are flattened, so {0, 0, 3, 4} stands for the ranges 0 to 0 and 3 to 4, both ends
    // included.
    QTest::addColumn<QList<int>>("removals");   // first, last pairs
    QTest::addColumn<QList<int>>("insertions"); // first, last pairs

    QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"} << false << QList<int>{}
                          << QList<int>{};
    QTest::newRow("appended") << QStringList{"a"} << QStringList{"a", "b", "c"} << false
                              << QList<int>{} << QList<int>{1, 2};
    // Taking row 4 (e) out before row 1 (b) keeps the index 1 valid; removing from the front would
    // shift the later ranges.
    QTest::newRow("removed apart, last first")
        << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "c", "d"} << false
        << QList<int>{4, 4, 1, 1} << QList<int>{};
    // Removing row 1 leaves a, c. Inserting at 0 gives x, a, c, and then 3 to 4 takes y, z:
    // insertion indexes are places in the finished list.
    QTest::newRow("removed and inserted")
        << QStringList{"a", "b", "c"} << QStringList{"x", "a", "c", "y", "z"} << false
        << QList<int>{1, 1} << QList<int>{0, 0, 3, 4};
    // Rows that swap places are not described as ranges: the answer is a reset with both range
    // lists empty.
    QTest::newRow("reordered") << QStringList{"a", "b"} << QStringList{"b", "a"} << true
                               << QList<int>{} << QList<int>{};
    // Keys must be unique for old and new rows to be paired, so a duplicate also ends in a reset.
    QTest::newRow("repeated key") << QStringList{"a"} << QStringList{"a", "a"} << true
                                  << QList<int>{} << QList<int>{};
}

void TestScanResultsModel::rowChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, reset);
    QFETCH(QList<int>, removals);
    QFETCH(QList<int>, insertions);

    const RowChanges changes = RowChanges::between(before, after);
    QCOMPARE(changes.reset, reset);
    QList<int> removed;
    for (const auto& [first, last] : changes.removals)
        removed << first << last;
    QList<int> inserted;
    for (const auto& [first, last] : changes.insertions)
        inserted << first << last;
    QCOMPARE(removed, removals);
    QCOMPARE(inserted, insertions);

    // Applied in order, the ranges turn the old list into the new one.
    if (!reset) {
        QStringList rows = before;
        for (const auto& [first, last] : changes.removals)
            rows.remove(first, last - first + 1);
        // The removals must be done by now. Ranges come in ascending order, so everything before
        // the row is already final and after.at(row) is the value that belongs there.
        for (const auto& [first, last] : changes.insertions) {
            for (int row = first; row <= last; ++row)
                rows.insert(row, after.at(row));
        }
        QCOMPARE(rows, after);
    }
}

void TestScanResultsModel::listsBenchesFirstAndOthersWhenAsked()
{
    // The two kinds are added in turn, and W1 before P1, so the expected list shows the benches
    // grouped first and the order of adding kept within a group. Sorting by id would put P1 ahead
    // of W1.
    Listing listing;
    listing.radio.addPeripheral(device("W1", QStringLiteral("Watch"), false));
    listing.radio.addPeripheral(device("B1", QStringLiteral("Bench 1"), true));
    listing.radio.addPeripheral(device("P1", std::nullopt, false));
    listing.radio.addPeripheral(device("B2", QStringLiteral("Bench 2"), true));
    listing.scan.start();
    listing.clock.advance(150);

    QCOMPARE(listing.ids(), (QStringList{"B1", "B2"}));
    QVERIFY(listing.model.index(0).data(ScanResultsModel::IsBenchRole).toBool());

    QSignalSpy resets(&listing.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&listing.model, &QAbstractItemModel::rowsInserted);
    listing.model.setIncludeOthers(true);
    QCOMPARE(listing.ids(), (QStringList{"B1", "B2", "W1", "P1"}));
    QCOMPARE(listing.model.index(3).data().toString(), QStringLiteral("Unnamed device"));
    QVERIFY(!listing.model.index(2).data(ScanResultsModel::IsBenchRole).toBool());
    // W1 and P1 land side by side in rows 2 and 3, so one insertion covers both.
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(resets.size(), 0);

    listing.model.setIncludeOthers(false);
    QCOMPARE(listing.ids(), (QStringList{"B1", "B2"}));
    QCOMPARE(resets.size(), 0);
}

void TestScanResultsModel::followsTheAirRowByRow()
{
    Listing listing;
    listing.model.setIncludeOthers(true);
    auto quiet = device("Q1", QStringLiteral("Quiet"), false);
    listing.radio.addPeripheral(quiet);
    // At -70 this bench is weaker than Q1 at -60 and is still listed first: being a bench
    // outweighs signal strength.
    listing.radio.addPeripheral(device("B1", QStringLiteral("Bench 1"), true, -70));
    listing.scan.start();
    listing.clock.advance(150);
    QCOMPARE(listing.ids(), (QStringList{"B1", "Q1"}));

    QSignalSpy resets(&listing.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&listing.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&listing.model, &QAbstractItemModel::rowsRemoved);

    // A new bench goes in among the benches, ahead of the other device.
    listing.radio.addPeripheral(device("B2", QStringLiteral("Bench 2"), true));
    listing.clock.advance(150);
    QCOMPARE(listing.ids(), (QStringList{"B1", "B2", "Q1"}));
    QCOMPARE(inserts.size(), 1);
    // Argument 0 of the signal is the parent index; argument 1 is the first row inserted.
    QCOMPARE(inserts.first().at(1).toInt(), 1);

    // Quiet for more than two minutes: its row goes, the others stay where they are.
    quiet->setAdvertising(false);
    listing.clock.advance(122'000);
    QCOMPARE(listing.ids(), (QStringList{"B1", "B2"}));
    QCOMPARE(removals.size(), 1);
    // Q1 moved from row 1 to row 2 when B2 went in. The benches advertise throughout the jump, so
    // only this row ages out.
    QCOMPARE(removals.first().at(1).toInt(), 2);
    QCOMPARE(resets.size(), 0);
}

void TestScanResultsModel::tellsHowFreshEachDeviceIs_data()
{
    QTest::addColumn<qint64>("quietMs");
    QTest::addColumn<QString>("freshness");
    QTest::addColumn<bool>("stale");

    // Ages round down to whole units: 61 s reads as 1 min. A device turns stale somewhere between
    // the seven and the nine second rows.
    QTest::newRow("just heard") << qint64(0) << QStringLiteral("now") << false;
    QTest::newRow("seven seconds") << qint64(7'000) << QStringLiteral("7 s ago") << false;
    QTest::newRow("nine seconds") << qint64(9'000) << QStringLiteral("9 s ago") << true;
    QTest::newRow("a minute") << qint64(61'000) << QStringLiteral("1 min ago") << true;
}

void TestScanResultsModel::tellsHowFreshEachDeviceIs()
{
    QFETCH(qint64, quietMs);
    QFETCH(QString, freshness);
    QFETCH(bool, stale);

    Listing listing;
    auto bench = device("B1", QStringLiteral("Bench 1"), true, -55);
    listing.radio.addPeripheral(bench);
    listing.scan.start();
    listing.clock.advance(1'000); // the ageing pass puts the scan's clock on 1 s
    bench->setAdvertising(false);
    // The ageing pass puts the scan's clock on whole seconds; the last advertisement came at
    // most one interval before the bench fell silent.
    listing.clock.advance(quietMs);
    const QModelIndex row = listing.model.index(0);
    const qint64 age = row.data(ScanResultsModel::AgeMsRole).toLongLong();
    // The last advertisement falls between 900 and 1000 ms, so seven quiet seconds give an age of
    // 7000 to 7100 ms, which still reads as 7 s.
    QVERIFY2(age >= quietMs && age <= quietMs + 100, qPrintable(QString::number(age)));
    QCOMPARE(row.data(ScanResultsModel::FreshnessRole).toString(), freshness);
    QCOMPARE(row.data(ScanResultsModel::StaleRole).toBool(), stale);
    // A stale device gives no signal strength at all, so a view cannot show an old reading as a
    // current one.
    QCOMPARE(row.data(ScanResultsModel::RssiRole).isValid(), !stale);
}

void TestScanResultsModel::speaksTheCataloguesLanguage()
{
    Listing listing;
    listing.model.setIncludeOthers(true);
    // A name of nothing but spaces counts as no name.
    listing.radio.addPeripheral(device("P1", QStringLiteral("  "), false));
    listing.scan.start();
    listing.clock.advance(150);

    QSignalSpy changes(&listing.model, &QAbstractItemModel::dataChanged);
    listing.model.setCatalogue(S::russian());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(listing.model.index(0).data().toString(), S::russian().text("Unnamed device"));
    // Without this, a catalogue that fell back to English would pass the comparison above.
    QVERIFY(listing.model.index(0).data().toString() != QStringLiteral("Unnamed device"));
    QCOMPARE(listing.model.index(0).data(ScanResultsModel::FreshnessRole).toString(),
             S::russian().text(S::Entry{"now", "a device last heard under two seconds ago"}));
}

QTEST_GUILESS_MAIN(TestScanResultsModel)
#include "test_scan_results_model.moc"

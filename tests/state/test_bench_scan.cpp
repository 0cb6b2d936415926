/*
 * Runs a BenchScan against a simulated radio on a hand-driven clock and checks what it reports:
 * the devices around, the Bluetooth state, the error text and the record to connect with. A test
 * first sets up the radio with peripherals or failures, then starts the scan or turns Bluetooth
 * on. It then advances the clock so that the simulated work can happen, and reads the result back
 * from the scan.
 */
#include "l10n/s.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "state/bench_scan.h"
#include "support/task_probe.h"
#include "transport/ble_records.h"
#include "transport/nordic_uart.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Advertises every 100 ms, so the 150 ms the tests let pass spans a full interval. With no
// services given, the peripheral is an ordinary device and not a bench.
std::shared_ptr<SimPeripheral> device(QString id, std::optional<QString> name, int rssi,
                                      QStringList services = {})
{
    auto peripheral = std::make_shared<SimPeripheral>(std::move(id));
    peripheral->setName(std::move(name));
    peripheral->setRssi(rssi);
    peripheral->setAdvertisingIntervalMs(100);
    peripheral->setAdvertisedServices(std::move(services));
    return peripheral;
}

// The order of the members matters: the radio takes the clock and the scan takes both, so each
// must be constructed after what it refers to and destroyed before it.
struct Scan {
    ManualClock clock;
    SimRadio radio{clock};
    BenchScan scan{radio, clock};
};

} // namespace

class TestBenchScan : public QObject {
    Q_OBJECT

private slots:
    void listsTheDevicesAroundAsValues();
    void wordsItsState_data();
    void wordsItsState();
    void aFailedTurnOnShowsAsTheError();
    void givesTheRecordToConnectWith();
};

void TestBenchScan::listsTheDevicesAroundAsValues()
{
    Scan scan;
    scan.radio.addPeripheral(device("W1", QStringLiteral("Watch"), -80));
    scan.radio.addPeripheral(
        device("B1", QStringLiteral("Bench 1"), -50, {NordicUart::serviceUuid}));
    QSignalSpy changes(&scan.scan, &BenchScan::changed);

    scan.scan.start();
    QVERIFY(scan.scan.scanning());
    scan.clock.advance(150);

    // The watch was added first and comes first, although the bench has the stronger signal, -50
    // against -80.
    QCOMPARE(scan.scan.sightings().size(), 2);
    // Only B1 advertises the Nordic UART service; the name "Bench 1" is not what is being tested.
    QCOMPARE(scan.scan.benchCount(), 1);
    const ScanSighting& bench = scan.scan.sightings().at(1);
    QCOMPARE(bench.deviceId, QStringLiteral("B1"));
    QCOMPARE(bench.name, std::optional(QStringLiteral("Bench 1")));
    QCOMPARE(bench.rssi, std::optional(-50));
    QVERIFY(bench.bench);
    QVERIFY(!scan.scan.sightings().at(0).bench);
    QVERIFY(changes.size() >= 3); // started, then one per new device
    QCOMPARE(bench.ageAt(scan.scan.now()), bench.lastSeen.msecsTo(scan.scan.now()));

    // Stopping keeps both sightings in the list; it takes clear() to empty it.
    scan.scan.stop();
    QVERIFY(!scan.scan.scanning());
    QCOMPARE(scan.scan.sightings().size(), 2);
    scan.scan.clear();
    QVERIFY(scan.scan.sightings().isEmpty());
}

void TestBenchScan::wordsItsState_data()
{
    // The enums travel through the table as int and are cast back in the test. An empty error
    // stands for no error text at all.
    QTest::addColumn<int>("adapter");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("failStart");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");

    QTest::newRow("powered on") << int(AdapterState::poweredOn) << false << false
                                << int(BluetoothState::poweredOn) << QString();
    // The platform refuses to scan without Bluetooth; its own words are shown.
    QTest::newRow("powered off") << int(AdapterState::poweredOff) << false << false
                                 << int(BluetoothState::poweredOff)
                                 << QStringLiteral("Bluetooth is not powered on");
    QTest::newRow("unauthorized") << int(AdapterState::unauthorized) << false << false
                                  << int(BluetoothState::unauthorized)
                                  << QStringLiteral("Bluetooth is not powered on");
    // The adapter is set to powered on here, yet the state must come out as unknown, with a
    // general message in place of the radio's "no adapter".
    QTest::newRow("unreadable") << int(AdapterState::poweredOn) << true << false
                                << int(BluetoothState::unknown)
                                << QStringLiteral("Bluetooth is unavailable.");
    // A refused scan does not change the Bluetooth state; only the error tells of it, in the
    // radio's own words.
    QTest::newRow("scan refused") << int(AdapterState::poweredOn) << false << true
                                  << int(BluetoothState::poweredOn) << QStringLiteral("radio busy");
}

void TestBenchScan::wordsItsState()
{
    QFETCH(int, adapter);
    QFETCH(bool, unreadable);
    QFETCH(bool, failStart);
    QFETCH(int, expected);
    QFETCH(QString, error);

    Scan scan;
    scan.radio.setAdapterState(AdapterState(adapter));
    // The failures have to be in place before start(), which is the call that runs into them.
    if (unreadable)
        scan.radio.setAdapterUnreadable(QStringLiteral("no adapter"));
    if (failStart)
        scan.radio.setScanStartFailure(QStringLiteral("radio busy"));
    scan.scan.start();
    scan.clock.advance(10);

    QCOMPARE(int(scan.scan.bluetoothState()), expected);
    const std::optional<QString> text = scan.scan.errorText(S::english());
    QCOMPARE(text.value_or(QString()), error);
    if (failStart)
        QVERIFY(!scan.scan.scanning());
}

void TestBenchScan::aFailedTurnOnShowsAsTheError()
{
    Scan scan;
    scan.radio.setAdapterState(AdapterState::poweredOff);
    scan.radio.setTurnOnFailure(QStringLiteral("denied"));
    QSignalSpy changes(&scan.scan, &BenchScan::changed);

    // The task succeeds even though the radio refuses: the failure is reported through errorText()
    // and not through the task.
    TaskProbe<void> turning(scan.scan.turnBluetoothOn());
    scan.clock.advance(10);

    QVERIFY(turning.succeeded());
    QCOMPARE(scan.scan.errorText(S::english()),
             std::optional(QStringLiteral("Could not turn Bluetooth on.")));
    // The same failure is worded in whichever language is asked for, without a second attempt.
    QCOMPARE(scan.scan.errorText(S::russian()),
             std::optional(S::russian().text("Could not turn Bluetooth on.")));
    QVERIFY(!changes.isEmpty());
}

void TestBenchScan::givesTheRecordToConnectWith()
{
    Scan scan;
    scan.radio.addPeripheral(
        device("B1", QStringLiteral("Bench 1"), -50, {NordicUart::serviceUuid}));
    scan.scan.start();
    scan.clock.advance(150);

    // The record is looked up by device id and comes as a pointer, null for an id the scan has not
    // seen.
    const BleDevice* record = scan.scan.record(QStringLiteral("B1"));
    QVERIFY(record);
    QCOMPARE(record->id, QStringLiteral("B1"));
    QCOMPARE(record->name, std::optional(QStringLiteral("Bench 1")));
    QCOMPARE(scan.scan.record(QStringLiteral("nobody")), nullptr);
}

QTEST_GUILESS_MAIN(TestBenchScan)
#include "test_bench_scan.moc"

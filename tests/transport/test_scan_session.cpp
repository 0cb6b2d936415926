/*
 * Runs a scan session over a simulated radio and a hand-driven clock, so advertisements, delayed
 * refreshes and ageing passes come only when a test advances time. The first tests fold records
 * into a single sighting without a session; the rest start one and check its lists, its error and
 * how often it notified. The notification count accumulates from construction, so each expected
 * number includes the one from start. The timings are chosen so that a moment just before and one
 * just after a deadline give different counts.
 */
#include "domain/scan_error_kind.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "support/task_probe.h"
#include "transport/ble_sighting.h"
#include "transport/nordic_uart.h"
#include "transport/scan_session.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// The manual clock has to begin at this same moment, because tests compare the session's now()
// with offsets from it.
const QDateTime t0(QDate(2026, 1, 5), QTime(12, 0));

// The id is fixed, so successive records stand for one device heard again. An absent name and an
// empty one are separate inputs here.
BleDevice record(std::optional<QString> name, std::optional<int> rssi, QStringList services = {})
{
    return {QStringLiteral("D1"), std::move(name), rssi, std::move(services)};
}

// The interval is also the delay before the first advertisement: 300 means first heard 300 ms
// after the scan starts. The shared pointer lets a test keep hold of the peripheral and silence it
// later.
std::shared_ptr<SimPeripheral> device(QString id, qint64 intervalMs, QStringList services = {})
{
    auto peripheral = std::make_shared<SimPeripheral>(std::move(id));
    peripheral->setAdvertisingIntervalMs(intervalMs);
    peripheral->setAdvertisedServices(std::move(services));
    return peripheral;
}

// A session on a simulated radio, counting its notifications.
struct Scan {
    // Declaration order matters: the radio and session are built on the clock, and the spy on the
    // session, so each must come after what it refers to. Destruction then runs in reverse.
    ManualClock clock;
    SimRadio radio{clock};
    ScanSession session{radio, clock};
    QSignalSpy changes{&session, &ScanSession::changed};
};

} // namespace

// Tests that need a session build their own Scan, so no state passes between them. Because the
// class is declared in a .cpp, Q_OBJECT needs the .moc include at the end.
class TestScanSession : public QObject {
    Q_OBJECT

private slots:
    void smoothsTheSignal_data();
    void smoothsTheSignal();
    void keepsTheNameAndItsRecord();
    void collectsServicesInFirstSeenOrder();
    void recognisesABenchByItsServiceInAnyForm_data();
    void recognisesABenchByItsServiceInAnyForm();

    void showsNewDevicesAtOnceAndSplitsBenchesFromOthers();
    void coalescesUpdatesOfKnownDevices();
    void aNewDeviceCancelsThePendingRefresh();
    void dropsADeviceQuietForMoreThan120Seconds();
    void aSecondStartDoesNothing();
    void stopEndsTheScanAndKeepsTheSightings();
    void scanFailureStopsScanning_data();
    void scanFailureStopsScanning();
    void unreadableAdapterStillScans();
    void followsAdapterChanges();
    void enableAdapterReportsFailure();
    void disposeStopsEverything();
    void errorKindNames();
};

void TestScanSession::smoothsTheSignal_data()
{
    QTest::addColumn<QList<int>>("readings"); // 0 stands for an advertisement without rssi
    QTest::addColumn<int>("smoothed");

    // A new reading moves the value a quarter of the way: -70 + 20 / 4 = -65.
    QTest::newRow("quarter step") << QList<int>{-70, -50} << -65;
    // Continues from -65: adding 15 / 4 gives -61.25, rounded to -61.
    QTest::newRow("rounded") << QList<int>{-70, -50, -50} << -61;
    // Rounding by floor(x + 0.5) would give -69 here, so the row pins the rule for negative
    // halves.
    QTest::newRow("half away from zero") << QList<int>{-70, -68} << -70; // -69.5
    QTest::newRow("absent keeps") << QList<int>{-70, 0} << -70;
    QTest::newRow("first reading taken") << QList<int>{0, -80} << -80;
}

void TestScanSession::smoothsTheSignal()
{
    QFETCH(QList<int>, readings);
    QFETCH(int, smoothed);
    auto rssi = [](int reading) { return reading == 0 ? std::nullopt : std::optional(reading); };

    // Only the opening reading goes through first(); seenAgain() returns the updated sighting, so
    // its result must be assigned back.
    BleSighting sighting = BleSighting::first(record(std::nullopt, rssi(readings.first())), t0);
    for (int i = 1; i < readings.size(); ++i)
        sighting = sighting.seenAgain(record(std::nullopt, rssi(readings.at(i))), t0.addSecs(i));

    QCOMPARE(sighting.rssi(), std::optional(smoothed));
}

// An advertisement without a name, whether absent or empty, must not displace the known name or
// its record, yet it still counts as being seen.
void TestScanSession::keepsTheNameAndItsRecord()
{
    const BleDevice named = record(QStringLiteral("Bench 7"), -60);
    BleSighting sighting = BleSighting::first(named, t0);
    sighting = sighting.seenAgain(record(std::nullopt, -40), t0.addSecs(1));
    sighting = sighting.seenAgain(record(QString(), -40), t0.addSecs(2));

    QCOMPARE(sighting.name(), std::optional<QString>(QStringLiteral("Bench 7")));
    // The whole named record is kept, including its rssi of -60, although later records carried
    // -40.
    QCOMPARE(sighting.device(), named);
    QCOMPARE(sighting.firstSeen(), t0);
    QCOMPARE(sighting.lastSeen(), t0.addSecs(2));
    // Age runs from the last sighting, not the first: 5 s - 2 s = 3000 ms.
    QCOMPARE(sighting.ageAt(t0.addSecs(5)), 3000);

    const BleDevice renamed = record(QStringLiteral("Bench 8"), -40);
    QCOMPARE(sighting.seenAgain(renamed, t0.addSecs(3)).device(), renamed);

    // An empty name is reported as no name at all, and the first real one fills it in.
    BleSighting nameless = BleSighting::first(record(QString(), -60), t0);
    QCOMPARE(nameless.name(), std::nullopt);
    QCOMPARE(nameless.seenAgain(named, t0).name(), named.name);
}

// Services accumulate as a union: the repeated 180f adds nothing, and an advertisement listing
// none removes none.
void TestScanSession::collectsServicesInFirstSeenOrder()
{
    BleSighting sighting = BleSighting::first(record(std::nullopt, -60, {"180a", "180f"}), t0);
    sighting = sighting.seenAgain(record(std::nullopt, -60, {"180f", "1812"}), t0);
    sighting = sighting.seenAgain(record(std::nullopt, -60, {}), t0);

    QCOMPARE(sighting.services(), (QStringList{"180a", "180f", "1812"}));
}

void TestScanSession::recognisesABenchByItsServiceInAnyForm_data()
{
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<bool>("bench");

    QTest::newRow("canonical") << QStringList{NordicUart::serviceUuid} << true;
    // The bench service is also second in the list, so matching only the first entry would fail.
    QTest::newRow("upper case") << QStringList{"180F", "6E400001-B5A3-F393-E0A9-E50E24DCCA9E"}
                                << true;
    QTest::newRow("braced") << QStringList{"{6e400001-b5a3-f393-e0a9-e50e24dcca9e}"} << true;
    QTest::newRow("RX is no service") << QStringList{NordicUart::rxUuid} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void TestScanSession::recognisesABenchByItsServiceInAnyForm()
{
    QFETCH(QStringList, services);
    QFETCH(bool, bench);
    QCOMPARE(BleSighting::first(record(std::nullopt, -60, services), t0).isBench(), bench);
}

// The devices are first heard at 300 and 500 ms, and the watch is not due again until 600, so each
// step adds exactly one notification.
void TestScanSession::showsNewDevicesAtOnceAndSplitsBenchesFromOthers()
{
    Scan scan;
    scan.radio.addPeripheral(device("watch", 300));
    scan.radio.addPeripheral(device("bench", 500, {NordicUart::serviceUuid}));
    scan.session.start();
    QVERIFY(scan.session.isScanning());
    QCOMPARE(scan.changes.size(), 1);

    scan.clock.advance(300);
    QCOMPARE(scan.changes.size(), 2);
    scan.clock.advance(200);
    QCOMPARE(scan.changes.size(), 3);

    QCOMPARE(scan.session.seenCount(), 2);
    QCOMPARE(scan.session.benches().size(), 1);
    QCOMPARE(scan.session.benches().first().device().id, QStringLiteral("bench"));
    QCOMPARE(scan.session.others().first().device().id, QStringLiteral("watch"));
    QCOMPARE(scan.session.now(), t0.addMSecs(500));
}

// The first repeat, at 50 ms, sets the refresh for 300 ms. Later repeats must neither notify nor
// push that deadline back; the checks fall at 275, 299 and 300 ms.
void TestScanSession::coalescesUpdatesOfKnownDevices()
{
    Scan scan;
    scan.radio.addPeripheral(device("fast", 25));
    scan.session.start();
    scan.clock.advance(25); // first sighting: shown at once
    QCOMPARE(scan.changes.size(), 2);

    scan.clock.advance(250); // ten more advertisements, 50 ms to 275 ms
    QCOMPARE(scan.changes.size(), 2);
    scan.clock.advance(24);
    QCOMPARE(scan.changes.size(), 2);
    scan.clock.advance(1); // 250 ms after the first of them
    QCOMPARE(scan.changes.size(), 3);
}

void TestScanSession::aNewDeviceCancelsThePendingRefresh()
{
    Scan scan;
    scan.radio.addPeripheral(device("known", 100));
    scan.session.start();
    scan.clock.advance(200); // new at 100, refresh pending from 200
    QCOMPARE(scan.changes.size(), 2);

    scan.radio.addPeripheral(device("newcomer", 50)); // first seen at 250
    scan.clock.advance(50);
    QCOMPARE(scan.changes.size(), 3);
    // This
    scan.clock.advance(249); // the cancelled refresh would have fired at 450
    QCOMPARE(scan.changes.size(), 3);
}

// The limit is exclusive: at exactly 120 s of silence the device stays, and the next ageing pass,
// one second later, drops it.
void TestScanSession::dropsADeviceQuietForMoreThan120Seconds()
{
    Scan scan;
    auto quiet = device("quiet", 1000);
    scan.radio.addPeripheral(quiet);
    scan.radio.addPeripheral(device("steady", 1000));
    scan.session.start();
    scan.clock.advance(1000); // both seen at 1 s
    quiet->setAdvertising(false);

    scan.clock.advance(120'000); // ageing pass at 121 s: 120 s quiet
    QCOMPARE(scan.session.seenCount(), 2);
    const qsizetype changesBefore = scan.changes.size();
    // The steady device also advertises within this second, yet the whole second brings a single
    // notification.
    scan.clock.advance(1000); // 121 s quiet
    QCOMPARE(scan.session.seenCount(), 1);
    QCOMPARE(scan.changes.size(), changesBefore + 1);
    QCOMPARE(scan.session.now(), t0.addSecs(122));

    // A dropped device that returns counts as new and joins at the end, although it was the first
    // one added to the radio.
    quiet->setAdvertising(true);
    scan.clock.advance(1000);
    QCOMPARE(scan.session.sightings().size(), 2);
    QCOMPARE(scan.session.sightings().first().device().id, QStringLiteral("steady"));
    QCOMPARE(scan.session.sightings().last().device().id, QStringLiteral("quiet"));
}

void TestScanSession::aSecondStartDoesNothing()
{
    Scan scan;
    scan.session.start();
    scan.session.start();
    QCOMPARE(scan.radio.scanStarts(), 1);
    QCOMPARE(scan.changes.size(), 1);
    // An ageing pass notifies even when no device has been seen, which is what makes a duplicate
    // timer countable here.
    scan.clock.advance(1000);
    QCOMPARE(scan.changes.size(), 2); // one ageing timer, not two
}

void TestScanSession::stopEndsTheScanAndKeepsTheSightings()
{
    Scan scan;
    scan.radio.addPeripheral(device("watch", 100));
    scan.session.start();
    scan.clock.advance(100);
    scan.session.stop();

    QVERIFY(!scan.session.isScanning());
    QVERIFY(!scan.radio.isScanning());
    // One notification each for the start, the first sighting and the stop.
    QCOMPARE(scan.changes.size(), 3);
    // The wait is well beyond the 120 s limit, so a pass still running would have dropped the
    // watch.
    scan.clock.advance(200'000); // no ageing while stopped
    QCOMPARE(scan.session.seenCount(), 1);
    QCOMPARE(scan.changes.size(), 3);

    // Stopping again is silent, while clearing notifies even though no scan is running.
    scan.session.stop();
    QCOMPARE(scan.changes.size(), 3);
    scan.session.clear();
    QCOMPARE(scan.session.seenCount(), 0);
    QCOMPARE(scan.changes.size(), 4);

    scan.session.start();
    QCOMPARE(scan.radio.scanStarts(), 2);
    QVERIFY(scan.radio.isScanning());
}

void TestScanSession::scanFailureStopsScanning_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("cannot start") << true;
    QTest::newRow("fails later") << false;
}

// A scan refused at the start and one that breaks later must leave the session in the same state,
// with the radio's message passed on unchanged.
void TestScanSession::scanFailureStopsScanning()
{
    QFETCH(bool, atStart);
    Scan scan;
    if (atStart)
        scan.radio.setScanStartFailure(QStringLiteral("Scan throttled"));
    scan.session.start();
    if (!atStart)
        scan.radio.failScan(QStringLiteral("Scan throttled"));

    QVERIFY(!scan.session.isScanning());
    QCOMPARE(scan.session.errorKind(), ScanErrorKind::platform);
    QCOMPARE(scan.session.error(), std::optional<QString>(QStringLiteral("Scan throttled")));
    // Both rows expect the same total, so a refused start notifies as often as a start followed by
    // a failure.
    QCOMPARE(scan.changes.size(), 2);

    // The next successful start must also wipe the earlier error.
    scan.radio.setScanStartFailure(std::nullopt);
    scan.session.start();
    QVERIFY(scan.session.isScanning());
    QVERIFY(scan.radio.isScanning());
    QCOMPARE(scan.session.error(), std::nullopt);
}

// Failing to read the adapter is reported but does not end the scan, unlike a failure of the scan
// itself. The radio's reason gets a prefix here.
void TestScanSession::unreadableAdapterStillScans()
{
    Scan scan;
    scan.radio.setAdapterUnreadable(QStringLiteral("no permission"));
    scan.session.start();

    QCOMPARE(scan.session.errorKind(), ScanErrorKind::unavailable);
    QCOMPARE(scan.session.error(),
             std::optional<QString>(QStringLiteral("Bluetooth is unavailable: no permission")));
    QVERIFY(scan.radio.isScanning());
    QVERIFY(scan.session.isScanning());
}

void TestScanSession::followsAdapterChanges()
{
    Scan scan;
    scan.radio.setAdapterState(AdapterState::poweredOff);
    scan.session.start(); // reads powered off; the scan cannot start
    QCOMPARE(scan.session.adapterState(), AdapterState::poweredOff);
    // Later counts are relative to this, so the test does not depend on how often the failed start
    // notified.
    const qsizetype afterStart = scan.changes.size();

    scan.radio.setAdapterState(AdapterState::poweredOn);
    QCOMPARE(scan.session.adapterState(), AdapterState::poweredOn);
    QCOMPARE(scan.changes.size(), afterStart + 1);

    // The start and the state change add one notification each, making three with the earlier
    // change. A second subscription would report the state change twice.
    scan.session.start(); // subscribes once for the session's life
    scan.radio.setAdapterState(AdapterState::unauthorized);
    QCOMPARE(scan.changes.size(), afterStart + 3);
}

void TestScanSession::enableAdapterReportsFailure()
{
    Scan scan;
    scan.radio.setAdapterState(AdapterState::poweredOff);
    scan.radio.setTurnOnFailure(QStringLiteral("refused by the system"));
    // The task itself succeeds even when the adapter refuses; the failure is reported through
    // error() and errorKind().
    TaskProbe failing(scan.session.enableAdapter());
    QVERIFY(failing.succeeded());
    QCOMPARE(scan.session.errorKind(), ScanErrorKind::couldNotEnable);
    QCOMPARE(scan.session.error(),
             std::optional<QString>(QStringLiteral("Could not turn Bluetooth on: refused by the "
                                                   "system")));
    QCOMPARE(scan.changes.size(), 1);

    scan.radio.setTurnOnFailure(std::nullopt);
    TaskProbe working(scan.session.enableAdapter());
    QVERIFY(working.succeeded());
    QCOMPARE(scan.radio.adapterState(), AdapterState::poweredOn);
}

void TestScanSession::disposeStopsEverything()
{
    Scan scan;
    scan.radio.addPeripheral(device("watch", 100));
    scan.session.start();
    // First heard at 100 ms and again at 200, so a refresh is waiting until 450 and the ageing
    // timer is running too.
    scan.clock.advance(200); // refresh pending
    const qsizetype before = scan.changes.size();

    scan.session.dispose();
    QVERIFY(!scan.radio.isScanning());
    // The radio and the session share this clock, so zero means neither has left a timer behind.
    QCOMPARE(scan.clock.pendingTimers(), 0);
    // After disposal, an adapter change, a start and a clear must all pass without a notification,
    // and the start must not revive the scan.
    scan.radio.setAdapterState(AdapterState::poweredOff);
    scan.session.start();
    scan.session.clear();
    QCOMPARE(scan.changes.size(), before);
    QVERIFY(!scan.radio.isScanning());
}

// The names are spelled out in full, so renaming an enumerator cannot silently change them;
// couldNotEnable becomes snake case.
void TestScanSession::errorKindNames()
{
    QCOMPARE(scanErrorKindName(ScanErrorKind::platform), QStringLiteral("platform"));
    QCOMPARE(scanErrorKindName(ScanErrorKind::unavailable), QStringLiteral("unavailable"));
    QCOMPARE(scanErrorKindName(ScanErrorKind::couldNotEnable), QStringLiteral("could_not_enable"));
}

QTEST_GUILESS_MAIN(TestScanSession)
#include "test_scan_session.moc"

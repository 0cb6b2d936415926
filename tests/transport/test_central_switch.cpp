/*
 * Tests that code built on a BLE central keeps working when the central underneath it is replaced.
 * Each test puts one or two SimRadio objects on a shared ManualClock and wraps the first in a
 * CentralSwitch. Calls go down through the switch to its current radio, and signals come back up
 * through it from that radio alone. A running scan and the diagnostic logging setting must move
 * along with switchTo(). Work that takes time moves on only with clock.advance(), so outcomes are
 * read after it.
 */
#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/bench_scan.h"
#include "support/task_probe.h"
#include "transport/central_switch.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;

namespace {

// Gives one id per recorded signal, so a device heard several times appears several times. Callers
// therefore test with contains() and not by count. The spy must be on a signal whose first
// argument is a BleDevice.
QStringList idsSeen(const QSignalSpy& spy)
{
    QStringList ids;
    for (const QList<QVariant>& record : spy)
        ids.append(record.first().value<BleDevice>().id);
    return ids;
}

} // namespace

// Lets the state travel in a QVariant, which the data column, QFETCH and the reading of recorded
// signal arguments all need.
Q_DECLARE_METATYPE(corvane::AdapterState)

class TestCentralSwitch : public QObject {
    Q_OBJECT

private slots:
    void sessionRunsThroughTheSwitch();
    void switchingMovesTheScanAndTheSignals();
    void switchReportsTheNewAdapter_data();
    void switchReportsTheNewAdapter();
    void benchScanAndClientFollowTheSwitch();
};

// A whole session goes over the switch as over the central itself.
void TestCentralSwitch::sessionRunsThroughTheSwitch()
{
    ManualClock clock;
    SimRadio radio(clock);
    putVirtualBenchOnAir(radio, clock);
    CentralSwitch central(radio);
    DeviceClient client(central, clock);
    const VirtualBenchConfig config;

    TaskProbe<void> connect(
        client.connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}}));
    clock.advance(2'500);
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    QCOMPARE(client.firmwareVersion(), std::optional<QString>(config.firmwareVersion + u'v'));
    QCOMPARE(central.connectionState(config.address), BleConnectionState::connected);

    TaskProbe<void> leave(client.disconnect());
    clock.advance(1'000);
    QVERIFY(leave.succeeded());
    // Asks the radio itself and not the switch, which shows that the disconnect reached the
    // central underneath.
    QCOMPARE(radio.connectionState(config.address), BleConnectionState::disconnected);
}

void TestCentralSwitch::switchingMovesTheScanAndTheSignals()
{
    ManualClock clock;
    SimRadio first(clock);
    SimRadio second(clock);
    putVirtualBenchOnAir(first, clock);
    VirtualBenchConfig other;
    other.address = QStringLiteral("C0:72:A6:00:00:02");
    putVirtualBenchOnAir(second, clock, other);

    CentralSwitch central(first);
    // Logging and scanning are both turned on before the switch, because the checks on the second
    // radio are about settings it was never given directly.
    central.setDiagnosticLogging(true);
    QSignalSpy seen(&central, &BleCentral::scanResult);
    central.startScan();
    clock.advance(500);
    QVERIFY(idsSeen(seen).contains(VirtualBenchConfig().address));
    QVERIFY(!idsSeen(seen).contains(other.address));

    central.switchTo(second);
    QCOMPARE(&central.current(), &second);
    QVERIFY(!first.isScanning());
    QVERIFY(second.isScanning());
    QVERIFY(second.diagnosticLogging());
    // Without this the first bench's address, recorded before the switch, would still be in the
    // list and fail the last check of this block.
    seen.clear();
    // The old air is still there, but nothing of it comes through any more.
    first.startScan();
    clock.advance(500);
    QVERIFY(idsSeen(seen).contains(other.address));
    QVERIFY(!idsSeen(seen).contains(VirtualBenchConfig().address));

    central.stopScan();
    QVERIFY(!second.isScanning());
    QSignalSpy failures(&central, &BleCentral::scanFailed);
    // The first radio is scanning again by its own startScan(), while the switch has stopped its
    // scan and looks elsewhere, so this failure must not be relayed.
    first.failScan(QStringLiteral("old air"));
    QVERIFY(failures.isEmpty());
    central.startScan();
    second.failScan(QStringLiteral("new air"));
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toString(), QStringLiteral("new air"));
}

void TestCentralSwitch::switchReportsTheNewAdapter_data()
{
    QTest::addColumn<AdapterState>("state");
    QTest::addColumn<bool>("readable");
    QTest::newRow("on") << AdapterState::poweredOn << true;
    QTest::newRow("off") << AdapterState::poweredOff << true;
    // With no readable state there is nothing to report, so this row expects the switch to stay
    // silent.
    QTest::newRow("cannot tell") << AdapterState::unknown << false;
}

void TestCentralSwitch::switchReportsTheNewAdapter()
{
    QFETCH(AdapterState, state);
    QFETCH(bool, readable);
    ManualClock clock;
    SimRadio first(clock);
    // Unsupported differs from the state in each row, so a reported state cannot be the old
    // adapter's.
    first.setAdapterState(AdapterState::unsupported);
    SimRadio second(clock);
    second.setAdapterState(state);
    if (!readable)
        second.setAdapterUnreadable(QStringLiteral("no adapter service"));
    CentralSwitch central(first);
    QSignalSpy changes(&central, &BleCentral::adapterStateChanged);

    central.switchTo(second);
    if (readable) {
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().value<AdapterState>(), state);
        QCOMPARE(central.adapterState(), state);
    } else {
        QVERIFY(changes.isEmpty());
    }
    // Switching to the same central again changes nothing.
    central.switchTo(second);
    QCOMPARE(changes.size(), readable ? 1 : 0);
    // The old adapter's news no longer count.
    first.setAdapterState(AdapterState::poweredOn);
    QCOMPARE(changes.size(), readable ? 1 : 0);
    const qsizetype before = changes.size();
    // Picks a state other than the row's own, so that this is a real change: "on" goes to
    // poweredOff, "off" and "cannot tell" go to poweredOn. The count then rises from 1 to 2, or
    // from 0 to 1 for the unreadable adapter.
    second.setAdapterState(state == AdapterState::poweredOn ? AdapterState::poweredOff
                                                            : AdapterState::poweredOn);
    QCOMPARE(changes.size(), before + 1);
}

// The machine's own adapter is off; the virtual bench's air replaces it, and what was built
// on the central goes on as if it had always been there.
void TestCentralSwitch::benchScanAndClientFollowTheSwitch()
{
    ManualClock clock;
    SimRadio adapter(clock);
    adapter.setAdapterState(AdapterState::poweredOff);
    SimRadio air(clock);
    const VirtualBenchConfig config;
    putVirtualBenchOnAir(air, clock, config);
    CentralSwitch central(adapter);
    BenchScan scan(central, clock);
    DeviceClient client(central, clock);

    scan.start();
    clock.advance(500);
    QCOMPARE(scan.bluetoothState(), BluetoothState::poweredOff);
    QCOMPARE(scan.benchCount(), 0);

    central.switchTo(air);
    QCOMPARE(scan.bluetoothState(), BluetoothState::poweredOn);
    // The adapter state follows the switch by itself. The scan was first asked for while the
    // adapter was off, and here it is asked for again on the new air.
    scan.stop();
    scan.start();
    clock.advance(1'000);
    QVERIFY(scan.scanning());
    QCOMPARE(scan.benchCount(), 1);
    const BleDevice* bench = scan.record(config.address);
    // QVERIFY leaves the test on a null pointer, so the dereference below is reached only with a
    // record in hand.
    QVERIFY(bench);

    TaskProbe<void> connect(client.connectToDevice(*bench));
    clock.advance(1'500);
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    QCOMPARE(client.deviceName(), config.advertisedName());
    TaskProbe<void> leave(client.disconnect());
    clock.advance(1'000);
    QVERIFY(leave.succeeded());
}

QTEST_GUILESS_MAIN(TestCentralSwitch)
#include "test_central_switch.moc"

/*
 * Checks how the real Qt-based central, and the transport and scan session on top of it, behave
 * where Bluetooth cannot be used. Tasks are wrapped in TaskProbe objects and examined without
 * moving the ManualClock, so a result that needed a deadline would show as unfinished. The one
 * exception is the transport's retry, for which the clock is advanced by exactly its delay. Where
 * signals are watched, the spies must stay empty, and the clock must hold no leftover timers at
 * the end.
 */
#include "platform/manual_clock.h"
#include "support/task_probe.h"
#include "transport/ble_central_exception.h"
#include "transport/ble_transport.h"
#include "transport/nordic_uart.h"
#include "transport/qt_ble_central.h"
#include "transport/scan_session.h"
#include "transport/transport_exception.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

const QString deviceId = QStringLiteral("C0:FF:EE:00:00:01");

// Finished without the clock moving, with a platform failure of the given kind.
template <typename T>
void verifyFailedAtOnce(const TaskProbe<T>& probe, BleErrorKind kind = BleErrorKind::failed)
{
    // On failure these macros return from this helper only. The calling test is marked as failed
    // but goes on to its next statement.
    QVERIFY(probe.finished());
    QVERIFY(probe.exception());
    try {
        // An exception_ptr gives no access to its content, so it is thrown again and sorted by the
        // catch clauses.
        std::rethrow_exception(probe.exception());
    } catch (const BleCentralException& error) {
        QCOMPARE(error.kind(), kind);
        QVERIFY(!error.message().isEmpty());
    } catch (...) {
        QFAIL("not a BleCentralException");
    }
}

} // namespace

// This machine has no Bluetooth adapter (and may have no system bus): every operation must
// fail cleanly and at once, never by waiting for a deadline.
class TestQtBleCentral : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsNoUsableAdapter();
    void scanningFailsAtOnce();
    void connectingFailsAtOnceAndNotByTimeOut();
    void operationsOnALinkThatNeverOpenedFail();
    void theLinkAndTheScanSessionFailCleanly();
    void diagnosticLoggingCanBeSwitched();
};

// The test framework runs this before the test functions, so the variable is in place before the
// first QtBleCentral is built.
void TestQtBleCentral::initTestCase()
{
    // No system bus at all: nothing here may wait on a Bluetooth service that the machine's
    // bus may or may not answer.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/corvane-no-system-bus");
}

void TestQtBleCentral::reportsNoUsableAdapter()
{
    ManualClock clock;
    QtBleCentral central(clock);
    // Accepts whatever the platform reports for a missing adapter, as long as it does not claim to
    // be powered on.
    QVERIFY(central.adapterState() != AdapterState::poweredOn);

    TaskProbe turnOn(central.turnAdapterOn());
    verifyFailedAtOnce(turnOn);
    QVERIFY(!central.supportsConnectionPriority());
}

void TestQtBleCentral::scanningFailsAtOnce()
{
    ManualClock clock;
    QtBleCentral central(clock);
    QSignalSpy failures(&central, &BleCentral::scanFailed);
    QSignalSpy results(&central, &BleCentral::scanResult);

    // A failed start is reported by the exception alone. The spy on scanFailed must stay empty, or
    // callers would handle the same failure twice.
    QVERIFY_THROWS_EXCEPTION(BleCentralException, central.startScan());
    // Stopping a scan that never began must do no harm. Handling events afterwards lets a queued
    // signal arrive before the spies are read.
    central.stopScan();
    QCoreApplication::processEvents();

    QVERIFY(failures.isEmpty());
    QVERIFY(results.isEmpty());
}

void TestQtBleCentral::connectingFailsAtOnceAndNotByTimeOut()
{
    ManualClock clock;
    QtBleCentral central(clock);
    QSignalSpy connections(&central, &BleCentral::connectionChanged);

    // A deadline is passed but the clock is never advanced, so the task can only have finished by
    // failing on its own.
    TaskProbe connect(central.connectToDevice(deviceId, BleTransport::connectDeadlineMs));
    verifyFailedAtOnce(connect);
    QCOMPARE(central.connectionState(deviceId), BleConnectionState::disconnected);
    QCoreApplication::processEvents(); // lets the abandoned controller go
    QVERIFY(connections.isEmpty());
    // The deadline's timer must have gone with the attempt, or it would fire later for a
    // connection nobody waits for.
    QCOMPARE(clock.pendingTimers(), 0);
}

void TestQtBleCentral::operationsOnALinkThatNeverOpenedFail()
{
    ManualClock clock;
    QtBleCentral central(clock);

    TaskProbe mtu(central.requestMtu(deviceId, BleTransport::requestedMtu));
    verifyFailedAtOnce(mtu);
    TaskProbe priority(
        central.requestConnectionPriority(deviceId, BleConnectionPriority::highPerformance));
    // The one operation here with a different kind: it is refused as unsupported, in line with
    // supportsConnectionPriority() returning false.
    verifyFailedAtOnce(priority, BleErrorKind::notSupported);
    TaskProbe discover(central.discoverServices(deviceId));
    verifyFailedAtOnce(discover);
    TaskProbe subscribe(central.subscribe(deviceId, NordicUart::serviceUuid, NordicUart::txUuid,
                                          BleSubscription::notifications));
    verifyFailedAtOnce(subscribe);
    TaskProbe write(central.write(deviceId, NordicUart::serviceUuid, NordicUart::rxUuid,
                                  QByteArrayLiteral("{}"), BleWriteMode::withResponse));
    verifyFailedAtOnce(write);

    // Disconnecting asks for a state that already holds, so it succeeds where the other operations
    // fail.
    TaskProbe disconnect(central.disconnectFromDevice(deviceId));
    QVERIFY(disconnect.succeeded());
}

void TestQtBleCentral::theLinkAndTheScanSessionFailCleanly()
{
    ManualClock clock;
    QtBleCentral central(clock);

    BleTransport transport(central, clock, BleDevice{deviceId, std::nullopt, std::nullopt, {}});
    QSignalSpy states(&transport, &DeviceTransport::connectionStateChanged);
    TaskProbe connect(transport.connect());
    QVERIFY(!connect.finished()); // the one retry waits its two seconds
    clock.advance(BleTransport::retryDelayMs);
    QVERIFY(connect.finished());
    QVERIFY(connect.failedWith<TransportException>());
    // Tells a refused connection from one that ran out of time, so the deadline must not be what
    // ended it.
    QVERIFY(!connect.failedWith<LinkTimeoutException>());
    QVERIFY2(connect.error().startsWith(QStringLiteral("Connection failed: ")),
             qPrintable(connect.error()));
    QVERIFY(transport.linkSummary().startsWith(QStringLiteral("MTU not reported")));
    TaskProbe dispose(transport.dispose());
    // The link never came up, so neither the two attempts nor the disposal may announce a change
    // of state.
    QVERIFY(states.isEmpty());

    ScanSession session(central, clock);
    // Unlike the central's startScan(), this does not throw. The session turns the exception into
    // an error kind and a text.
    session.start();
    QVERIFY(!session.isScanning());
    QCOMPARE(session.errorKind(), ScanErrorKind::platform);
    QVERIFY(session.error().has_value());
    session.dispose();
    // Transport and session share this clock, so zero covers the timers of both.
    QCOMPARE(clock.pendingTimers(), 0);
}

void TestQtBleCentral::diagnosticLoggingCanBeSwitched()
{
    ManualClock clock;
    QtBleCentral central(clock);
    // An invented name below qt.bluetooth, so the switch has to cover the whole prefix and not
    // just chosen categories.
    QLoggingCategory bluetooth("qt.bluetooth.test");
    QLoggingCategory ours("corvane.transport.ble");

    central.setDiagnosticLogging(true);
    QVERIFY(bluetooth.isDebugEnabled());
    QVERIFY(ours.isDebugEnabled());
    // Debug output of a category outside Qt's own names is on by default, so our category goes
    // quiet only if it is turned off explicitly.
    central.setDiagnosticLogging(false);
    QVERIFY(!bluetooth.isDebugEnabled());
    QVERIFY(!ours.isDebugEnabled());
}

QTEST_GUILESS_MAIN(TestQtBleCentral)
#include "test_qt_ble_central.moc"

/*
 * Checks a simulated Bluetooth LE radio against a clock that moves only when a test advances it,
 * so timing can be checked to the millisecond. A test builds an Air, which puts one recording
 * peripheral on a radio and spies on the radio's signals, then adjusts the peripheral before using
 * the radio. Tasks returned by the radio go into a TaskProbe, which tells whether and how they
 * settled. A task that needs time stays pending until the clock is advanced.
 */
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "support/nus_peripheral.h"
#include "support/task_probe.h"
#include "transport/ble_central_exception.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// Needed so that the behaviour can be stored in a QVariant, which is how the test data table keeps
// its cells.
Q_DECLARE_METATYPE(SimConnectBehaviour)

namespace {

const QString benchId = QStringLiteral("bench");

// Declaration order matters: the radio and the bench are built from the clock, and the spies from
// the radio. Destruction runs the other way, so the spies go first and the clock last.
struct Air {
    ManualClock clock;
    SimRadio radio{clock};
    std::shared_ptr<RecordingPeripheral> bench =
        std::make_shared<RecordingPeripheral>(benchId, clock);
    QSignalSpy connections{&radio, &BleCentral::connectionChanged};
    QSignalSpy values{&radio, &BleCentral::valueChanged};

    Air() { radio.addPeripheral(bench); }

    // Does not advance the clock, so the attempt has to settle at once. That suits a peripheral
    // without a connect delay; a test that sets one must call connectToDevice itself.
    void connect()
    {
        TaskProbe connecting(radio.connectToDevice(benchId, 30'000));
        QVERIFY(connecting.succeeded());
    }

    // Needs a connected bench whose transmit characteristic offers this kind of subscription. The
    // error text is printed if it is refused.
    void subscribe(BleSubscription kind)
    {
        TaskProbe subscribing(
            radio.subscribe(benchId, NordicUart::serviceUuid, NordicUart::txUuid, kind));
        QVERIFY2(subscribing.succeeded(), qPrintable(subscribing.error()));
    }
};

// Rethrowing is the way to get at the typed exception behind an exception_ptr. The pointer must
// not be null, and an exception of another type passes on to the caller.
BleErrorKind kindOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BleCentralException& failure) {
        return failure.kind();
    }
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TestSimRadio : public QObject {
    Q_OBJECT

private slots:
    void advertisesAtItsIntervalWhileScanningAndDisconnected();
    void connectsAsConfigured_data();
    void connectsAsConfigured();
    void disconnectingCancelsAPendingConnection();
    void grantsAtMostItsMtu();
    void deliversOnlyWhatTheCentralSubscribedToWithinTheMtu();
    void writesNeedTheMatchingPropertyAndFitTheLink();
    void reportsConnectionParametersWhenThePlatformDoes();
    void dropsTheLinkOnRequest();
    void adapterGatesScanningAndConnecting();
};

void TestSimRadio::advertisesAtItsIntervalWhileScanningAndDisconnected()
{
    Air air;
    air.bench->setName(std::nullopt);
    // The signal depends on the clock, so a record shows when it was taken.
    air.bench->setSignal([](qint64 ms) { return std::optional<int>(-90 + int(ms / 100)); });
    air.bench->setAdvertisingIntervalMs(100);
    QSignalSpy records(&air.radio, &BleCentral::scanResult);

    air.clock.advance(500); // nobody scanning
    QVERIFY(records.isEmpty());
    air.radio.startScan();
    // The interval counts from startScan: nothing at 99 ms, then records at 100, 200 and 300 ms
    // once another 201 ms have passed.
    air.clock.advance(99);
    QVERIFY(records.isEmpty());
    air.clock.advance(201);
    QCOMPARE(records.size(), 3);
    const auto last = records.last().at(0).value<BleDevice>();
    // The clock stands at 500 + 99 + 201 = 800 ms, which gives a signal of -90 + 8 = -82.
    QCOMPARE(last, (BleDevice{benchId, std::nullopt, -82, {NordicUart::serviceUuid}}));

    air.connect();
    // The scan is still running, but a connected peripheral does not advertise, so ten intervals
    // add nothing.
    air.clock.advance(1000);
    QCOMPARE(records.size(), 3);

    TaskProbe disconnect(air.radio.disconnectFromDevice(benchId));
    // The scan stops before the clock moves again, so the freed peripheral gets no chance to be
    // reported and no advertising timer may remain.
    air.radio.stopScan();
    air.clock.advance(1000);
    QCOMPARE(records.size(), 3);
    QCOMPARE(air.clock.pendingTimers(), 0);
}

void TestSimRadio::connectsAsConfigured_data()
{
    QTest::addColumn<SimConnectBehaviour>("behaviour");
    // Milliseconds from the call to the end of the first attempt: the 40 ms connect delay, or the
    // 1000 ms limit when the peripheral never answers.
    QTest::addColumn<qint64>("firstSettlesAt");
    QTest::addColumn<bool>("firstConnects");
    QTest::addColumn<bool>("secondConnects");

    QTest::newRow("succeed") << SimConnectBehaviour::succeed << qint64(40) << true << true;
    QTest::newRow("time out") << SimConnectBehaviour::timeOut << qint64(1000) << false << false;
    QTest::newRow("fail first") << SimConnectBehaviour::failFirstAttempt << qint64(40) << false
                                << true;
    QTest::newRow("fail") << SimConnectBehaviour::fail << qint64(40) << false << false;
}

void TestSimRadio::connectsAsConfigured()
{
    QFETCH(SimConnectBehaviour, behaviour);
    QFETCH(qint64, firstSettlesAt);
    QFETCH(bool, firstConnects);
    QFETCH(bool, secondConnects);
    Air air;
    air.bench->setConnectBehaviour(behaviour);
    air.bench->setConnectDelayMs(40);
    air.bench->setConnectError(QStringLiteral("Host is down"));

    TaskProbe first(air.radio.connectToDevice(benchId, 1000));
    QCOMPARE(air.radio.connectionState(benchId), BleConnectionState::connecting);
    // Stopping one millisecond short pins the moment from both sides, for example 39 ms pending
    // and 40 ms settled.
    air.clock.advance(firstSettlesAt - 1);
    QVERIFY(!first.finished());
    air.clock.advance(1);
    QVERIFY(first.finished());
    QCOMPARE(first.succeeded(), firstConnects);
    if (!firstConnects) {
        const bool timedOut = behaviour == SimConnectBehaviour::timeOut;
        QCOMPARE(kindOf(first.exception()),
                 timedOut ? BleErrorKind::timedOut : BleErrorKind::failed);
        if (!timedOut)
            QCOMPARE(first.error(), QStringLiteral("Host is down"));
        QCOMPARE(air.radio.connectionState(benchId), BleConnectionState::disconnected);

        TaskProbe second(air.radio.connectToDevice(benchId, 1000));
        // 1000 ms covers both the connect delay and the time limit, so the second attempt has
        // settled whatever the row.
        air.clock.advance(1000);
        QCOMPARE(second.succeeded(), secondConnects);
    }
    QCOMPARE(air.bench->isConnected(), firstConnects || secondConnects);
    // A failed attempt emits no connectionChanged, so "fail first" ends with one signal, from its
    // second attempt.
    QCOMPARE(air.connections.size(), air.bench->isConnected() ? 1 : 0);
    QCOMPARE(air.bench->connectedAt.size(), air.connections.size());
}

void TestSimRadio::disconnectingCancelsAPendingConnection()
{
    Air air;
    // Keeps the attempt pending, so the disconnect at 100 ms meets it long before its 30 s limit.
    air.bench->setConnectBehaviour(SimConnectBehaviour::timeOut);
    TaskProbe connect(air.radio.connectToDevice(benchId, 30'000));
    air.clock.advance(100);

    TaskProbe disconnect(air.radio.disconnectFromDevice(benchId));
    QVERIFY(connect.finished());
    // Cancelling counts as a failure, not a timeout. The limit's timer must go too, which the last
    // check confirms.
    QCOMPARE(kindOf(connect.exception()), BleErrorKind::failed);
    QCOMPARE(air.radio.connectionState(benchId), BleConnectionState::disconnected);
    QVERIFY(air.connections.isEmpty());
    QCOMPARE(air.clock.pendingTimers(), 0);
}

void TestSimRadio::grantsAtMostItsMtu()
{
    Air air;
    air.bench->setMtu(185);
    air.connect();
    // A new link starts at 23, the smallest MTU of Bluetooth LE, until the central asks for more.
    QCOMPARE(air.bench->negotiatedMtu(), 23);

    // The grant is the request held between 23 and the peripheral's 185: 517 gives 185, 100 gives
    // 100 and 10 gives 23.
    TaskProbe<int> asked(air.radio.requestMtu(benchId, 517));
    QCOMPARE(asked.value(), std::optional<int>(185));
    TaskProbe<int> smaller(air.radio.requestMtu(benchId, 100));
    QCOMPARE(smaller.value(), std::optional<int>(100));
    TaskProbe<int> tiny(air.radio.requestMtu(benchId, 10));
    QCOMPARE(tiny.value(), std::optional<int>(23));
}

void TestSimRadio::deliversOnlyWhatTheCentralSubscribedToWithinTheMtu()
{
    Air air;
    air.bench->setGattTable(
        nusTable({GattProperty::write}, {GattProperty::notify, GattProperty::indicate}));
    QVERIFY(!air.bench->notify(NordicUart::txUuid, "early"));
    air.connect();
    QVERIFY(!air.bench->notify(NordicUart::txUuid, "unsubscribed"));

    air.subscribe(BleSubscription::indications);
    QCOMPARE(air.bench->subscription(NordicUart::txUuid), BleSubscription::indications);
    // The characteristic offers both kinds, but only the subscribed one is delivered.
    QVERIFY(!air.bench->notify(NordicUart::txUuid, "wrong kind"));
    // No MTU was requested, so it is 23; three bytes go to the ATT header and 20 remain for the
    // value.
    QVERIFY(air.bench->indicate(NordicUart::txUuid, QByteArray(20, 'x')));
    QVERIFY(!air.bench->indicate(NordicUart::txUuid, QByteArray(21, 'x')));

    QCOMPARE(air.values.size(), 1);
    QCOMPARE(air.values.first().at(0).toString(), benchId);
    QCOMPARE(air.values.first().at(2).toByteArray(), QByteArray(20, 'x'));
}

void TestSimRadio::writesNeedTheMatchingPropertyAndFitTheLink()
{
    Air air;
    air.bench->setGattTable(nusTable({GattProperty::writeWithoutResponse}));
    air.connect();

    // The payload would fit; the write is refused because the characteristic only takes writes
    // without response.
    TaskProbe acknowledged(air.radio.write(benchId, NordicUart::serviceUuid, NordicUart::rxUuid,
                                           "{}", BleWriteMode::withResponse));
    QCOMPARE(acknowledged.error(), QStringLiteral("Write not permitted"));
    TaskProbe tooLong(air.radio.write(benchId, NordicUart::serviceUuid, NordicUart::rxUuid,
                                      QByteArray(21, 'x'), BleWriteMode::withoutResponse));
    QVERIFY(tooLong.finished() && !tooLong.succeeded());
    TaskProbe fits(air.radio.write(benchId, NordicUart::serviceUuid, NordicUart::rxUuid,
                                   QByteArray(20, 'x'), BleWriteMode::withoutResponse));
    QVERIFY(fits.succeeded());
    TaskProbe unknown(air.radio.write(benchId, NordicUart::serviceUuid, QStringLiteral("2a00"),
                                      "{}", BleWriteMode::withoutResponse));
    QVERIFY(unknown.finished() && !unknown.succeeded());

    // Refused writes never reach the peripheral, so the one that fits is its whole record.
    QCOMPARE(air.bench->writes, (QList<QByteArray>{QByteArray(20, 'x')}));
}

void TestSimRadio::reportsConnectionParametersWhenThePlatformDoes()
{
    Air air;
    QSignalSpy updates(&air.radio, &BleCentral::connectionParametersUpdated);
    air.bench->setConnectionInterval(12);
    air.connect();
    // The parameters are reported this long after connecting, not together with the connection.
    air.clock.advance(SimRadio::parameterUpdateDelayMs);
    QCOMPARE(updates.size(), 1);
    const auto update = updates.first().at(0).value<BleConnectionParameters>();
    QCOMPARE(update.deviceId, benchId);
    QCOMPARE(update.interval, 12);
    QCOMPARE(update.status, 0);

    air.radio.setReportsConnectionParameters(false);
    QVERIFY(!air.bench->updateConnectionParameters(6, 0, 400));
    QCOMPARE(updates.size(), 1);
}

void TestSimRadio::dropsTheLinkOnRequest()
{
    Air air;
    air.connect();
    air.subscribe(BleSubscription::notifications);

    QVERIFY(air.bench->dropLink());
    // One signal for connecting and one for the drop; the second argument says whether the device
    // is connected.
    QCOMPARE(air.connections.size(), 2);
    QCOMPARE(air.connections.last().at(1).toBool(), false);
    QCOMPARE(air.bench->disconnections, 1);
    QCOMPARE(air.bench->subscription(NordicUart::txUuid), std::nullopt);
    QVERIFY(!air.bench->dropLink());

    air.connect();
    air.radio.removePeripheral(benchId);
    // Removing a connected peripheral ends its link as well: the reconnection is the third signal
    // and the removal the fourth.
    QCOMPARE(air.connections.size(), 4);
    QVERIFY(!air.bench->notify(NordicUart::txUuid, "gone"));
}

void TestSimRadio::adapterGatesScanningAndConnecting()
{
    Air air;
    QSignalSpy adapter(&air.radio, &BleCentral::adapterStateChanged);
    air.radio.setAdapterState(AdapterState::poweredOff);
    air.radio.setAdapterState(AdapterState::poweredOff);
    // Setting the state it already has emits nothing.
    QCOMPARE(adapter.size(), 1);

    QVERIFY_THROWS_EXCEPTION(BleCentralException, air.radio.startScan());
    // Unlike startScan, which throws, connecting reports the powered-off adapter through its task,
    // and the peripheral sees no attempt.
    TaskProbe connect(air.radio.connectToDevice(benchId, 1000));
    QVERIFY(connect.finished() && !connect.succeeded());
    QCOMPARE(air.bench->connectAttempts(), 0);

    TaskProbe on(air.radio.turnAdapterOn());
    QVERIFY(on.succeeded());
    air.radio.startScan();
    QVERIFY(air.radio.isScanning());
    air.radio.failScan(QStringLiteral("busy"));
    QVERIFY(!air.radio.isScanning());
}

QTEST_GUILESS_MAIN(TestSimRadio)
#include "test_sim_radio.moc"

/*
 * Drives a BleTransport against a simulated radio and a recording peripheral, all on one manual
 * clock, so that pauses and deadlines of many seconds pass instantly and can be hit to the
 * millisecond. Each test builds its own Link, shapes the bench first, then starts connect() in a
 * TaskProbe and advances the clock until the step under test is due. Results are read from three
 * sides: the task's outcome, the states the transport emitted, and what the bench recorded.
 */
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "support/nus_peripheral.h"
#include "support/task_probe.h"
#include "transport/ble_transport.h"
#include "transport/transport_exception.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// Qt Test keeps the table columns as meta-type values, so the types used in addColumn() and QFETCH
// need these declarations, placed outside any namespace.
Q_DECLARE_METATYPE(QList<BleService>)
Q_DECLARE_METATYPE(GattProperties)
Q_DECLARE_METATYPE(BleWriteMode)
Q_DECLARE_METATYPE(BleSubscription)
Q_DECLARE_METATYPE(SimLinkFault)

namespace {

// Shared by the peripheral and the transport's device; the two must agree, or the transport would
// look for a bench that is not on the air.
const QString benchId = QStringLiteral("AA:BB:CC:00:00:01");

// One bench on the simulated air and a transport aimed at it.
struct Link {
    // Declared first because the radio, the bench and the transport are all built with it. Members
    // are destroyed in reverse order, so it also goes last.
    ManualClock clock;
    SimRadio radio{clock};
    std::shared_ptr<RecordingPeripheral> bench =
        std::make_shared<RecordingPeripheral>(benchId, clock);
    // The name given here is the one that appears in the transport's time-out message.
    BleTransport transport{radio, clock, BleDevice{benchId, QStringLiteral("Bench"), -60, {}}};
    // Attached before any connect(), so that even a state emitted during the call is caught.
    QSignalSpy states{&transport, &DeviceTransport::connectionStateChanged};

    Link() { radio.addPeripheral(bench); }

    // The whole history in order, so a comparison with a list also catches a repeated or a surplus
    // emission.
    QList<bool> emittedStates() const
    {
        QList<bool> values;
        for (const QList<QVariant>& emission : states)
            values.append(emission.at(0).toBool());
        return values;
    }
};

} // namespace

class TestBleTransport : public QObject {
    Q_OBJECT

private slots:
    void opensTheLinkAndDescribesIt();
    void findsTheServiceWhateverTheUuidForm();
    // Qt Test calls the slot ending in _data first to fill the rows, then the slot without the
    // suffix once per row.
    void retriesOnceTwoSecondsLater_data();
    void retriesOnceTwoSecondsLater();
    void missingServiceListsTheServicesOfTheSecondAttempt();
    void failsWithTheSecondAttemptsError();
    void summaryNamesTheSecondAttemptAndTheFirstFailure();
    void timeOutIsNotRetried();
    void platformErrorsDuringDiscoveryAreWrappedAndNotRetried_data();
    void platformErrorsDuringDiscoveryAreWrappedAndNotRetried();
    void writeModeAndSubscriptionFollowTheCharacteristics_data();
    void writeModeAndSubscriptionFollowTheCharacteristics();
    void anMtuOf23CountsAsNotReported();
    void followsOnlyItsOwnSuccessfulParameterUpdates();
    void sendAndIncomingNeedTheCharacteristics();
    void incomingCarriesTheTxValuesOfThisDeviceOnly();
    void reportsALinkDropAndADisconnectOnce();
    void disposeClosesTheStateStreamAndEveryForwarding();
    void disposeDuringTheRetryPauseEndsTheConnect();
    void disposeMidConnectClosesTheLinkInProgress();
};

void TestBleTransport::opensTheLinkAndDescribesIt()
{
    Link link;
    // BLE counts the interval in units of 1.25 ms: 6 * 1.25 gives the 7.5 ms in the summary below.
    link.bench->setConnectionInterval(6);

    TaskProbe connect(link.transport.connect());
    // The clock has not moved yet: with no connect delay set, the whole connect runs through
    // inside the constructor of the probe.
    QVERIFY(connect.succeeded());
    QCOMPARE(link.emittedStates(), (QList<bool>{true}));
    QVERIFY(link.transport.isConnected());
    QCOMPARE(link.transport.mtu(), std::optional<int>(247));
    QCOMPARE(link.radio.priorityRequests(),
             (QList<BleConnectionPriority>{BleConnectionPriority::highPerformance}));

    // The interval is not known when the link opens. It comes with a later parameter update, so
    // the summary can name it only after this delay.
    link.clock.advance(SimRadio::parameterUpdateDelayMs);
    QCOMPARE(link.transport.linkSummary(),
             QStringLiteral("MTU 247, interval 7.5 ms, acknowledged writes, TX offers notify, "
                            "subscribed to notifications"));
}

// The service is given in braces and upper case, RX without dashes and TX in upper case. A plain
// string comparison with lower-case dashed constants would miss all three. The recorded
// subscription shows that TX was found as well.
void TestBleTransport::findsTheServiceWhateverTheUuidForm()
{
    Link link;
    link.bench->setGattTable(
        {{QStringLiteral("{6E400001-B5A3-F393-E0A9-E50E24DCCA9E}"),
          {{QStringLiteral("6E400002B5A3F393E0A9E50E24DCCA9E"), {GattProperty::write}},
           {QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E"), {GattProperty::notify}}}}});

    TaskProbe connect(link.transport.connect());
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    QCOMPARE(link.bench->subscriptions, (QList<BleSubscription>{BleSubscription::notifications}));
}

// Each row is a GATT table that lacks something the transport needs, with the message of the final
// failure. A missing service and a missing characteristic differ in exception type, which the last
// column tells apart.
void TestBleTransport::retriesOnceTwoSecondsLater_data()
{
    QTest::addColumn<QList<BleService>>("gattTable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("serviceNotFound");

    // One UUID is short and one is long: the message repeats them as the device gave them, not in
    // canonical form.
    QTest::newRow("other services")
        << QList<BleService>{{QStringLiteral("180D"), {}},
                             {QStringLiteral("0000180f-0000-1000-8000-00805f9b34fb"), {}}}
        << QStringLiteral("No Nordic UART service on this device. The link carries 2: 180D, "
                          "0000180f-0000-1000-8000-00805f9b34fb")
        << true;
    // A long list must not be cut short in the message. The UUIDs run from 1800 (i = 0) to 1823 (i
    // = 35) in hexadecimal, padded to four digits.
    QList<BleService> dozens;
    QStringList dozensListed;
    for (int i = 0; i < 36; ++i) {
        dozens.append({QStringLiteral("%1").arg(0x1800 + i, 4, 16, QLatin1Char('0')), {}});
        dozensListed.append(dozens.last().uuid);
    }
    QTest::newRow("dozens of services")
        << dozens
        << QStringLiteral("No Nordic UART service on this device. The link carries 36: ") +
               dozensListed.join(QStringLiteral(", "))
        << true;
    // An empty table gets its own wording in place of "The link carries 0", but still counts as a
    // missing service.
    QTest::newRow("no services")
        << QList<BleService>{}
        << QStringLiteral("The link carries no services at all: the bench had not published its "
                          "GATT server when the connection was made.")
        << true;
    // Here the service is present and only one of its two characteristics is missing, so the type
    // is the general TransportException.
    QTest::newRow("no TX") << QList<BleService>{{NordicUart::serviceUuid,
                                                 {{NordicUart::rxUuid, {GattProperty::write}}}}}
                           << QStringLiteral("NUS characteristics not found") << false;
    QTest::newRow("no RX") << QList<BleService>{{NordicUart::serviceUuid,
                                                 {{NordicUart::txUuid, {GattProperty::notify}}}}}
                           << QStringLiteral("NUS characteristics not found") << false;
}

void TestBleTransport::retriesOnceTwoSecondsLater()
{
    QFETCH(QList<BleService>, gattTable);
    QFETCH(QString, message);
    QFETCH(bool, serviceNotFound);
    Link link;
    link.bench->setGattTable(gattTable);

    TaskProbe connect(link.transport.connect());
    // The first attempt connects at time 0 and its link is already closed again before the pause
    // begins, so the second attempt starts from a disconnected bench.
    QCOMPARE(link.bench->connectedAt, (QList<qint64>{0}));
    QCOMPARE(link.bench->state(), BleConnectionState::disconnected);
    // Stops one millisecond short of the pause, at 1999, to pin its exact length; the next step
    // reaches 2000.
    link.clock.advance(BleTransport::retryDelayMs - 1);
    QVERIFY(!connect.finished());

    link.clock.advance(1);
    QVERIFY(connect.finished());
    QCOMPARE(link.bench->connectedAt, (QList<qint64>{0, 2000}));
    QCOMPARE(connect.error(), message);
    // Holds for the rows with a missing service too, so ServiceNotFoundException has to remain a
    // kind of TransportException.
    QVERIFY(connect.failedWith<TransportException>());
    QCOMPARE(connect.failedWith<ServiceNotFoundException>(), serviceNotFound);
    QCOMPARE(link.bench->state(), BleConnectionState::disconnected);
    // The bench was connected twice, yet listeners heard nothing: a link counts as connected only
    // once it is usable.
    QVERIFY(link.states.isEmpty());
}

void TestBleTransport::missingServiceListsTheServicesOfTheSecondAttempt()
{
    Link link;
    link.bench->setGattTable({{QStringLiteral("180a"), {}}});
    TaskProbe connect(link.transport.connect());
    // Swapped while the transport waits. The error must list these two and not 180a, which shows
    // that the second attempt discovers the services anew. They stay in the device's order, 1801
    // before 1800, unsorted.
    link.bench->setGattTable({{QStringLiteral("1801"), {}}, {QStringLiteral("1800"), {}}});

    link.clock.advance(BleTransport::retryDelayMs);
    QCOMPARE(connect.error(), QStringLiteral("No Nordic UART service on this device. The link "
                                             "carries 2: 1801, 1800"));
}

// The two attempts fail differently: the first never gets a link, the second gets one without
// services. The type of the error therefore tells which attempt it came from.
void TestBleTransport::failsWithTheSecondAttemptsError()
{
    Link link;
    link.bench->setConnectBehaviour(SimConnectBehaviour::failFirstAttempt);
    link.bench->setGattTable({});

    TaskProbe connect(link.transport.connect());
    // An empty list here confirms that the first attempt broke off before a link existed.
    QVERIFY(link.bench->connectedAt.isEmpty());
    link.clock.advance(BleTransport::retryDelayMs);

    QVERIFY(connect.failedWith<ServiceNotFoundException>());
    QCOMPARE(link.bench->connectAttempts(), 2);
}

void TestBleTransport::summaryNamesTheSecondAttemptAndTheFirstFailure()
{
    Link link;
    link.bench->setConnectBehaviour(SimConnectBehaviour::failFirstAttempt);
    // A recognisable text, so that the summary can be checked for the cause of the first failure.
    link.bench->setConnectError(QStringLiteral("Remote device is unreachable"));

    TaskProbe connect(link.transport.connect());
    link.clock.advance(BleTransport::retryDelayMs);

    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    // The only successful connection is that of the second attempt, after the 2000 ms pause.
    QCOMPARE(link.bench->connectedAt, (QList<qint64>{2000}));
    // A failed first attempt emits no false; listeners see just the success.
    QCOMPARE(link.emittedStates(), (QList<bool>{true}));
    QCOMPARE(link.transport.linkSummary(),
             QStringLiteral("MTU 247, opened on attempt 2 after: Connection failed: Remote device "
                            "is unreachable, acknowledged writes, TX offers notify, subscribed to "
                            "notifications"));
}

void TestBleTransport::timeOutIsNotRetried()
{
    Link link;
    link.bench->setConnectBehaviour(SimConnectBehaviour::timeOut);

    TaskProbe connect(link.transport.connect());
    // One millisecond before the deadline the attempt must still be waiting, so the failure below
    // is tied to the deadline itself.
    link.clock.advance(BleTransport::connectDeadlineMs - 1);
    QVERIFY(!connect.finished());
    link.clock.advance(1);

    QVERIFY(connect.failedWith<LinkTimeoutException>());
    QCOMPARE(connect.error(), QStringLiteral("Bench did not answer within 30s"));
    // A further minute is far longer than the retry pause, so a count that stays at 1 proves there
    // was no second attempt.
    link.clock.advance(60'000);
    QCOMPARE(link.bench->connectAttempts(), 1);
    QCOMPARE(link.bench->state(), BleConnectionState::disconnected);
    // The deadline timer must not outlive the attempt.
    QCOMPARE(link.clock.pendingTimers(), 0);
}

// These failures come after the link is up, during discovery or subscription, and are expected to
// carry the prefix "Service discovery failed: " before the platform's own text.
void TestBleTransport::platformErrorsDuringDiscoveryAreWrappedAndNotRetried_data()
{
    QTest::addColumn<SimLinkFault>("fault");
    QTest::addColumn<GattProperties>("tx");
    QTest::addColumn<QString>("message");

    QTest::newRow("drop during discovery")
        << SimLinkFault::dropDuringDiscovery << GattProperties{GattProperty::notify}
        << QStringLiteral("Service discovery failed: The device disconnected during service "
                          "discovery");
    QTest::newRow("drop during subscription")
        << SimLinkFault::dropDuringSubscription << GattProperties{GattProperty::notify}
        << QStringLiteral("Service discovery failed: The device disconnected during "
                          "subscription");
    // No fault is injected: the subscription is refused because TX offers only read.
    QTest::newRow("TX neither notifies nor indicates")
        << SimLinkFault::none << GattProperties{GattProperty::read}
        << QStringLiteral("Service discovery failed: The characteristic cannot notify");
}

void TestBleTransport::platformErrorsDuringDiscoveryAreWrappedAndNotRetried()
{
    QFETCH(SimLinkFault, fault);
    QFETCH(GattProperties, tx);
    QFETCH(QString, message);
    Link link;
    link.bench->setLinkFault(fault);
    link.bench->setGattTable(nusTable({GattProperty::write}, tx));

    TaskProbe connect(link.transport.connect());
    // Finished with the clock still at 0, so no retry pause was entered, unlike a missing service
    // or characteristic.
    QVERIFY(connect.finished());
    QCOMPARE(connect.error(), message);
    QVERIFY(connect.failedWith<TransportException>());
    // In the row without a fault the bench did not drop the link, so the transport had to close
    // it.
    QCOMPARE(link.bench->state(), BleConnectionState::disconnected);

    // After a failed connect the transport can still be disposed of, and doing so must neither
    // start an attempt, emit a state nor leave a timer.
    TaskProbe dispose(link.transport.dispose());
    link.clock.advance(10'000);
    QCOMPARE(link.bench->connectAttempts(), 1);
    QVERIFY(link.states.isEmpty());
    QCOMPARE(link.clock.pendingTimers(), 0);
}

// The rows fix the choices made from the properties. Acknowledged writes win whenever RX offers
// them, and notifications win over indications; the other form is used only when it is the sole
// one on offer.
void TestBleTransport::writeModeAndSubscriptionFollowTheCharacteristics_data()
{
    QTest::addColumn<GattProperties>("rx");
    QTest::addColumn<GattProperties>("tx");
    QTest::addColumn<BleWriteMode>("writeMode");
    QTest::addColumn<BleSubscription>("subscription");
    QTest::addColumn<QString>("summaryTail");

    QTest::newRow("write without response only")
        << GattProperties{GattProperty::writeWithoutResponse}
        << GattProperties{GattProperty::notify} << BleWriteMode::withoutResponse
        << BleSubscription::notifications
        << QStringLiteral("unacknowledged writes, TX offers notify, subscribed to notifications");
    QTest::newRow("both write forms")
        << GattProperties{GattProperty::write, GattProperty::writeWithoutResponse}
        << GattProperties{GattProperty::notify} << BleWriteMode::withResponse
        << BleSubscription::notifications
        << QStringLiteral("acknowledged writes, TX offers notify, subscribed to notifications");
    // The properties are given with indicate first, but the summary says "notify+indicate": its
    // order does not depend on that of the table.
    QTest::newRow("notify and indicate")
        << GattProperties{GattProperty::write}
        << GattProperties{GattProperty::indicate, GattProperty::notify}
        << BleWriteMode::withResponse << BleSubscription::notifications
        << QStringLiteral(
               "acknowledged writes, TX offers notify+indicate, subscribed to notifications");
    QTest::newRow("indicate only")
        << GattProperties{GattProperty::write}
        << GattProperties{GattProperty::indicate, GattProperty::read} << BleWriteMode::withResponse
        << BleSubscription::indications
        << QStringLiteral(
               "acknowledged writes, TX offers read+indicate, subscribed to indications");
}

void TestBleTransport::writeModeAndSubscriptionFollowTheCharacteristics()
{
    QFETCH(GattProperties, rx);
    QFETCH(GattProperties, tx);
    QFETCH(BleWriteMode, writeMode);
    QFETCH(BleSubscription, subscription);
    QFETCH(QString, summaryTail);
    Link link;
    link.bench->setGattTable(nusTable(rx, tx));

    TaskProbe connect(link.transport.connect());
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    // Sending is what makes the write mode visible, since the bench records the mode with each
    // write. The payload must arrive unchanged and as one write.
    TaskProbe send(link.transport.send(QByteArrayLiteral("{\"cmd\":\"version\"}")));
    QVERIFY2(send.succeeded(), qPrintable(send.error()));

    QCOMPARE(link.bench->writes, (QList<QByteArray>{QByteArrayLiteral("{\"cmd\":\"version\"}")}));
    QCOMPARE(link.bench->writeModes, (QList<BleWriteMode>{writeMode}));
    QCOMPARE(link.bench->subscriptions, (QList<BleSubscription>{subscription}));
    // An exact comparison, so it also shows that no interval is named while none has been
    // reported.
    QCOMPARE(link.transport.linkSummary(), QStringLiteral("MTU 247, ") + summaryTail);
}

// 23 is the smallest ATT MTU and the value in force before any exchange, so reading it says
// nothing about what was negotiated. The test also covers a platform that offers neither
// connection priority nor parameter reports.
void TestBleTransport::anMtuOf23CountsAsNotReported()
{
    Link link;
    link.bench->setMtu(23);
    link.radio.setConnectionPrioritySupported(false);
    link.radio.setReportsConnectionParameters(false);
    // The bench has an interval, but the radio does not report it, so the summary has to leave it
    // out.
    link.bench->setConnectionInterval(6);

    TaskProbe connect(link.transport.connect());
    link.clock.advance(1000);

    // Lacking these extras must not make the connect fail.
    QVERIFY(connect.succeeded());
    QCOMPARE(link.transport.mtu(), std::nullopt);
    QVERIFY(link.radio.priorityRequests().isEmpty());
    QCOMPARE(link.transport.linkSummary(),
             QStringLiteral("MTU not reported, acknowledged writes, TX offers notify, subscribed "
                            "to notifications"));
}

// The last update that is both successful and from this device has to win. The first is valid, 9 *
// 1.25 = 11.25 ms, shown as 11.3. The second would give 30 ms but carries a non-zero status, and
// the third, 15 ms, belongs to the other device.
void TestBleTransport::followsOnlyItsOwnSuccessfulParameterUpdates()
{
    Link link;
    auto other = std::make_shared<RecordingPeripheral>(QStringLiteral("other"), link.clock);
    link.radio.addPeripheral(other);
    TaskProbe connect(link.transport.connect());
    TaskProbe connectOther(link.radio.connectToDevice(other->id(), 1000));
    QVERIFY(connect.succeeded() && connectOther.succeeded());

    QVERIFY(link.bench->updateConnectionParameters(9, 0, 400));
    QVERIFY(link.bench->updateConnectionParameters(24, 0, 400, 0x3b));
    QVERIFY(other->updateConnectionParameters(12, 0, 400));

    QVERIFY(link.transport.linkSummary().contains(QStringLiteral(", interval 11.3 ms, ")));
}

void TestBleTransport::sendAndIncomingNeedTheCharacteristics()
{
    Link link;
    // send() reports its failure through the task, so the probe can hold it.
    TaskProbe send(link.transport.send(QByteArrayLiteral("{}")));
    QVERIFY(send.failedWith<TransportException>());
    QCOMPARE(send.error(), QStringLiteral("Not connected"));

    // incoming() returns a stream and not a task, so its exception leaves the call directly and
    // has to be caught here.
    try {
        link.transport.incoming();
        QFAIL("incoming() before connect() must fail");
    } catch (const TransportException& error) {
        QCOMPARE(error.message(), QStringLiteral("Transport is not connected"));
    }
    QVERIFY(link.bench->writes.isEmpty());
}

void TestBleTransport::incomingCarriesTheTxValuesOfThisDeviceOnly()
{
    Link link;
    auto other = std::make_shared<RecordingPeripheral>(QStringLiteral("other"), link.clock);
    link.radio.addPeripheral(other);
    TaskProbe connect(link.transport.connect());
    TaskProbe otherConnect(link.radio.connectToDevice(other->id(), 1000));
    // The foreign device is connected and subscribed through the same radio, so its value really
    // is delivered. Without this, its absence from the stream would prove nothing.
    TaskProbe otherSubscribe(link.radio.subscribe(
        other->id(), NordicUart::serviceUuid, NordicUart::txUuid, BleSubscription::notifications));
    QVERIFY(otherSubscribe.succeeded());
    // The stream can be asked for only after the connect, as incoming() throws before it.
    QSignalSpy chunks(&link.transport.incoming(), &ChunkStream::chunk);

    QVERIFY(link.bench->notify(NordicUart::txUuid, QByteArrayLiteral("{\"ack\"")));
    QVERIFY(other->notify(NordicUart::txUuid, QByteArrayLiteral("foreign")));
    // The same TX characteristic in upper case: values are matched by UUID whatever its form.
    QVERIFY(link.bench->notify(QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E"),
                               QByteArrayLiteral(":1}")));

    // One message was sent in two pieces and comes out as two chunks. The transport passes on what
    // it receives and leaves joining to its user.
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).at(0).toByteArray(), QByteArrayLiteral("{\"ack\""));
    QCOMPARE(chunks.at(1).at(0).toByteArray(), QByteArrayLiteral(":1}"));
}

void TestBleTransport::reportsALinkDropAndADisconnectOnce()
{
    Link link;
    TaskProbe connect(link.transport.connect());
    QVERIFY(link.bench->dropLink());
    QCOMPARE(link.emittedStates(), (QList<bool>{true, false}));
    QVERIFY(!link.transport.isConnected());

    // The link is already down, so this succeeds without a second false.
    TaskProbe disconnect(link.transport.disconnect());
    QVERIFY(disconnect.succeeded());
    QCOMPARE(link.emittedStates(), (QList<bool>{true, false}));

    // A fresh link for the other way to end: here the transport asks for the close itself, and
    // again one false is emitted and the bench sees one disconnection.
    Link second;
    TaskProbe secondConnect(second.transport.connect());
    TaskProbe secondDisconnect(second.transport.disconnect());
    QCOMPARE(second.emittedStates(), (QList<bool>{true, false}));
    QCOMPARE(second.bench->disconnections, 1);
}

void TestBleTransport::disposeClosesTheStateStreamAndEveryForwarding()
{
    Link link;
    link.bench->setConnectionInterval(6);
    TaskProbe connect(link.transport.connect());
    // Taken before dispose(), after which incoming() throws, so that the spy can watch for late
    // values.
    ChunkStream& incoming = link.transport.incoming();
    QSignalSpy chunks(&incoming, &ChunkStream::chunk);

    TaskProbe dispose(link.transport.dispose());
    QVERIFY(dispose.succeeded());
    // Three late events follow: the interval update, a TX value and a link drop. The results of
    // the last two are ignored, because what counts is that none of them gets through the
    // transport.
    link.clock.advance(SimRadio::parameterUpdateDelayMs);
    link.bench->notify(NordicUart::txUuid, QByteArrayLiteral("late"));
    link.bench->dropLink();

    // No false follows: dispose() ends the state stream without announcing the closed link.
    QCOMPARE(link.emittedStates(), (QList<bool>{true}));
    QVERIFY(chunks.isEmpty());
    QVERIFY(!link.transport.linkSummary().contains(QStringLiteral("interval")));
    QVERIFY_THROWS_EXCEPTION(TransportException, link.transport.incoming());
    TaskProbe send(link.transport.send(QByteArrayLiteral("{}")));
    QCOMPARE(send.error(), QStringLiteral("Not connected"));
}

void TestBleTransport::disposeDuringTheRetryPauseEndsTheConnect()
{
    Link link;
    // No services, so the first attempt fails at once and the pause before the second begins.
    link.bench->setGattTable({});
    TaskProbe connect(link.transport.connect());
    // Halfway through the pause of 2000 ms.
    link.clock.advance(1000);
    TaskProbe dispose(link.transport.dispose());

    // The clock now stands at 3000, past the moment at which the second attempt was due. The
    // connect ends with the error of the first attempt instead of a new one.
    link.clock.advance(BleTransport::retryDelayMs);
    QVERIFY(connect.failedWith<ServiceNotFoundException>());
    QCOMPARE(link.bench->connectAttempts(), 1);
    QCOMPARE(link.clock.pendingTimers(), 0);
}

void TestBleTransport::disposeMidConnectClosesTheLinkInProgress()
{
    Link link;
    // Long enough that the attempt is still under way when dispose() comes at 1000 ms.
    link.bench->setConnectDelayMs(5'000);
    TaskProbe connect(link.transport.connect());
    link.clock.advance(1'000);
    QCOMPARE(link.radio.connectionState(benchId), BleConnectionState::connecting);

    // The attempt ends with the session, not at its deadline, and is not tried again.
    TaskProbe dispose(link.transport.dispose());
    QVERIFY(dispose.succeeded());
    QVERIFY(connect.failedWith<TransportException>());
    QCOMPARE(link.radio.connectionState(benchId), BleConnectionState::disconnected);
    QCOMPARE(link.clock.pendingTimers(), 0);
    // Goes well past both the connect delay and any retry pause, so a surviving attempt would show
    // up as a second count or as an emitted state.
    link.clock.advance(BleTransport::connectDeadlineMs);
    QCOMPARE(link.bench->connectAttempts(), 1);
    QVERIFY(link.states.isEmpty());
}

// Supplies a main() with a QCoreApplication, so no display is needed. The class is declared in
// this source file, which is why its moc output has to be included below.
QTEST_GUILESS_MAIN(TestBleTransport)
#include "test_ble_transport.moc"

// QtBleCentral on QtBluetooth's BlueZ backend, against the BlueZ stand-in relaying
// corvane-virtual-bench: the scan, the link as BleTransport opens it, the stack's refusals,
// and the adapter going off. Real time on QtClock: QtBluetooth keeps its own timers.

#include "bluez_rig.h"
#include "platform/qt_clock.h"
#include "protocol/protocol_codec.h"
#include "support/task_probe.h"
#include "transport/ble_central_exception.h"
#include "transport/ble_transport.h"
#include "transport/nordic_uart.h"
#include "transport/qt_ble_central.h"
#include "transport/scan_session.h"

#include <memory>

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Generous: two cores under sanitizers, a Python stand-in and a bench process.
constexpr int eventDeadlineMs = 30'000;

// The pointer leads into the list passed in, so it holds only while that list lives unchanged.
// Callers that use the sighting keep the list in a local variable; a temporary list will do only
// for a test against null within the same expression.
const BleSighting* sightingOf(const QList<BleSighting>& sightings, const QString& id)
{
    for (const BleSighting& sighting : sightings) {
        if (sighting.device().id == id)
            return &sighting;
    }
    return nullptr;
}

} // namespace

// One rig serves all the tests and each makes its own central. QtTest runs the slots in the order
// they are declared, which matters for the last one because it ends the bench.
class TestBluezLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void theScanFindsTheBenchAmongOtherDevices();
    void theLinkCarriesFramesAtTheNegotiatedMtu();
    void aRefusedFirstConnectionIsRetried();
    void aPoweredOffAdapterStopsTheScanWithItsError();
    void aLongUnacknowledgedWriteIsRefusedByTheStack();
    void disposingMidConnectLeavesNothingWaiting();
    void theVirtualBenchStopsCleanlyOnSigterm();

private:
    std::unique_ptr<BluezRig> m_rig;
    QtClock m_clock;
};

void TestBluezLink::initTestCase()
{
    // Has to come before the first QtBleCentral, as the rig chooses the bus and the Bluetooth
    // backend through the environment.
    m_rig = std::make_unique<BluezRig>();
    QVERIFY2(m_rig->failure().isEmpty(), qPrintable(m_rig->failure()));
}

void TestBluezLink::init()
{
    // Clears a refusal, a link or a powered-off adapter that an earlier test left behind, even one
    // that failed halfway.
    QVERIFY2(m_rig->restore(), qPrintable(m_rig->logs()));
}

void TestBluezLink::cleanupTestCase()
{
    m_rig.reset();
}

// Scans until at least three devices are seen, the bench, a strap and a beacon without a name,
// then checks how the session sorts them. The bench has to be the sole entry in its list.
void TestBluezLink::theScanFindsTheBenchAmongOtherDevices()
{
    QtBleCentral central(m_clock);
    QCOMPARE(central.adapterState(), AdapterState::poweredOn);
    ScanSession session(central, m_clock);
    session.start();
    QVERIFY2(!session.error(), qPrintable(session.error().value_or(QString())));
    QTRY_VERIFY_WITH_TIMEOUT(session.seenCount() >= 3, eventDeadlineMs);

    // Kept in a local because the pointer found next leads into it.
    const QList<BleSighting> benches = session.benches();
    const BleSighting* bench = sightingOf(benches, m_rig->benchAddress());
    QVERIFY(bench);
    QCOMPARE(bench->device().name.value_or(QString()), m_rig->benchName());
    QVERIFY(bench->device().rssi.has_value());
    QCOMPARE(bench->device().serviceUuids, QStringList{NordicUart::serviceUuid});
    // The strap and the nameless beacon are there, and are no benches.
    const QList<BleSighting> others = session.others();
    QVERIFY(sightingOf(others, QStringLiteral("E4:11:5B:20:7C:31")));
    const BleSighting* beacon = sightingOf(others, QStringLiteral("5D:02:9A:E1:44:0F"));
    QVERIFY(beacon);
    // The stack's stand-in name for a device without one is no name.
    QVERIFY(!beacon->device().name.has_value());
    QCOMPARE(benches.size(), qsizetype(1));
    session.dispose();
}

// Opens the transport, sends one command and reads its answer, then closes. Each stage waits for
// its task before the state is checked, since the work is done through the event loop.
void TestBluezLink::theLinkCarriesFramesAtTheNegotiatedMtu()
{
    QtBleCentral central(m_clock);
    BleTransport transport(central, m_clock,
                           BleDevice{m_rig->benchAddress(), m_rig->benchName(), -60, {}});
    TaskProbe opening(transport.connect());
    QTRY_VERIFY_WITH_TIMEOUT(opening.finished(), eventDeadlineMs);
    QVERIFY2(opening.succeeded(), qPrintable(opening.error()));
    QByteArray received;
    // A reply may arrive in several chunks, so they are gathered in one buffer and searched as a
    // whole.
    connect(&transport.incoming(), &ChunkStream::chunk, this,
            [&received](const QByteArray& chunk) { received += chunk; });
    QVERIFY(transport.isConnected());
    QCOMPARE(central.connectionState(m_rig->benchAddress()), BleConnectionState::connected);
    // Qt 6.4 reports no MTU on Linux; the central reads the one the stack negotiated.
    QCOMPARE(transport.mtu(), std::optional(247));
    QVERIFY2(transport.linkSummary().startsWith(QStringLiteral("MTU 247")),
             qPrintable(transport.linkSummary()));
    QVERIFY(transport.linkSummary().contains(QStringLiteral("subscribed to notifications")));

    // The id 7 is repeated in the bench's reply, so finding it there ties the version message to
    // this command.
    TaskProbe sending(transport.send(
        ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(GetVersionCommand(), 7))));
    QTRY_VERIFY_WITH_TIMEOUT(sending.finished(), eventDeadlineMs);
    QVERIFY2(sending.succeeded(), qPrintable(sending.error()));
    QTRY_VERIFY_WITH_TIMEOUT(received.contains("\"type\":\"version\""), eventDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(received.contains("\"id\":7"), eventDeadlineMs);

    QSignalSpy states(&transport, &DeviceTransport::connectionStateChanged);
    TaskProbe closing(transport.disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(closing.finished(), eventDeadlineMs);
    QVERIFY(closing.succeeded());
    QVERIFY(!transport.isConnected());
    // The central is asked as well as the transport, so that a link still held underneath would
    // show.
    QCOMPARE(central.connectionState(m_rig->benchAddress()), BleConnectionState::disconnected);
}

// The refusal is set before the central exists and covers one connection. The first attempt fails,
// the second succeeds, and the link summary keeps the reason for the first.
void TestBluezLink::aRefusedFirstConnectionIsRetried()
{
    QVERIFY(m_rig->refuseNextConnect());
    QtBleCentral central(m_clock);
    BleTransport transport(central, m_clock,
                           BleDevice{m_rig->benchAddress(), m_rig->benchName(), -60, {}});

    TaskProbe opening(transport.connect());
    QTRY_VERIFY_WITH_TIMEOUT(opening.finished(), eventDeadlineMs);
    QVERIFY2(opening.succeeded(), qPrintable(opening.error()));
    QVERIFY2(transport.linkSummary().contains(QStringLiteral("opened on attempt 2 after: ")),
             qPrintable(transport.linkSummary()));
    // The second attempt ends with the same negotiated MTU as a link opened at once.
    QCOMPARE(transport.mtu(), std::optional(247));

    TaskProbe closing(transport.disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(closing.finished(), eventDeadlineMs);
}

// Turns the adapter off under a live central, checks that a scan then fails with a platform error,
// and turns it on again to show that the same session can recover.
void TestBluezLink::aPoweredOffAdapterStopsTheScanWithItsError()
{
    QtBleCentral central(m_clock);
    QCOMPARE(central.adapterState(), AdapterState::poweredOn);
    // Attached before the power goes off, so the change cannot slip by between the call and the
    // wait.
    QSignalSpy adapter(&central, &BleCentral::adapterStateChanged);
    QVERIFY(m_rig->setPowered(false));
    QTRY_VERIFY_WITH_TIMEOUT(!adapter.isEmpty(), eventDeadlineMs);
    QCOMPARE(adapter.last().at(0).value<AdapterState>(), AdapterState::poweredOff);
    QCOMPARE(central.adapterState(), AdapterState::poweredOff);

    ScanSession session(central, m_clock);
    session.start();
    // No wait here: with the adapter off, start() has to set its error before it returns.
    QVERIFY(!session.isScanning());
    QCOMPARE(session.adapterState(), AdapterState::poweredOff);
    QCOMPARE(session.errorKind(), ScanErrorKind::platform);
    QVERIFY(session.error().has_value());
    QVERIFY2(session.error()->contains(QStringLiteral("powered off"), Qt::CaseInsensitive),
             qPrintable(*session.error()));

    // Powered again, the same session scans and finds the bench.
    QVERIFY(m_rig->setPowered(true));
    // The session must see the adapter on before it starts again, or the second start would meet
    // the old state.
    QTRY_COMPARE_WITH_TIMEOUT(session.adapterState(), AdapterState::poweredOn, eventDeadlineMs);
    session.start();
    // A new start clears the error left by the failed one.
    QVERIFY(!session.error());
    QTRY_VERIFY_WITH_TIMEOUT(sightingOf(session.benches(), m_rig->benchAddress()), eventDeadlineMs);
    session.dispose();
}

// Probes both write limits from either side on one link. With an MTU of 247 an unacknowledged
// write may hold 247 - 3 = 244 bytes, so 244 passes and 245 does not; an acknowledged one passes
// at 512 and fails at 513.
void TestBluezLink::aLongUnacknowledgedWriteIsRefusedByTheStack()
{
    QtBleCentral central(m_clock);
    BleTransport transport(central, m_clock,
                           BleDevice{m_rig->benchAddress(), m_rig->benchName(), -60, {}});
    TaskProbe opening(transport.connect());
    QTRY_VERIFY_WITH_TIMEOUT(opening.finished(), eventDeadlineMs);
    QVERIFY2(opening.succeeded(), qPrintable(opening.error()));

    // An unacknowledged write carries at most MTU - 3 bytes; an acknowledged one up to 512.
    // One at a time, as the device client writes: QtBluetooth cannot tell which of two
    // writes in flight an error belongs to.
    const QString id = m_rig->benchAddress();
    // Returns the outcome as text, so a failed comparison shows the error itself. It waits for the
    // write to end before it returns, which keeps a single write in flight.
    const auto written = [&](qsizetype size, BleWriteMode mode) {
        TaskProbe writing(central.write(id, NordicUart::serviceUuid, NordicUart::rxUuid,
                                        QByteArray(size, ' '), mode));
        if (!QTest::qWaitFor([&] { return writing.finished(); }, eventDeadlineMs))
            return QStringLiteral("unfinished");
        return writing.succeeded() ? QStringLiteral("written") : writing.error();
    };
    QCOMPARE(written(244, BleWriteMode::withoutResponse), QStringLiteral("written"));
    // More than one packet of this link can carry, so the stack has to split it into a long write.
    QCOMPARE(written(512, BleWriteMode::withResponse), QStringLiteral("written"));
    // The wording of this refusal is not compared; it is enough that the write does not succeed.
    QVERIFY(written(513, BleWriteMode::withResponse) != QStringLiteral("written"));
    // QtBluetooth reports nothing about an unacknowledged write, so the central refuses one
    // too long for the link itself.
    QCOMPARE(written(245, BleWriteMode::withoutResponse),
             QStringLiteral("A write without response of 245 bytes exceeds the limit of 244"));
    // The link survives all of it.
    QCOMPARE(written(20, BleWriteMode::withResponse), QStringLiteral("written"));

    TaskProbe closing(transport.disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(closing.finished(), eventDeadlineMs);
}

void TestBluezLink::disposingMidConnectLeavesNothingWaiting()
{
    QVERIFY(m_rig->holdNextConnect());
    // Held by pointer so that the test decides when each is destroyed.
    auto central = std::make_unique<QtBleCentral>(m_clock);
    auto transport = std::make_unique<BleTransport>(
        *central, m_clock, BleDevice{m_rig->benchAddress(), m_rig->benchName(), -60, {}});
    TaskProbe opening(transport->connect());
    // Waits until the attempt is really under way; disposing earlier would not touch a pending
    // connection.
    QTRY_COMPARE_WITH_TIMEOUT(central->connectionState(m_rig->benchAddress()),
                              BleConnectionState::connecting, eventDeadlineMs);

    TaskProbe disposing(transport->dispose());
    // Both end promptly: the connection attempt does not sit out its thirty seconds.
    QTRY_VERIFY_WITH_TIMEOUT(disposing.finished() && opening.finished(), 10'000);
    // The abandoned attempt has to end as a failure, not as a connection nobody uses.
    QVERIFY(!opening.succeeded());
    QCOMPARE(central->connectionState(m_rig->benchAddress()), BleConnectionState::disconnected);
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->benchLinked(), eventDeadlineMs);
    // The transport was built on a reference to the central, so it goes first.
    transport.reset();
    central.reset();
}

// Has to stay the last test, since it ends the bench and restore() does not bring it back. The
// rig's destructor later finds that process not running and passes over it.
void TestBluezLink::theVirtualBenchStopsCleanlyOnSigterm()
{
    QVERIFY(m_rig->stopBenchCleanly());
}

QTEST_GUILESS_MAIN(TestBluezLink)
#include "test_bluez_link.moc"

/*
 * Checks the bridge that puts a bench behind a loopback endpoint onto the simulated radio, so that
 * an ordinary BleTransport can connect to it. One test covers which addresses are taken; the other
 * two run the whole path, first against a Python script in another process, then against the
 * virtual bench behind a BridgeBenchServer in this one. Both run in real time, so what arrives
 * later is awaited with the QTRY macros, which keep the event loop going for up to 10 seconds.
 */
#include "platform/qt_clock.h"
#include "protocol/device_message.h"
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"
#include "sim/bench_bridge.h"
#include "sim/bridge_bench_server.h"
#include "sim/sim_radio.h"
#include "sim/virtual_bench_peripheral.h"
#include "support/task_probe.h"
#include "transport/ble_transport.h"
#include "transport/nordic_uart.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// The bench process of these tests, and the loopback endpoint it listens on.
class ScriptBench {
public:
    // Blocks for up to 10 seconds until the script writes something, and reads its first line as
    // the port number. Without output, or with a line that is not a number, port is 0.
    ScriptBench()
    {
        m_process.setProgram(QStringLiteral("python3"));
        m_process.setArguments({QStringLiteral(CORVANE_BRIDGE_BENCH_SCRIPT)});
        m_process.start();
        if (m_process.waitForReadyRead(10'000))
            port = quint16(m_process.readLine().trimmed().toUInt());
    }
    ~ScriptBench()
    {
        // The wait gives the killed process time to end before its QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished(5'000);
    }

    BridgeEndpoint endpoint() const { return {QHostAddress(QHostAddress::LocalHost), port}; }

    // 0 means that the script gave no usable port, which a test has to check before it uses
    // endpoint().
    quint16 port = 0;

private:
    QProcess m_process;
};

} // namespace

class TestBenchBridge : public QObject {
    Q_OBJECT

private slots:
    void onlyLoopbackAddressesAreTaken_data();
    void onlyLoopbackAddressesAreTaken();
    void aBenchInAnotherProcessIsDrivenThroughTheLink();
    void theVirtualBenchServedOverTheBridgeKeepsItsLinkRules();
};

void TestBenchBridge::onlyLoopbackAddressesAreTaken_data()
{
    QTest::addColumn<QString>("text");
    // An empty endpoint marks a text that must be refused.
    QTest::addColumn<QString>("endpoint");

    QTest::newRow("IPv4 loopback") << "127.0.0.1:7301"
                                   << "127.0.0.1:7301";
    QTest::newRow("elsewhere in 127/8") << " 127.0.0.2:80 "
                                        << "127.0.0.2:80";
    QTest::newRow("IPv6 loopback") << "[::1]:7302"
                                   << "[::1]:7302";
    // The name is turned into the numeric address, so text() does not give back what was parsed.
    QTest::newRow("localhost") << "localhost:7303"
                               << "127.0.0.1:7303";
    QTest::newRow("LAN address") << "192.168.1.20:7301" << QString();
    // Not a loopback address either, so it is refused like the LAN address.
    QTest::newRow("any address") << "0.0.0.0:7301" << QString();
    QTest::newRow("host name") << "bench.example.com:7301" << QString();
    QTest::newRow("no port") << "127.0.0.1" << QString();
    // Port numbers end at 65535.
    QTest::newRow("port out of range") << "127.0.0.1:70000" << QString();
}

void TestBenchBridge::onlyLoopbackAddressesAreTaken()
{
    QFETCH(QString, text);
    QFETCH(QString, endpoint);

    const std::optional<BridgeEndpoint> parsed = BridgeEndpoint::parse(text);
    QCOMPARE(parsed ? parsed->text() : QString(), endpoint);
    if (endpoint.isEmpty()) {
        // Has to be set up before parseList() runs. It also makes the warning a requirement, since
        // Qt Test fails the test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^BenchBridge: refusing")));
        QVERIFY(BridgeEndpoint::parseList(text).isEmpty());
    }
}

void TestBenchBridge::aBenchInAnotherProcessIsDrivenThroughTheLink()
{
    ScriptBench script;
    QVERIFY(script.port != 0);
    QtClock clock;
    SimRadio radio(clock);
    BenchBridge bridge(radio, clock, {script.endpoint()});
    const QString id = QStringLiteral("bridge:") + script.endpoint().text();
    QTRY_VERIFY_WITH_TIMEOUT(radio.peripheral(id) != nullptr, 10'000);
    QCOMPARE(radio.peripheral(id)->name(), std::optional<QString>(QStringLiteral("Script Bench")));

    auto transport = std::make_unique<BleTransport>(
        radio, clock,
        BleDevice{id, QStringLiteral("Script Bench"), -48, {NordicUart::serviceUuid}});
    TaskProbe opening(transport->connect());
    // Waiting for finished() instead of succeeded() lets a failed attempt end the wait early, and
    // the next line then reports its error.
    QTRY_VERIFY_WITH_TIMEOUT(opening.finished(), 10'000);
    QVERIFY2(opening.succeeded(), qPrintable(opening.error()));

    FrameAssembler assembler;
    QList<DeviceMessage> received;
    connect(&transport->incoming(), &ChunkStream::chunk, this, [&](const QByteArray& bytes) {
        // One notification may hold part of an object or several of them, so only what the
        // assembler completes is decoded.
        for (const QString& frame : assembler.add(ProtocolCodec::decodeFrame(bytes)).frames)
            received.append(ProtocolCodec::decodeMessageText(frame, clock.now()));
    });
    // The outcome is read right after the write is started, with no wait in between.
    auto send = [&](const DeviceCommand& command, qint64 commandId) {
        TaskProbe writing(transport->send(
            ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(command, commandId))));
        return writing.succeeded();
    };
    QVERIFY(send(GetVersionCommand(), 1));
    QVERIFY(send(ArmCommand(), 2));
    // Two commands bring three messages: a version, an ack with the result ok and an ack with the
    // script's own text. They are checked by position, so their order counts too.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, 10'000);
    QCOMPARE(received.at(0).as<VersionMessage>()->firmware, QStringLiteral("9.9.9"));
    QCOMPARE(received.at(1).as<AckMessage>()->result, AckResult::ok);
    QCOMPARE(received.at(2).as<AckMessage>()->message,
             std::optional<QString>(QStringLiteral("script bench cannot arm")));

    // The bench process closes the connection: the bench leaves the air and the link drops;
    // two seconds later the bridge finds it listening again.
    QSignalSpy links(transport.get(), &DeviceTransport::connectionStateChanged);
    QVERIFY(send(ResetEscCommand(), 3));
    QTRY_VERIFY_WITH_TIMEOUT(radio.peripheral(id) == nullptr, 10'000);
    // Checked without a wait: by the time the bench has left the air, the link must have reported
    // its end, and exactly once.
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().first().toBool(), false);
    // The bench has to return under the same id as before.
    QTRY_VERIFY_WITH_TIMEOUT(radio.peripheral(id) != nullptr, 10'000);
    TaskProbe closing(transport->dispose());
}

void TestBenchBridge::theVirtualBenchServedOverTheBridgeKeepsItsLinkRules()
{
    // The serving side of corvane-virtual-bench and the application's side of the bridge,
    // in one process: what one says, the other must understand.
    QtClock clock;
    VirtualBenchConfig config;
    // Set before the config is copied into the bench. The 4 seconds leave room to open the link
    // and ask for the version, and end within the 10 seconds for which the drop is awaited.
    config.faults.dropLinkAfterMs = 4'000;
    BridgeBenchServer server(clock, std::make_shared<VirtualBenchPeripheral>(clock, config));
    QVERIFY(server.listen());
    SimRadio radio(clock);
    // The server's port is read here, after listen() has succeeded.
    BenchBridge bridge(radio, clock, {{QHostAddress(QHostAddress::LocalHost), server.port()}});
    QTRY_VERIFY_WITH_TIMEOUT(radio.peripheral(config.address) != nullptr, 10'000);
    // The name gets a wait of its own, as it need not be known as soon as the peripheral appears.
    QTRY_COMPARE_WITH_TIMEOUT(radio.peripheral(config.address)->name(),
                              std::optional(config.advertisedName()), 10'000);
    QCOMPARE(radio.peripheral(config.address)->advertisedServices(),
             QStringList{NordicUart::serviceUuid});

    // The service list is left empty here, and the link must open all the same.
    auto transport = std::make_unique<BleTransport>(
        radio, clock, BleDevice{config.address, config.advertisedName(), -60, {}});
    TaskProbe opening(transport->connect());
    QTRY_VERIFY_WITH_TIMEOUT(opening.finished(), 10'000);
    QVERIFY2(opening.succeeded(), qPrintable(opening.error()));
    // The MTU the bench grants crosses the bridge.
    QCOMPARE(transport->mtu(), std::optional(247));
    // The serving side has to know of the connection as well, not only the transport.
    QVERIFY(server.hasApplication());

    FrameAssembler assembler;
    QList<DeviceMessage> received;
    connect(&transport->incoming(), &ChunkStream::chunk, this, [&](const QByteArray& bytes) {
        for (const QString& frame : assembler.add(ProtocolCodec::decodeFrame(bytes)).frames)
            received.append(ProtocolCodec::decodeMessageText(frame, clock.now()));
    });
    // Created once the link is up, so the opening is not recorded and the first entry is the drop.
    QSignalSpy links(transport.get(), &DeviceTransport::connectionStateChanged);
    TaskProbe writing(transport->send(
        ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(GetVersionCommand(), 4))));
    QTRY_VERIFY_WITH_TIMEOUT(writing.finished(), 10'000);
    QVERIFY(writing.succeeded());
    // Searches all messages instead of expecting a fixed position, so others may arrive before the
    // version.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(received.begin(), received.end(),
                                         [&](const DeviceMessage& message) {
                                             const auto* version = message.as<VersionMessage>();
                                             // as() gives null for another kind of message, so the
                                             // pointer is tested before firmware is read.
                                             return version &&
                                                    version->firmware == config.firmwareVersion;
                                         }),
                             10'000);

    // The bench's own drop reaches the application as a dropped link; the bench stays on the
    // air for the next connection.
    QTRY_COMPARE_WITH_TIMEOUT(links.size(), 1, 10'000);
    // The signal's argument is the new state, so false means disconnected.
    QCOMPARE(links.first().first().toBool(), false);
    // Only the link has ended. In the script test the connection itself was closed, and there the
    // bench left the air.
    QVERIFY(radio.peripheral(config.address) != nullptr);
    TaskProbe closing(transport->dispose());

    // The bench process going away takes the bench off the air.
    server.close();
    // The application's side was disposed of before the server closed, so the bench has to
    // disappear without a link in use.
    QTRY_VERIFY_WITH_TIMEOUT(radio.peripheral(config.address) == nullptr, 10'000);
}

QTEST_GUILESS_MAIN(TestBenchBridge)
#include "test_bench_bridge.moc"

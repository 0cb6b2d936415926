#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"
#include "support/task_probe.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;

// The whole session, end to end, with the default virtual bench on the simulated radio:
// the same wiring the application uses when no hardware is at hand.
class TestDeviceClientVirtualBench : public QObject {
    Q_OBJECT

private slots:
    void drivesTheDefaultVirtualBench();
};

void TestDeviceClientVirtualBench::drivesTheDefaultVirtualBench()
{
    ManualClock clock;
    SimRadio radio(clock);
    const VirtualBenchConfig config;
    putVirtualBenchOnAir(radio, clock, config);
    DeviceClient client(radio, clock);
    QSignalSpy samples(&client, &DeviceClient::telemetryReceived);

    const BleDevice bench{config.address, config.advertisedName(), -60, {}};
    TaskProbe<void> connect(client.connectToDevice(bench));
    clock.advance(1'000);
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));
    QCOMPARE(client.connectionStatus(), ConnectionStatus::connected);
    QCOMPARE(client.deviceName(), config.advertisedName());

    // The client asks for the version one second after connecting.
    clock.advance(1'500);
    QCOMPARE(client.firmwareVersion(), std::optional<QString>(config.firmwareVersion + u'v'));

    TaskProbe<std::optional<AckMessage>> status(client.send(GetStatusCommand()));
    clock.advance(200);
    QVERIFY(status.finished());
    QVERIFY(client.statusSeen());
    QVERIFY(!client.benchFaulted());

    TaskProbe<void> profiles(client.requestProfileList());
    clock.advance(500);
    QVERIFY2(profiles.succeeded(), qPrintable(profiles.error()));
    QCOMPARE(client.profiles().size(), 1);
    QCOMPARE(client.profiles().first().name, config.activeProfile);

    TaskProbe<std::optional<AckMessage>> arm(client.sendOrThrow(ArmCommand()));
    clock.advance(200);
    QVERIFY2(arm.succeeded(), qPrintable(arm.error()));
    QCOMPARE(arm.value()->value().result, AckResult::ok);

    TaskProbe<std::optional<AckMessage>> throttle(
        client.send(SetThrottleCommand(SetThrottleCommand::rawFromPercent(40))));
    samples.clear();
    clock.advance(3'000);
    QVERIFY(throttle.finished());
    QVERIFY(samples.size() > 10);
    const auto last = samples.last().first().value<TelemetryData>();
    QVERIFY(last.thrust.value_or(0) > 100);
    QVERIFY(last.rpm.value_or(0) > 5'000);
    QCOMPARE(last.targetThrottleRaw, std::optional<qint64>(SetThrottleCommand::rawFromPercent(40)));

    TaskProbe<std::optional<AckMessage>> disarm(client.send(DisarmCommand()));
    clock.advance(200);
    QVERIFY(disarm.finished());

    TaskProbe<void> disconnect(client.disconnect());
    clock.advance(1'000);
    QVERIFY(disconnect.succeeded());
    QCOMPARE(client.connectionStatus(), ConnectionStatus::disconnected);
    QVERIFY(!client.isConnected());
}

QTEST_GUILESS_MAIN(TestDeviceClientVirtualBench)
#include "test_device_client_virtual_bench.moc"

#include "device/device_client.h"
#include "device/device_id_unconfirmed_exception.h"
#include "l10n/session_texts.h"
#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"
#include "state/operator_error_of.h"
#include "support/task_probe.h"

#include <algorithm>
#include <utility>

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;

Q_DECLARE_METATYPE(corvane::BenchFaults)
Q_DECLARE_METATYPE(corvane::ConnectionStatus)

// The whole session, end to end, with the default virtual bench on the simulated radio:
// the same wiring the application uses when no hardware is at hand.
class TestDeviceClientVirtualBench : public QObject {
    Q_OBJECT

private slots:
    void drivesTheDefaultVirtualBench();
    void deviceNumberChange_data();
    void deviceNumberChange();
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

void TestDeviceClientVirtualBench::deviceNumberChange_data()
{
    QTest::addColumn<BenchFaults>("faults");
    QTest::addColumn<qint64>("waitMs");
    QTest::addColumn<ConnectionStatus>("status");
    QTest::addColumn<bool>("linkStands");
    // Empty when the change goes through.
    QTest::addColumn<QString>("operatorText");
    QTest::addColumn<int>("advertisedNumber");

    const QString setDevId = SetDeviceIdCommand(SetDeviceIdCommand::minId).wireName();
    const QString reason = QStringLiteral("Settings are write-protected");
    const S& s = S::english();

    // The answer says the number is being set; the restart that takes it drops the link.
    QTest::newRow("taken") << BenchFaults{} << qint64(300) << ConnectionStatus::disconnected
                           << false << QString() << 42;

    BenchFaults refused;
    refused.refusedCommands.insert(setDevId, reason);
    QTest::newRow("refused") << refused << qint64(300) << ConnectionStatus::connected << true
                             << QStringLiteral("The bench refused: ") + reason << 1;

    // The bench restarts under the new number but its answer never left: the link drops with
    // the command still waiting.
    BenchFaults dropped;
    dropped.silentCommands = {setDevId};
    QTest::newRow("link dropped unanswered")
        << dropped << qint64(300) << ConnectionStatus::disconnected << false
        << operatorErrorText(s, {OperatorError::Kind::deviceIdUnconfirmedLinkLost, "42"}) << 42;

    BenchFaults mute = refused;
    mute.silentCommands = {setDevId};
    QTest::newRow("unanswered, link stands")
        << mute << qint64(6'000) << ConnectionStatus::connected << true
        << operatorErrorText(s, {OperatorError::Kind::deviceIdUnconfirmedNoAnswer, "42"}) << 1;
}

// Whatever the bench makes of a new device number, the session says what is known: only an
// answer while the link stands says it is being set, a refusal keeps the old number, and no
// answer says the number may or may not have been taken.
void TestDeviceClientVirtualBench::deviceNumberChange()
{
    QFETCH(BenchFaults, faults);
    QFETCH(qint64, waitMs);
    QFETCH(ConnectionStatus, status);
    QFETCH(bool, linkStands);
    QFETCH(QString, operatorText);
    QFETCH(int, advertisedNumber);

    ManualClock clock;
    SimRadio radio(clock);
    VirtualBenchConfig config;
    config.faults = faults;
    putVirtualBenchOnAir(radio, clock, config);
    DeviceClient client(radio, clock);
    const BleDevice bench{config.address, config.advertisedName(), -60, {}};
    TaskProbe<void> connect(client.connectToDevice(bench));
    clock.advance(2'500);
    QVERIFY2(connect.succeeded(), qPrintable(connect.error()));

    QList<std::pair<ConnectionStatus, QString>> statuses;
    QObject::connect(&client, &DeviceClient::changed, this, [&] {
        statuses.append({client.connectionStatus(), client.statusDetail()});
    });
    TaskProbe<void> change(client.setDeviceId(42));
    clock.advance(waitMs);
    QVERIFY(change.finished());
    QCOMPARE(client.connectionStatus(), status);
    QCOMPARE(client.isConnected(), linkStands);
    if (operatorText.isEmpty()) {
        QVERIFY2(change.succeeded(), qPrintable(change.error()));
        QVERIFY(statuses.contains(std::pair(ConnectionStatus::settingId, QStringLiteral("42"))));
    } else {
        QVERIFY(!change.succeeded());
        // Never said to be setting a number the bench did not confirm.
        QVERIFY(std::none_of(statuses.cbegin(), statuses.cend(), [](const auto& seen) {
            return seen.first == ConnectionStatus::settingId;
        }));
        QCOMPARE(operatorErrorText(S::english(), operatorErrorOf(change.exception())),
                 operatorText);
        const OperatorError error = operatorErrorOf(change.exception());
        const QString russian = operatorErrorText(S::russian(), error);
        QVERIFY(!russian.isEmpty() && russian != operatorText);
        QVERIFY(russian.contains(error.detail));
    }
    if (linkStands)
        QCOMPARE(client.deviceName(), config.advertisedName());

    // What the bench advertises now says whether it took the number.
    if (!linkStands)
        clock.advance(500);
    QSignalSpy seen(&radio, &BleCentral::scanResult);
    radio.startScan();
    clock.advance(1'000);
    radio.stopScan();
    QStringList names;
    for (const QList<QVariant>& record : std::as_const(seen)) {
        const auto device = record.first().value<BleDevice>();
        if (device.id == config.address && device.name)
            names.append(*device.name);
    }
    config.deviceNumber = advertisedNumber;
    if (linkStands)
        QVERIFY(names.isEmpty()); // connected benches stay off the air
    else
        QVERIFY(!names.isEmpty() && names.last() == config.advertisedName());
    QCOMPARE(client.connectionStatus(), status);
}

QTEST_GUILESS_MAIN(TestDeviceClientVirtualBench)
#include "test_device_client_virtual_bench.moc"

#include "device/device_client.h"
#include "named_commands.h"
#include "platform/manual_clock.h"
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "support/task_probe.h"

#include <memory>
#include <vector>

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

constexpr int floodPerSecond = 2'000;

// A client connected to a virtual bench that floods distinct profile messages, with the
// profile frames the bench sent counted off the air and the session log kept.
struct FloodedSession {
    explicit FloodedSession(VirtualBenchConfig benchConfig = {}) : config(std::move(benchConfig))
    {
        config.faults.profileFloodPerSecond = floodPerSecond;
        bench = putVirtualBenchOnAir(radio, clock, config);
        QObject::connect(&radio, &BleCentral::valueChanged,
                         [this](const QString&, const QString&, const QByteArray& bytes) {
                             for (const QString& frame :
                                  airFrames.add(ProtocolCodec::decodeFrame(bytes)).frames)
                                 profilesOnAir += frame.contains(QLatin1String(R"("profile")"));
                         });
        QObject::connect(&client, &DeviceClient::logged,
                         [this](const LogEntry& entry) { log.append(entry); });
    }

    bool connect()
    {
        TaskProbe<void> connecting(
            client.connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}}));
        clock.advance(500);
        return connecting.succeeded();
    }

    // The lines about the overflow: a burst begins, a burst ends.
    QStringList overflowLines(const QString& part) const
    {
        QStringList lines;
        for (const LogEntry& entry : log) {
            if (entry.level == LogLevel::warning && entry.message.contains(part))
                lines.append(entry.message);
        }
        return lines;
    }

    // The commands written, by short name, in the order they went out.
    QStringList written() const
    {
        QStringList names;
        for (const LogEntry& entry : log) {
            if (entry.level == LogLevel::tx) {
                const QString frame = entry.message.section(QStringLiteral(" → "), 1);
                names.append(shortNameOf(Json::parse(frame.toStdString())));
            }
        }
        return names;
    }

    ManualClock clock;
    SimRadio radio{clock};
    VirtualBenchConfig config;
    std::shared_ptr<VirtualBenchPeripheral> bench;
    FrameAssembler airFrames;
    qsizetype profilesOnAir = 0;
    // Before the client, which still logs as it goes.
    QList<LogEntry> log;
    DeviceClient client{radio, clock};
};

const QString overflowStarts = QStringLiteral("The bench sent more profiles than the 8 a bench "
                                              "holds; those beyond are left out of the list.");
const QString burstStarts = QStringLiteral("The bench sent more profiles");
const QString burstEnds = QStringLiteral("slots were left out.");

} // namespace

// The device client against a bench that floods profile messages under names never sent
// before: what it keeps, what it publishes and says, and how fast a disarm gets through.
class TestDeviceClientFlood : public QObject {
    Q_OBJECT

private slots:
    void theListStaysBoundedAndTheExcessIsSaidOnceABurst();
    void aDisarmGetsThroughAtOnce_data();
    void aDisarmGetsThroughAtOnce();
};

void TestDeviceClientFlood::theListStaysBoundedAndTheExcessIsSaidOnceABurst()
{
    FloodedSession s;
    QSignalSpy published(&s.client, &DeviceClient::profilesChanged);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(overflowStarts));
    QVERIFY(s.connect());
    s.clock.advance(5'000);
    QVERIFY(s.profilesOnAir > 5 * floodPerSecond);

    QCOMPARE(s.client.profiles().size(), MotorProfile::benchSlots);
    QCOMPARE(s.client.profiles().first().name, QStringLiteral("Flood 1"));
    // The list filled within a few milliseconds, and never changed again.
    QVERIFY2(published.size() <= 2, qPrintable(QString::number(published.size())));
    QCOMPARE(s.overflowLines(burstStarts), QStringList{overflowStarts});
    QVERIFY(s.overflowLines(burstEnds).isEmpty());

    // A quiet second ends the burst, and its count is said once.
    BenchFaults calm = s.config.faults;
    calm.profileFloodPerSecond = 0;
    s.bench->setFaults(calm);
    const QString ended = QStringLiteral("%1 profile(s) beyond the bench's 8 slots were left out.")
                              .arg(s.profilesOnAir - MotorProfile::benchSlots);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(ended));
    s.clock.advance(2'500);
    QCOMPARE(s.overflowLines(burstStarts).size(), 1);
    QCOMPARE(s.overflowLines(burstEnds), QStringList{ended});

    // A new burst is said anew.
    s.bench->setFaults(s.config.faults);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(overflowStarts));
    s.clock.advance(100);
    QCOMPARE(s.overflowLines(burstStarts).size(), 2);
}

void TestDeviceClientFlood::aDisarmGetsThroughAtOnce_data()
{
    QTest::addColumn<QStringList>("waiting");
    QTest::addColumn<QStringList>("silent");
    QTest::addColumn<qint64>("withinMs");
    QTest::addColumn<QStringList>("written");

    const qint64 answerMs = VirtualBenchConfig().answerLatencyMs;
    QTest::newRow("behind polls and list requests")
        << QStringList{"get_status", "get_profile_list", "get_cur_profile"} << QStringList{}
        << qint64(0) << QStringList{"get_status", "disarm", "get_profile_list", "get_cur_profile"};
    QTest::newRow("behind a request the bench never answers")
        << QStringList{"get_status", "get_cur_profile"} << QStringList{"get_status"} << qint64(0)
        << QStringList{"get_status", "disarm", "get_cur_profile"};
    // The throttle step keeps its place: the disarm follows its answer.
    QTest::newRow("behind a throttle step")
        << QStringList{"get_status", "throttle", "get_cur_profile"} << QStringList{} << 2 * answerMs
        << QStringList{"get_status", "throttle", "disarm", "get_cur_profile"};
}

void TestDeviceClientFlood::aDisarmGetsThroughAtOnce()
{
    QFETCH(QStringList, waiting);
    QFETCH(QStringList, silent);
    QFETCH(qint64, withinMs);
    QFETCH(QStringList, written);

    VirtualBenchConfig config;
    config.faults.silentCommands = silent;
    FloodedSession s(config);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(overflowStarts));
    QVERIFY(s.connect());
    // Past the version request, with the motor armed and the flood going on.
    s.clock.advance(DeviceClient::versionRequestDelayMs + 500);
    TaskProbe<std::optional<AckMessage>> arm(s.client.sendOrThrow(ArmCommand()));
    s.clock.advance(100);
    QVERIFY(arm.succeeded());
    QVERIFY(s.bench->firmware().motor().isArmed());
    s.log.clear();

    std::vector<std::unique_ptr<TaskProbe<std::optional<AckMessage>>>> queued;
    for (const QString& name : waiting)
        queued.push_back(std::make_unique<TaskProbe<std::optional<AckMessage>>>(
            s.client.send(commandNamed(name))));
    TaskProbe<std::optional<AckMessage>> disarm(s.client.send(DisarmCommand()));
    qint64 tookMs = 0;
    while (s.bench->firmware().motor().isArmed() && tookMs < 10'000) {
        s.clock.advance(1);
        ++tookMs;
    }
    QVERIFY(!s.bench->firmware().motor().isArmed());
    QVERIFY2(tookMs <= withinMs, qPrintable(QString::number(tookMs)));

    s.clock.advance(CommandQueue::defaultTimeoutMs * 2);
    QVERIFY(disarm.succeeded());
    QCOMPARE(s.written(), written);
}

QTEST_GUILESS_MAIN(TestDeviceClientFlood)
#include "test_device_client_flood.moc"

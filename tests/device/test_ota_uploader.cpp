/*
 * Runs firmware uploads from start to end against a virtual bench on a simulated radio, and checks
 * the uploader's state, the bench's flash and the session log afterwards. UploadRig connects a
 * client to the bench and records what the client logs and which answers it reads; a test then
 * puts an OtaUploader on that client and holds the upload's task in a TaskProbe. Time comes from
 * the rig's ManualClock, so an upload moves on only while a test advances it. Faults go into the
 * bench's configuration before the rig is built. Uploads that fail or are stopped end with the
 * value false and a text in error(), not with an exception.
 */
#include "device/device_client.h"
#include "device/ota_uploader.h"
#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "protocol/manager_status.h"
#include "protocol/protocol_codec.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"
#include "support/task_probe.h"

#include <functional>
#include <memory>

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;

namespace {

// The whole text error() must hold after a cancel, whichever stage the cancel came in.
const QString stoppedText = QStringLiteral("Stopped before the image was written.");

// The seed is fixed and the generator starts afresh on each call, so equal sizes give equal bytes
// and a flashed image can be compared with the one sent. A size of 0 gives an empty array.
QByteArray imageOf(qint64 size)
{
    // The bytes start out undefined; the loop below writes each of them before the array is
    // returned.
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& byte : image)
        byte = char(random.bounded(256));
    return image;
}

// The longest data frame a chunk of `chunkBytes` can make in an upload of `total` bytes.
qint64 worstFrameBytes(int chunkBytes, qint64 total)
{
    // 4294967295 is the largest 32-bit id, and `total` is at least as large as the offset of a
    // chunk inside the image, so real frames with this many data bytes come out no longer. The
    // zero bytes can stand for any content because Base64 length depends on the count alone: 3
    // bytes make 4 characters.
    return ProtocolCodec::toBytes(
               ProtocolCodec::encodeCommandText(
                   OtaUpdateDataCommand(total, QByteArray(chunkBytes, '\0')), 4294967295))
        .size();
}

// A connected session with a virtual bench, and an uploader working through it.
class UploadRig {
public:
    // Members are initialised in the order they are declared, not in the order written here. The
    // bench therefore reads `config` before m_config moves from it; declaring m_config above the
    // bench would hand the bench a moved-from configuration.
    explicit UploadRig(VirtualBenchConfig config = {}, std::optional<int> mtu = std::nullopt)
        : bench(putVirtualBenchOnAir(radio, clock, config)), m_config(std::move(config))
    {
        // Set before the client connects below, so the link comes up with this MTU from the start.
        // Without a value the bench keeps its own.
        if (mtu)
            bench->setMtu(*mtu);
        QObject::connect(&client, &DeviceClient::logged,
                         [this](const LogEntry& entry) { log.append(entry); });
        // Answers without an id still count as answered commands but add nothing to dataAnswerIds,
        // which holds ids of data chunks only, in the order their answers were read.
        QObject::connect(&client, &DeviceClient::answerRead, [this](const AckMessage& answer) {
            if (answer.command == QLatin1String("ota_update_data") && answer.id)
                dataAnswerIds.append(*answer.id);
            answeredCommands.append(answer.command);
        });
        TaskProbe<void> connect(client.connectToDevice(
            BleDevice{m_config.address, m_config.advertisedName(), -60, {}}));
        // Past the version request that follows the connection.
        clock.advance(1'500);
        // qFatal ends the whole run. A failed QVERIFY would just return from the constructor, and
        // the test would go on with a rig that has no link.
        if (!connect.succeeded())
            qFatal("the virtual bench did not connect: %s", qPrintable(connect.error()));
    }

    // Moves time until `probe` finishes or `limitMs` have passed.
    template <typename T> void runUntilFinished(const TaskProbe<T>& probe, qint64 limitMs)
    {
        // Time moves in steps of 100 ms, so the limit is rounded up: 250 allows three steps, 300
        // ms. Running out of time is not reported here; the caller has to check the probe.
        for (qint64 spent = 0; !probe.finished() && spent < limitMs; spent += 100)
            clock.advance(100);
    }

    // Asks the simulated firmware itself, not the client, so it shows whether an abort really
    // reached the bench.
    bool benchUpdating() { return bench->firmware().status().manager() & ManagerStatus::OtaActive; }

    QStringList warnings() const
    {
        // Keeps only the uploader's own warnings, told by their prefix, so warnings from the rest
        // of the session do not upset the counts the tests compare.
        QStringList lines;
        for (const LogEntry& entry : log) {
            if (entry.level == LogLevel::warning && entry.message.startsWith(u"OTA: "))
                lines.append(entry.message);
        }
        return lines;
    }

    // Declaration order matters from here on: the radio needs the clock, and the bench and the
    // client need both.
    ManualClock clock;
    SimRadio radio{clock};
    std::shared_ptr<VirtualBenchPeripheral> bench;
    DeviceClient client{radio, clock};
    QList<LogEntry> log;
    QList<qint64> dataAnswerIds;
    // Filled from answers the client has read, so a command the bench received but left unanswered
    // does not appear.
    QStringList answeredCommands;

private:
    VirtualBenchConfig m_config;
};

} // namespace

// Qt Test runs the slots in this order and calls a slot ending in _data first to supply the rows
// of its partner. Tests that need a session build their own rig, so no state passes from one to
// the next.
class TestOtaUploader : public QObject {
    Q_OBJECT

private slots:
    void chunkIsTheLargestOneWriteCarries_data();
    void chunkIsTheLargestOneWriteCarries();
    void writesTheWholeImage_data();
    void writesTheWholeImage();
    void refusesBeforeStarting_data();
    void refusesBeforeStarting();
    void cancelStopsAtOnceAndAborts_data();
    void cancelStopsAtOnceAndAborts();
    void chunkTrouble_data();
    void chunkTrouble();
    void droppedLinkFailsWithoutFinishing();
    void busyUploaderIgnoresUploadAndReset();
    void resetReturnsToIdle();
    void destroyedMidUploadEndsCleanly();
};

void TestOtaUploader::chunkIsTheLargestOneWriteCarries_data()
{
    // The most one write can carry, which is the MTU less 3 bytes of ATT header: 247 gives 244 and
    // 185 gives 182. No value means the platform did not report it.
    QTest::addColumn<std::optional<int>>("maxFrameBytes");
    QTest::addColumn<qint64>("total");
    QTest::newRow("no ceiling reported") << std::optional<int>() << qint64(1 << 20);
    QTest::newRow("MTU 247, 1 MB") << std::optional<int>(244) << qint64(1 << 20);
    // Same ceiling as the row above with another total, because the total goes into the measured
    // frame: 1048576 has seven digits and 100 has three.
    QTest::newRow("MTU 247, 100 bytes") << std::optional<int>(244) << qint64(100);
    QTest::newRow("MTU 185") << std::optional<int>(182) << qint64(600'000);
    QTest::newRow("MTU 517, capped") << std::optional<int>(514) << qint64(1 << 20);
    QTest::newRow("narrow link") << std::optional<int>(97) << qint64(1 << 20);
    // Leaves no room for data, so a chunk of 0 is an acceptable result here.
    QTest::newRow("smaller than the frame's members") << std::optional<int>(20) << qint64(4096);
}

void TestOtaUploader::chunkIsTheLargestOneWriteCarries()
{
    QFETCH(std::optional<int>, maxFrameBytes);
    QFETCH(qint64, total);
    const int chunk = OtaUploader::chunkBytesFor(maxFrameBytes, total);

    QCOMPARE(chunk % 3, 0); // Base64 without padding inside the image
    QVERIFY(chunk >= 0);
    QVERIFY(chunk <= OtaUploader::largestChunkBytes);
    if (!maxFrameBytes) {
        QCOMPARE(chunk, OtaUploader::largestChunkBytes);
        return;
    }
    // A chunk of 0 means nothing fits, so there is no frame to hold against the ceiling.
    if (chunk > 0)
        QVERIFY(worstFrameBytes(chunk, total) <= *maxFrameBytes);
    // Chunks grow in steps of 3, so chunk + 3 is the next candidate. If it would still fit, the
    // chosen chunk was not the largest. For a chunk of 0 this proves that even 3 bytes are too
    // many.
    if (chunk < OtaUploader::largestChunkBytes)
        QVERIFY(worstFrameBytes(chunk + 3, total) > *maxFrameBytes);
}

void TestOtaUploader::writesTheWholeImage_data()
{
    QTest::addColumn<bool>("mtu23");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("ceiling");
    QTest::newRow("1 MB at MTU 247") << false << qint64(1 << 20) << "244";
    QTest::newRow("MTU 23, ceiling not reported") << true << qint64(20'000) << "not reported";
}

void TestOtaUploader::writesTheWholeImage()
{
    QFETCH(bool, mtu23);
    QFETCH(qint64, size);
    QFETCH(QString, ceiling);
    VirtualBenchConfig config;
    config.faults.mtu23 = mtu23;
    UploadRig rig(config);
    OtaUploader uploader(rig.client, rig.clock);
    QSignalSpy changes(&uploader, &OtaUploader::changed);
    const QByteArray image = imageOf(size);
    const int chunk = OtaUploader::chunkBytesFor(rig.client.maxFrameBytes(), size);
    // With no ceiling reported the uploader falls back to its largest chunk, while a ceiling of
    // 244 has to give a smaller one. This also shows that the mtu23 fault took effect.
    QCOMPARE(chunk == OtaUploader::largestChunkBytes, mtu23);

    const qint64 startMs = rig.clock.monotonicMs();
    TaskProbe<bool> upload(uploader.upload(image, QStringLiteral("bench-1.4.3.bin")));
    // The clock has not moved yet: upload() has already run up to its first wait, and with nothing
    // acknowledged there is no rate to show.
    QCOMPARE(uploader.stage(), OtaStage::opening);
    QCOMPARE(uploader.fileName(), QStringLiteral("bench-1.4.3.bin"));
    QCOMPARE(uploader.total(), size);
    QVERIFY(!uploader.bytesPerSecond());

    // Half way, the rate and the time left follow from the bytes acknowledged so far.
    while (uploader.sent() < size / 2 && !upload.finished())
        rig.clock.advance(50);
    QCOMPARE(uploader.stage(), OtaStage::sending);
    const double seconds = double(rig.clock.monotonicMs() - startMs) / 1000.0;
    QVERIFY(uploader.bytesPerSecond().has_value());
    QVERIFY(qAbs(*uploader.bytesPerSecond() - double(uploader.sent()) / seconds) < 1e-6);
    // The time left is in whole seconds: 10'000 of 20'000 bytes sent in 2 s is 5'000 bytes per
    // second, which leaves 2 s.
    QCOMPARE(uploader.remaining(),
             std::optional<qint64>(
                 qRound64(double(size - uploader.sent()) / (double(uploader.sent()) / seconds))));
    QVERIFY(uploader.progress() > 0.4 && uploader.progress() < 0.6);
    QCOMPARE(uploader.state().stage, OtaStage::sending);
    QCOMPARE(uploader.state().sent, uploader.sent());

    rig.runUntilFinished(upload, 600'000);
    QVERIFY2(upload.succeeded(), qPrintable(upload.error()));
    QCOMPARE(upload.value(), std::optional<bool>(true));
    QCOMPARE(uploader.stage(), OtaStage::done);
    QCOMPARE(uploader.sent(), size);
    QCOMPARE(uploader.progress(), 1.0);
    QVERIFY(!uploader.remaining());
    QVERIFY(!uploader.error());
    QCOMPARE(rig.bench->firmware().flashedImage(), image);

    // Division rounded up, so a short last chunk counts too: 10 bytes in chunks of 3 give (10 + 2)
    // / 3 = 4.
    const qint64 chunks = (size + chunk - 1) / chunk;
    QVERIFY(std::any_of(rig.log.begin(), rig.log.end(), [&](const LogEntry& entry) {
        return entry.message == QStringLiteral("OTA: %1 bytes in %2-byte chunks (%3 of them), "
                                               "link ceiling %4.")
                                    .arg(size)
                                    .arg(chunk)
                                    .arg(chunks)
                                    .arg(ceiling);
    }));
    // Data frames stay out of the session log; progress comes about every half percent.
    QVERIFY(std::none_of(rig.log.begin(), rig.log.end(), [](const LogEntry& entry) {
        return entry.level == LogLevel::tx && entry.message.startsWith(u"ota_update_data");
    }));
    // Half a percent of 1 MB is 5'242 bytes, but half a percent of 20'000 is only 100, so one
    // largest chunk is the lower limit of the step. The 5 added below leaves room for signals that
    // do not come from progress, such as changes of stage.
    const qint64 notificationStep = std::max<qint64>(size / 200, OtaUploader::largestChunkBytes);
    QVERIFY(changes.size() <= size / notificationStep + 5);
    QVERIFY(changes.size() >= std::min<qint64>(chunks, 100));

    // The bench reboots into the new image, which ends the session as usual.
    rig.clock.advance(1'000);
    QVERIFY(!rig.client.isConnected());
    // The test left the version in its configuration alone, so the default is what the bench was
    // running before the upload.
    QVERIFY(rig.bench->firmware().firmwareVersion() != VirtualBenchConfig().firmwareVersion);
}

void TestOtaUploader::refusesBeforeStarting_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<std::optional<int>>("mtu");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty image") << qint64(0) << std::optional<int>()
                                 << "The firmware file is empty.";
    // An MTU of 100 leaves 97 bytes per frame, the number the message has to quote.
    QTest::newRow("narrow link")
        << qint64(10'000) << std::optional<int>(100)
        << "This link carries only 97 bytes per frame, which is too little to send firmware "
           "through. Reconnect, and on Android make sure nothing else is holding the bench.";
}

void TestOtaUploader::refusesBeforeStarting()
{
    QFETCH(qint64, size);
    QFETCH(std::optional<int>, mtu);
    QFETCH(QString, error);
    UploadRig rig({}, mtu);
    OtaUploader uploader(rig.client, rig.clock);

    TaskProbe<bool> upload(uploader.upload(imageOf(size), QStringLiteral("image.bin")));
    // succeeded() says only that the task ended without an exception; the refusal is in the value
    // false and in error(). No time has passed, so the decision was made inside the call to
    // upload().
    QVERIFY(upload.succeeded());
    QCOMPARE(upload.value(), std::optional<bool>(false));
    QCOMPARE(uploader.stage(), OtaStage::failed);
    QCOMPARE(uploader.error(), std::optional<QString>(error));
    QCOMPARE(uploader.fileName(), QStringLiteral("image.bin"));
    // Gives a command sent by mistake the time to be answered; checked at once, the two lines
    // below would pass whatever was sent.
    rig.clock.advance(1'000);
    QVERIFY(!rig.answeredCommands.contains(QStringLiteral("ota_update_start")));
    QVERIFY(!rig.answeredCommands.contains(QStringLiteral("ota_update_finish")));
}

void TestOtaUploader::cancelStopsAtOnceAndAborts_data()
{
    QTest::addColumn<OtaStage>("stage");
    // True cancels from inside the changed signal, while the uploader is still in the code that
    // emitted it. False cancels from the test, between two steps of the clock.
    QTest::addColumn<bool>("fromNotification");
    QTest::addColumn<qint64>("laterMs"); // how long after reaching the stage
    QTest::addColumn<QString>("silentCommand");
    QTest::newRow("opening, start in flight")
        << OtaStage::opening << false << qint64(0) << QString();
    // One second into the silence the uploader is still waiting for its answer, so the cancel has
    // to cut that wait short.
    QTest::newRow("opening, the bench silent")
        << OtaStage::opening << false << qint64(1'000) << QStringLiteral("ota_update_start");
    QTest::newRow("sending, chunk in flight")
        << OtaStage::sending << false << qint64(30) << QString();
    QTest::newRow("sending, the bench silent")
        << OtaStage::sending << false << qint64(1'000) << QStringLiteral("ota_update_data");
    QTest::newRow("sending, between chunks") << OtaStage::sending << true << qint64(0) << QString();
    QTest::newRow("finishing, before the finish goes out")
        << OtaStage::finishing << true << qint64(0) << QString();
}

void TestOtaUploader::cancelStopsAtOnceAndAborts()
{
    QFETCH(OtaStage, stage);
    QFETCH(bool, fromNotification);
    QFETCH(qint64, laterMs);
    QFETCH(QString, silentCommand);
    VirtualBenchConfig config;
    if (!silentCommand.isEmpty())
        config.faults.silentCommands = {silentCommand};
    UploadRig rig(config);
    OtaUploader uploader(rig.client, rig.clock);
    const qint64 size = 60'000;
    // -1 means not cancelled yet; from then on it holds the bytes acknowledged at the moment of
    // the cancel.
    qint64 sentAtCancel = -1;
    const auto cancelNow = [&] {
        // Recorded before cancel(), so that if cancel() emits changed, the handler below finds the
        // value set and does not cancel a second time.
        sentAtCancel = uploader.sent();
        uploader.cancel();
        QVERIFY(uploader.cancelling());
    };
    if (fromNotification) {
        QObject::connect(&uploader, &OtaUploader::changed, [&] {
            // In the sending stage the cancel waits for half the image, so some chunks are already
            // on the bench; in other stages the first signal will do.
            const bool due = uploader.stage() == stage &&
                             (stage != OtaStage::sending || uploader.sent() >= size / 2);
            if (due && sentAtCancel < 0)
                cancelNow();
        });
    }

    TaskProbe<bool> upload(uploader.upload(imageOf(size), QStringLiteral("image.bin")));
    if (fromNotification) {
        // The cancel happens inside advance(), through the handler above. The bound of 60'000
        // steps keeps the test from hanging if the stage never comes.
        for (int ms = 0; sentAtCancel < 0 && ms < 60'000; ++ms)
            rig.clock.advance(1);
    } else {
        while (uploader.stage() != stage && !upload.finished())
            rig.clock.advance(1);
        rig.clock.advance(laterMs);
        // Confirms that the extra wait did not carry the upload past the stage the row is about.
        QCOMPARE(uploader.stage(), stage);
        cancelNow();
    }
    QVERIFY(sentAtCancel >= 0);
    // A cancel does not end the task by itself, because the abort still has to go to the bench.
    QVERIFY(!upload.finished());

    // No deadline is waited out: the pause after the command given up and the abort's round
    // trip are all a stop takes.
    rig.clock.advance(200);
    QVERIFY(upload.succeeded());
    QCOMPARE(upload.value(), std::optional<bool>(false));
    QCOMPARE(uploader.stage(), OtaStage::failed);
    QCOMPARE(uploader.error(), std::optional<QString>(stoppedText));
    QVERIFY(!uploader.cancelling());
    // Nothing is counted as sent after the cancel, not even the chunk that was in flight.
    QCOMPARE(uploader.sent(), sentAtCancel);

    rig.clock.advance(1'000);
    // The abort travels as ota_update_finish too, so this answer alone does not tell a stop from a
    // completed upload. The empty flash below does.
    QVERIFY(rig.answeredCommands.contains(QStringLiteral("ota_update_finish")));
    QVERIFY(!rig.benchUpdating());
    QVERIFY(rig.bench->firmware().flashedImage().isEmpty());
    QVERIFY(rig.client.isConnected());
}

void TestOtaUploader::chunkTrouble_data()
{
    QTest::addColumn<int>("lostAnswers");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("error"); // empty when the upload succeeds
    QTest::addColumn<int>("warnings");
    // 244 is the ceiling of the default bench, and size and ceiling must match those in
    // chunkTrouble(). Otherwise the offset would fall between two chunk starts and the fault would
    // not meet a chunk.
    const int chunk = OtaUploader::chunkBytesFor(244, 30'000);
    const qint64 offset = 5 * chunk;
    QTest::newRow("answered on the third attempt") << 2 << false << QString() << 2;
    // Three attempts give only two warnings, since a warning announces another write and none
    // follows the third.
    QTest::newRow("three silent attempts")
        << 3 << false
        << QStringLiteral("The bench stopped answering at byte %1 of the image, after 3 "
                          "attempts at that chunk.")
               .arg(offset)
        << 2;
    // A refusal is an answer, so the chunk is not written again: no warnings, and the error is the
    // bench's own reason.
    QTest::newRow("refused chunk")
        << 0 << true << QStringLiteral("Flash write failed at %1").arg(offset) << 0;
}

void TestOtaUploader::chunkTrouble()
{
    QFETCH(int, lostAnswers);
    QFETCH(bool, refused);
    QFETCH(QString, error);
    QFETCH(int, warnings);
    const qint64 size = 30'000;
    const qint64 offset = 5 * OtaUploader::chunkBytesFor(244, size);
    VirtualBenchConfig config;
    // A count of 0, as in the refused row, loses no answers.
    config.faults.lostChunkAnswers.insert(offset, lostAnswers);
    if (refused)
        config.faults.refusedChunkAt = offset;
    UploadRig rig(config);
    OtaUploader uploader(rig.client, rig.clock);
    const QByteArray image = imageOf(size);

    TaskProbe<bool> upload(uploader.upload(image, QStringLiteral("image.bin")));
    rig.runUntilFinished(upload, 120'000);
    QVERIFY(upload.succeeded());
    QCOMPARE(rig.warnings().size(), warnings);
    for (int attempt = 1; attempt <= warnings; ++attempt) {
        // The number is that of the attempt that went unanswered: two lost answers give (1 of 3)
        // and then (2 of 3).
        QCOMPARE(rig.warnings().at(attempt - 1),
                 QStringLiteral("OTA: no answer for the chunk at %1, writing it again (%2 of 3).")
                     .arg(offset)
                     .arg(attempt));
    }

    if (error.isEmpty()) {
        QCOMPARE(upload.value(), std::optional<bool>(true));
        QCOMPARE(rig.bench->firmware().flashedImage(), image);
        // Every write of a chunk carries its one id: the ids of the answered chunks run on
        // without a gap around the chunk written three times.
        for (qsizetype at = 1; at < rig.dataAnswerIds.size(); ++at)
            QCOMPARE(rig.dataAnswerIds.at(at), rig.dataAnswerIds.at(at - 1) + 1);
        return;
    }
    QCOMPARE(upload.value(), std::optional<bool>(false));
    QCOMPARE(uploader.stage(), OtaStage::failed);
    QCOMPARE(uploader.error(), std::optional<QString>(error));
    // Five chunks were acknowledged before the trouble, and the failed sixth is not counted.
    QCOMPARE(uploader.sent(), offset);
    rig.clock.advance(1'000);
    QVERIFY(!rig.benchUpdating()); // the abort arrived
    QVERIFY(rig.bench->firmware().flashedImage().isEmpty());
}

void TestOtaUploader::droppedLinkFailsWithoutFinishing()
{
    VirtualBenchConfig config;
    // The rig spends 1'500 ms on connecting, so the drop has to come later than that to hit the
    // upload. The checks on sent() below confirm that it fell in the middle.
    config.faults.dropLinkAfterMs = 2'500;
    UploadRig rig(config);
    OtaUploader uploader(rig.client, rig.clock);

    TaskProbe<bool> upload(uploader.upload(imageOf(200'000), QStringLiteral("image.bin")));
    rig.runUntilFinished(upload, 30'000);
    QVERIFY(upload.succeeded());
    QCOMPARE(upload.value(), std::optional<bool>(false));
    QCOMPARE(uploader.stage(), OtaStage::failed);
    QCOMPARE(uploader.error(), std::optional<QString>(QStringLiteral("Not connected")));
    QVERIFY(uploader.sent() > 0);
    QVERIFY(uploader.sent() < uploader.total());
    QCOMPARE(rig.warnings().size(), 1);
    QVERIFY(!rig.client.isConnected());
    QVERIFY(rig.bench->firmware().flashedImage().isEmpty());
}

void TestOtaUploader::busyUploaderIgnoresUploadAndReset()
{
    UploadRig rig;
    OtaUploader uploader(rig.client, rig.clock);
    const QByteArray image = imageOf(20'000);

    TaskProbe<bool> first(uploader.upload(image, QStringLiteral("first.bin")));
    rig.clock.advance(200);
    QCOMPARE(uploader.stage(), OtaStage::sending);
    // The clock stands still until the last comparison with this value, so any difference would
    // come from the second upload() or from reset().
    const qint64 sent = uploader.sent();

    TaskProbe<bool> second(uploader.upload(imageOf(500), QStringLiteral("second.bin")));
    // Turned away at once, without waiting for the first upload to finish.
    QVERIFY(second.succeeded());
    QCOMPARE(second.value(), std::optional<bool>(false));
    uploader.reset();
    QCOMPARE(uploader.stage(), OtaStage::sending);
    QCOMPARE(uploader.fileName(), QStringLiteral("first.bin"));
    QCOMPARE(uploader.total(), qint64(image.size()));
    QCOMPARE(uploader.sent(), sent);

    rig.runUntilFinished(first, 60'000);
    QCOMPARE(first.value(), std::optional<bool>(true));
    QCOMPARE(rig.bench->firmware().flashedImage(), image);
}

void TestOtaUploader::resetReturnsToIdle()
{
    // An MTU of 100 is too narrow for firmware, which brings the uploader to the failed stage
    // without moving the clock.
    UploadRig rig({}, 100);
    OtaUploader uploader(rig.client, rig.clock);
    QSignalSpy changes(&uploader, &OtaUploader::changed);
    TaskProbe<bool> upload(uploader.upload(imageOf(1'000), QStringLiteral("image.bin")));
    QCOMPARE(uploader.stage(), OtaStage::failed);

    changes.clear();
    uploader.reset();
    // One signal for the whole reset, so a listener does not see a state that is only partly
    // cleared.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(uploader.state(), OtaState());
    QVERIFY(!uploader.startedAt());
}

void TestOtaUploader::destroyedMidUploadEndsCleanly()
{
    UploadRig rig;
    auto uploader = std::make_unique<OtaUploader>(rig.client, rig.clock);
    TaskProbe<bool> upload(uploader->upload(imageOf(50'000), QStringLiteral("image.bin")));
    rig.clock.advance(300);
    QCOMPARE(uploader->stage(), OtaStage::sending);

    // This is reset() of the unique_ptr, which destroys the uploader, not OtaUploader::reset().
    // The task has to end during the destruction, as the clock does not move before the checks.
    uploader.reset();
    QVERIFY(upload.succeeded());
    QCOMPARE(upload.value(), std::optional<bool>(false));
    // Lets any timer or answer still pending from the upload fire with the uploader gone.
    rig.clock.advance(10'000);
    QVERIFY(rig.bench->firmware().flashedImage().isEmpty());
}

// Needs no GUI, only a core application. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOtaUploader)
#include "test_ota_uploader.moc"

/*
 * Checks DeviceClient from the outside: a test sends commands, plays the bench by delivering JSON
 * frames, moves a manual clock, and then looks at the frames written, the task results, the
 * signals and the log. Most tests share the Session fixture, which joins a client to a
 * FakeTransport, so that nothing happens until the test delivers a frame or advances the time.
 * Command numbers start at 1 in a session and the version request takes one when its delay runs
 * out, which is why expected ids depend on whether a test calls passTheVersionRequest first. The
 * last test swaps the fake link for a simulated radio and peripheral to cover the whole connection
 * path.
 */
#include "device/device_client.h"
#include "domain/invalid_argument_exception.h"
#include "fake_transport.h"
#include "named_commands.h"
#include "platform/manual_clock.h"
#include "protocol/bench_refused_exception.h"
#include "sim/sim_radio.h"
#include "support/task_probe.h"
#include "transport/nordic_uart.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Opens sessions over a transport the test holds.
class TestableClient : public DeviceClient {
public:
    using DeviceClient::DeviceClient;
    using DeviceClient::openSession;
};

// Shared by the fake sessions and by the simulated bench at the end of the file, whose id has to
// match for the client to find it. The -61 is the signal strength the client reports as its rssi.
const BleDevice benchDevice{
    QStringLiteral("AA:00:00:00:00:01"), QStringLiteral("Bench 7"), -61, {}};

// A client in a session with a fake link, its log, and the bench's side of the link.
struct Session {
    // Members are built in the order they are declared. The clock has to come before the radio,
    // and both before the client, because each is handed to the next one's constructor.
    ManualClock clock;
    SimRadio radio{clock};
    std::unique_ptr<TestableClient> client = std::make_unique<TestableClient>(radio, clock);
    std::shared_ptr<FakeTransport> link = std::make_shared<FakeTransport>();
    QStringList log;
    QList<TelemetryData> samples;

    explicit Session(bool open = true)
    {
        // The slots are connected before the session opens, so the log also holds the lines
        // written while connecting. They capture this, so a Session must stay where it was built.
        QObject::connect(client.get(), &DeviceClient::logged,
                         [this](const LogEntry& entry) { log.append(entry.message); });
        QObject::connect(client.get(), &DeviceClient::telemetryReceived,
                         [this](const TelemetryData& sample) { samples.append(sample); });
        // Passing false leaves the client without a link, for tests that prepare the transport
        // first or want no connection at all.
        if (open)
            TaskProbe(client->openSession(link, benchDevice));
    }

    void reopen()
    {
        // A new transport is used because the client disposes of the old one when a session ends.
        // Its list of writes starts empty, so writes.at(0) is the first frame of the new session.
        link = std::make_shared<FakeTransport>();
        TaskProbe(client->openSession(link, benchDevice));
    }

    void bench(const QString& frame) { link->deliver(frame); }

    // Lets the version request of a fresh session go out and be given up on, so a test
    // that moves the clock has the queue to itself; the log and the writes start empty.
    void passTheVersionRequest()
    {
        // The version request takes id 1 here, so the first command a test sends afterwards is
        // number 2. Giving up ends the wait without an answer, and the spacing then has to pass
        // before the queue is free again.
        clock.advance(DeviceClient::versionRequestDelayMs);
        client->giveUpOnInFlight();
        clock.advance(CommandQueue::defaultSpacingMs);
        link->writes.clear();
        log.clear();
    }

    // The lines that begin with `start`.
    QStringList linesStarting(const QString& start) const
    {
        QStringList lines;
        for (const QString& line : log) {
            if (line.startsWith(start))
                lines.append(line);
        }
        return lines;
    }
};

using AnswerProbe = TaskProbe<std::optional<AckMessage>>;

// A profile message under `name`, told apart from others of that name by its KV.
QString profileFrame(const QString& name, int kv)
{
    return QStringLiteral(R"({"type":"profile","name":"%1","mKV":%2})").arg(name).arg(kv);
}

} // namespace

class TestDeviceClient : public QObject {
    Q_OBJECT

private slots:
    void opensASessionAndAsksForTheVersion();
    void aFailedConnectionReportsAndPassesTheError();
    void commandsGoOutOneAtATimeInOrder();
    void motorDownCommandsGoAhead_data();
    void motorDownCommandsGoAhead();
    void aMotorDownCommandCutsThePauseShort();
    void answerMatching_data();
    void answerMatching();
    void lateAnswersNeverResolveALaterCommand_data();
    void lateAnswersNeverResolveALaterCommand();
    void receivedEndsOnlyCommandsThatCompleteOnReceipt_data();
    void receivedEndsOnlyCommandsThatCompleteOnReceipt();
    void anAnsweringMessageEndsTheWaitWithoutCountingSilence();
    void silenceIsReportedOnceAndItsEndAnnounced();
    void aBenchThatNeverAnswersIsNotCalledSilent();
    void theDeadlineLineSaysWhatArrived();
    void theDeadlineLineCountsWhatArrivedWhileItWaited_data();
    void theDeadlineLineCountsWhatArrivedWhileItWaited();
    void aDropFailsQueuedCommandsAndRestartsIds();
    void sendingWithoutALinkFails();
    void aWriteErrorFailsTheCommandAndTheQueueMovesOn();
    void sendOrThrowRaisesARefusal();
    void unnamedAnswersAreNamedAfterTheCommandInFlight();
    void refusalsAreLoggedWithTheirText();
    void verdictLines_data();
    void verdictLines();
    void aFrameCarryingOneWordKeepsTheOther_data();
    void aFrameCarryingOneWordKeepsTheOther();
    void escReadingsFollowTheTelemetryReadBit_data();
    void escReadingsFollowTheTelemetryReadBit();
    void failedReadingsAreNotPublished();
    void samplesAreStampedWithTheClock();
    void armedPollingFollowsTheAnalyzerWordOnSamples();
    void armedPollingNeverQueuesASecondStatusRequest();
    void profilesAndVersion();
    void profileChangesArePublishedAtAPace();
    void theLastListIsPublishedBeforeTheLinkGoes();
    void unreadableFramesAreSkipped_data();
    void unreadableFramesAreSkipped();
    void setDeviceIdChecksTheRange();
    void maxFrameBytesFollowsTheMtu();
    void quietFrameLogCountsWhatItLeavesOut();
    void disposeEndsEveryWait();
    void disposeDuringConnect();
    void connectsThroughTheSimulatedRadio();
};

void TestDeviceClient::opensASessionAndAsksForTheVersion()
{
    // No clock movement is needed to connect: the fake link is up by the time openSession hands
    // control back.
    Session s;
    QVERIFY(s.client->isConnected());
    QCOMPARE(s.client->connectionStatus(), ConnectionStatus::connected);
    QCOMPARE(s.client->statusDetail(), QStringLiteral("Bench 7"));
    QCOMPARE(s.client->deviceName(), QStringLiteral("Bench 7"));
    QCOMPARE(s.client->rssi(), std::optional<int>(-61));
    QCOMPARE(s.client->recentDevices(),
             (QList<RecentDevice>{{benchDevice.id, QStringLiteral("Bench 7")}}));
    QCOMPARE(s.log,
             (QStringList{QStringLiteral("Connecting to Bench 7"),
                          QStringLiteral("TX notifications started. Connection established!"),
                          QStringLiteral("Link: fake link.")}));

    // The two steps pin the delay to the millisecond: nothing is written at 999 ms, and the
    // request goes out at 1000 ms.
    s.clock.advance(999);
    QVERIFY(s.link->writes.isEmpty());
    s.clock.advance(1);
    QCOMPARE(s.link->commandsWritten(), QStringList{QStringLiteral("get_version")});
    // The client appends a "v" to the version the bench sends, so "1.4.2" is shown as "1.4.2v".
    s.bench(QStringLiteral(R"({"type":"version","firmware":"1.4.2"})"));
    QCOMPARE(s.client->firmwareVersion(), std::optional<QString>(QStringLiteral("1.4.2v")));
    QVERIFY(s.log.contains(QStringLiteral("Firmware: 1.4.2v")));

    // Reconnecting to the same bench does not list it twice.
    TaskProbe(s.client->disconnect());
    // Disconnecting clears what belonged to the session, the name and the firmware version among
    // it, and disposes of the transport. The list of recent devices outlives it.
    QCOMPARE(s.client->deviceName(), QStringLiteral("N/A"));
    QCOMPARE(s.client->connectionStatus(), ConnectionStatus::disconnected);
    QCOMPARE(s.client->firmwareVersion(), std::nullopt);
    QVERIFY(s.link->disposed);
    s.reopen();
    QCOMPARE(s.client->recentDevices().size(), 1);
}

void TestDeviceClient::aFailedConnectionReportsAndPassesTheError()
{
    // The device has an id but no name, so the log falls back to "Unknown Device". A failed
    // attempt keeps the error as the status detail, disposes of the link and adds nothing to the
    // recent devices.
    Session s(false);
    s.link->connectError = QStringLiteral("Remote device is unreachable");
    TaskProbe<void> open(s.client->openSession(s.link, BleDevice{QStringLiteral("X"), {}, {}, {}}));
    QVERIFY(open.failedWith<TransportException>());
    QCOMPARE(open.error(), QStringLiteral("Remote device is unreachable"));
    QCOMPARE(s.client->connectionStatus(), ConnectionStatus::failed);
    QCOMPARE(s.client->statusDetail(), QStringLiteral("Remote device is unreachable"));
    QVERIFY(s.link->disposed);
    QCOMPARE(s.log,
             (QStringList{QStringLiteral("Connecting to Unknown Device"),
                          QStringLiteral("Connection error: Remote device is unreachable")}));
    QVERIFY(s.client->recentDevices().isEmpty());
}

void TestDeviceClient::commandsGoOutOneAtATimeInOrder()
{
    Session s;
    // All three are sent at once, but the queue writes the next frame only after the one in flight
    // has ended. The numbers follow the order of sending: arm 1, tare_thrust 2, reset_esc 3.
    AnswerProbe arm(s.client->send(ArmCommand()));
    AnswerProbe tare(s.client->send(TareThrustCommand()));
    AnswerProbe reset(s.client->send(ResetEscCommand()));
    QCOMPARE(s.link->commandsWritten(), QStringList{QStringLiteral("arm")});
    QCOMPARE(s.link->writes.at(0).at("id").get<int>(), 1);

    s.bench(QStringLiteral(R"({"type":"ack","command":"arm","id":1,"result":"ok"})"));
    QVERIFY(arm.succeeded());
    QCOMPARE(arm.value()->value().command, QStringLiteral("arm"));
    // An answer frees the queue at once: tare_thrust is written without any movement of the clock.
    QCOMPARE(s.link->commandsWritten(),
             (QStringList{QStringLiteral("arm"), QStringLiteral("tare_thrust")}));

    // No answer: the command ends, and the next frame goes, after the deadline and the
    // spacing that follows it.
    s.clock.advance(5'099);
    QVERIFY(!tare.finished());
    QCOMPARE(s.link->writes.size(), 2);
    s.clock.advance(1);
    QCOMPARE(*tare.value(), std::nullopt);
    QCOMPARE(s.link->commandsWritten().last(), QStringLiteral("reset_esc"));
    QCOMPARE(s.link->writes.last().at("id").get<int>(), 3);
    QVERIFY(!reset.finished());
}

void TestDeviceClient::motorDownCommandsGoAhead_data()
{
    QTest::addColumn<QStringList>("sent");
    // The first command of the list in flight when the last one is sent.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<bool>("inFlightGivenUp");

    // The poll in flight is given up on, so the disarm is the second frame written, and the two
    // requests that were waiting keep their own order behind it.
    QTest::newRow("a disarm goes ahead of polls and list requests")
        << QStringList{"get_status", "get_profile_list", "get_cur_profile", "disarm"}
        << QStringList{"get_status", "disarm", "get_profile_list", "get_cur_profile"} << true;
    QTest::newRow("so does the throttle back to idle")
        << QStringList{"get_profile_list", "get_status", "idle"}
        << QStringList{"get_profile_list", "idle", "get_status"} << true;
    // The throttle is still waiting when the disarm is sent. The disarm must not overtake it, or
    // the motor would be started again after being stopped, so it passes get_cur_profile alone and
    // get_status keeps its wait.
    QTest::newRow("the motor's own commands keep their order")
        << QStringList{"get_status", "throttle", "get_cur_profile", "disarm"}
        << QStringList{"get_status", "throttle", "disarm", "get_cur_profile"} << false;
    // An arm is not abandoned the way a poll is. The disarm waits for its answer, then goes ahead
    // of get_status.
    QTest::newRow("an arm in flight is answered first")
        << QStringList{"arm", "get_status", "disarm"} << QStringList{"arm", "disarm", "get_status"}
        << false;
    // The first disarm replaces get_status at once. The idle throttle and the second disarm then
    // wait behind it in the order they were sent, both ahead of get_cur_profile.
    QTest::newRow("one disarm after another")
        << QStringList{"get_status", "disarm", "get_cur_profile", "idle", "disarm"}
        << QStringList{"get_status", "disarm", "idle", "disarm", "get_cur_profile"} << true;
}

void TestDeviceClient::motorDownCommandsGoAhead()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, written);
    QFETCH(bool, inFlightGivenUp);

    Session s;
    s.passTheVersionRequest();
    std::vector<std::unique_ptr<AnswerProbe>> probes;
    for (const QString& name : sent)
        probes.push_back(std::make_unique<AnswerProbe>(s.client->send(commandNamed(name))));
    // Given up on at once, or still waiting for its answer.
    QCOMPARE(probes.front()->finished(), inFlightGivenUp);
    // Giving up lets the motor-down command out immediately, which makes two writes. Otherwise the
    // first command is still alone on the link.
    QCOMPARE(s.link->writes.size(), inFlightGivenUp ? 2 : 1);

    // Every frame answered in its turn; an answer to the one given up on changes nothing.
    for (qsizetype answered = 0; answered < s.link->writes.size(); ++answered) {
        const Json frame = s.link->writes.at(answered);
        s.bench(QStringLiteral(R"({"command":"%1","id":%2,"result":"ok"})")
                    .arg(QString::fromStdString(frame.at("cmd").get<std::string>()))
                    .arg(frame.at("id").get<int>()));
    }
    // Both throttle commands share the wire name set_throttle, so the short names are used to tell
    // idle from a moving throttle.
    QStringList order;
    for (const Json& frame : s.link->writes)
        order.append(shortNameOf(frame));
    QCOMPARE(order, written);
    for (const auto& probe : probes)
        QVERIFY(probe->succeeded());
    // Being given up on is no error: the task succeeds, but carries no answer.
    if (inFlightGivenUp)
        QCOMPARE(*probes.front()->value(), std::nullopt);
}

void TestDeviceClient::aMotorDownCommandCutsThePauseShort()
{
    Session s;
    s.passTheVersionRequest();
    // The longer spacing opens a wide window. The clock stops 1000 ms after the deadline, halfway
    // through the 2000 ms pause, where the status request is still held back.
    AnswerProbe silent(s.client->send(TareThrustCommand(), {.spacingMs = 2'000}));
    AnswerProbe queued(s.client->send(GetStatusCommand()));
    s.clock.advance(CommandQueue::defaultTimeoutMs + 1'000);
    QCOMPARE(s.link->commandsWritten(), QStringList{QStringLiteral("tare_thrust")});
    // In the pause after the silent command: the disarm goes at once, and ahead.
    AnswerProbe disarm(s.client->send(DisarmCommand()));
    // The silent command finishes as its pause is cut short, and the disarm is written without
    // moving the clock. get_status stays in the queue behind it.
    QVERIFY(silent.finished());
    QCOMPARE(s.link->commandsWritten(),
             (QStringList{QStringLiteral("tare_thrust"), QStringLiteral("disarm")}));
}

void TestDeviceClient::answerMatching_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no name, no id") << R"({"result":"ok"})" << true << QString();
    QTest::newRow("its own id") << R"({"command":"arm","id":7,"result":"ok"})" << true << QString();
    // Numbers 1 to 7 have been issued when this answer arrives. 42 belongs to no command of the
    // session, so the name decides: it matches, and a warning is logged.
    QTest::newRow("a number never issued")
        << R"({"command":"arm","id":42,"result":"ok"})" << true
        << "Answer to arm is numbered 42, not 7 — a number this session never issued. Taken on "
           "the command name.";
    QTest::newRow("number 0 never issued") << R"({"command":"arm","id":0,"result":"ok"})" << true
                                           << "Answer to arm is numbered 0, not 7 — a number this "
                                              "session never issued. Taken on the command name.";
    // Number 5 was issued earlier, so the answer is taken as a late one to another command, even
    // though the name matches the one in flight.
    QTest::newRow("an issued number of another command")
        << R"({"command":"arm","id":5,"result":"ok"})" << false << QString();
    // An unknown number falls back on the name, and disarm is not arm, so the command goes on
    // waiting.
    QTest::newRow("never issued, other name")
        << R"({"command":"disarm","id":42,"result":"ok"})" << false << QString();
    // Without a number the name has to match, and upper or lower case makes no difference.
    QTest::newRow("name alone") << R"({"command":"ARM","result":"ok"})" << true << QString();
}

void TestDeviceClient::answerMatching()
{
    QFETCH(QString, answer);
    QFETCH(bool, answers);
    QFETCH(QString, warning);

    Session s;
    // Uses up numbers 1 to 6, so the arm becomes number 7 and the table has both issued and
    // unissued numbers to refer to.
    for (int i = 0; i < 6; ++i)
        s.client->nextCommandId();
    AnswerProbe arm(s.client->send(ArmCommand()));
    QCOMPARE(s.link->writes.at(0).at("id").get<int>(), 7);
    s.bench(answer);
    QCOMPARE(arm.finished(), answers);
    if (answers)
        QVERIFY(arm.value()->has_value());
    QCOMPARE(s.log.contains(warning), !warning.isEmpty());
}

void TestDeviceClient::lateAnswersNeverResolveALaterCommand_data()
{
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("after the deadline") << false;
    QTest::newRow("after giving up") << true;
}

void TestDeviceClient::lateAnswersNeverResolveALaterCommand()
{
    QFETCH(bool, giveUp);
    Session s;
    AnswerProbe arm(s.client->send(ArmCommand()));
    AnswerProbe tare(s.client->send(TareThrustCommand()));
    if (giveUp) {
        s.client->giveUpOnInFlight();
        QVERIFY(s.log.contains(QStringLiteral("Stopped waiting for arm #1. The queue moves on; a "
                                              "late answer to it will be ignored.")));
    } else {
        s.clock.advance(5'000);
    }
    QCOMPARE(*arm.value(), std::nullopt);
    // Lets the spacing pass so that tare_thrust is in flight, which is the moment a late answer
    // could be credited to the wrong command.
    s.clock.advance(100);
    QCOMPARE(s.link->commandsWritten().last(), QStringLiteral("tare_thrust"));

    // Number 1 belongs to the arm that was given up on, so it must not end the wait for number 2.
    // The matching answer that follows does.
    s.bench(QStringLiteral(R"({"command":"arm","id":1,"result":"ok"})"));
    QVERIFY(!tare.finished());
    s.bench(QStringLiteral(R"({"command":"tare_thrust","id":2,"result":"ok"})"));
    QVERIFY(tare.succeeded());
    QCOMPARE(tare.value()->value().id, std::optional<qint64>(2));
}

void TestDeviceClient::receivedEndsOnlyCommandsThatCompleteOnReceipt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("endsOnReceipt");
    QTest::newRow("arm") << "arm" << false;
    QTest::newRow("device number") << "set_dev_id" << true;
    QTest::newRow("firmware finish") << "ota_update_finish" << true;
    // The same wire name behaves differently by its argument: an abort waits for the final result,
    // a normal finish ends on receipt.
    QTest::newRow("firmware abort") << "ota_update_finish abort" << false;
}

void TestDeviceClient::receivedEndsOnlyCommandsThatCompleteOnReceipt()
{
    QFETCH(QString, name);
    QFETCH(bool, endsOnReceipt);
    Session s;
    // Every branch is wrapped in DeviceCommand because the conditional operator needs one common
    // type.
    const DeviceCommand command =
        name == "arm"          ? DeviceCommand(ArmCommand())
        : name == "set_dev_id" ? DeviceCommand(SetDeviceIdCommand(3))
                               : DeviceCommand(OtaUpdateFinishCommand(name.endsWith("abort")));
    AnswerProbe sent(s.client->send(command));
    const QString wire = command.wireName();
    s.bench(QStringLiteral(R"({"command":"%1","id":1,"result":"received"})").arg(wire));
    QCOMPARE(sent.finished(), endsOnReceipt);
    // A command that waited on gets its result here. For one that already ended, this second
    // answer comes too late, so the stored result stays "received".
    s.bench(QStringLiteral(R"({"command":"%1","id":1,"result":"ok"})").arg(wire));
    QVERIFY(sent.finished());
    QCOMPARE(sent.value()->value().result, endsOnReceipt ? AckResult::received : AckResult::ok);
}

void TestDeviceClient::anAnsweringMessageEndsTheWaitWithoutCountingSilence()
{
    Session s;
    s.passTheVersionRequest();
    AnswerProbe status(s.client->send(GetStatusCommand()));
    // A status message ends the wait although it is no ack, so the task carries no answer. The
    // values are 511 = 0x1FF and 224 = 0xE0. The clock then passes the spacing before the task
    // counts as finished.
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":224})"));
    s.clock.advance(CommandQueue::defaultSpacingMs);
    QVERIFY(status.finished());
    QCOMPARE(*status.value(), std::nullopt);
    QVERIFY(s.log.contains(QStringLiteral(
        "get_status #2 answered by its status message. This bench sends no ack for it.")));
    QCOMPARE(s.client->benchStatus(), BenchStatus(0x1FF, 0xE0));

    // It counts as an answer: three silences after it make the bench unresponsive.
    for (int i = 0; i < 3; ++i) {
        // Each round takes 5100 ms: the 5000 ms deadline and the 100 ms spacing, so the next
        // command starts on a free queue.
        TaskProbe(s.client->send(TareThrustCommand()));
        s.clock.advance(5'100);
    }
    QCOMPARE(s.client->unansweredCount(), 3);
}

void TestDeviceClient::silenceIsReportedOnceAndItsEndAnnounced()
{
    Session s;
    s.passTheVersionRequest();
    const QString stopped = QStringLiteral("The bench has not answered 3 commands in a row.");
    // One answered command comes first, because silence is counted only for a bench that has
    // answered before.
    TaskProbe(s.client->send(TareThrustCommand()));
    s.bench(QStringLiteral(R"({"command":"tare_thrust","id":2,"result":"ok"})"));
    for (int i = 0; i < 5; ++i) {
        TaskProbe(s.client->send(TareThrustCommand()));
        s.clock.advance(5'100);
    }
    // The count goes on to 5, but the line is logged once, when it reaches 3, and not again for
    // the fourth and fifth silence.
    QCOMPARE(s.client->unansweredCount(), 5);
    QCOMPARE(s.linesStarting(stopped).size(), 1);

    TaskProbe(s.client->send(TareThrustCommand()));
    // An answer with neither name nor number is enough to reset the count and announce that the
    // bench is back.
    s.bench(QStringLiteral(R"({"result":"ok"})"));
    QCOMPARE(s.client->unansweredCount(), 0);
    QCOMPARE(s.log.count(QStringLiteral("The bench is answering again.")), 1);
}

void TestDeviceClient::aBenchThatNeverAnswersIsNotCalledSilent()
{
    Session s;
    // Four silences would pass the limit of 3, but this bench has not answered anything yet, so
    // the count stays at 0 and no line is logged.
    for (int i = 0; i < 4; ++i) {
        TaskProbe(s.client->send(TareThrustCommand()));
        s.clock.advance(5'100);
    }
    QCOMPARE(s.client->unansweredCount(), 0);
    QVERIFY(s.linesStarting(QStringLiteral("The bench has not answered")).isEmpty());
}

void TestDeviceClient::theDeadlineLineSaysWhatArrived()
{
    Session s;
    s.passTheVersionRequest();
    // The deadline can be set for a single command, and the log line quotes the 2000 ms actually
    // used rather than the default.
    TaskProbe(s.client->send(TareThrustCommand(), {.timeoutMs = 2'000}));
    s.clock.advance(2'000);
    QCOMPARE(s.linesStarting(QStringLiteral("No answer")),
             QStringList{QStringLiteral(
                 "No answer to tare_thrust (id 2) within 2000 ms. Nothing arrived on the link "
                 "while it waited — no notification at all, readable or not.")});
    // Passes the spacing, so the arm below goes out as soon as it is sent.
    s.clock.advance(100);

    TaskProbe(s.client->send(ArmCommand()));
    // Neither frame ends the wait. The first is a readable answer to another command, the second a
    // fragment that cannot be parsed. Both count as arrivals, and the fragment is quoted as the
    // last frame in its raw form.
    s.bench(QStringLiteral(R"({"command":"disarm","id":9,"result":"error"})"));
    s.bench(QStringLiteral(R"({"type":"da)"));
    s.clock.advance(5'000);
    QCOMPARE(s.linesStarting(QStringLiteral("No answer to arm")),
             QStringList{QStringLiteral(
                 "No answer to arm (id 3) within 5000 ms. 2 frame(s) arrived meanwhile. Last "
                 "answer read: disarm, id 9, error. Last frame: {\"type\":\"da")});
}

// What happens on the link between the arm going out and its deadline.
enum class MeanwhileOnTheLink { framesThenDrop, framesDropAndBack, answerBeforeTheWait };
// Lets the enum be stored in a QVariant, which is how a test table carries its values.
Q_DECLARE_METATYPE(MeanwhileOnTheLink)

void TestDeviceClient::theDeadlineLineCountsWhatArrivedWhileItWaited_data()
{
    QTest::addColumn<MeanwhileOnTheLink>("meanwhile");
    QTest::addColumn<QString>("line");
    // A command outlives the session it went out in and ends at its deadline; what arrived
    // before the link dropped did arrive.
    QTest::newRow("frames, then the link drops")
        << MeanwhileOnTheLink::framesThenDrop
        << QStringLiteral("No answer to arm (id 2) within 5000 ms. 2 frame(s) arrived meanwhile. "
                          "None of them read as an answer. Last frame: {\"type\":\"da");
    // The count runs across the two sessions: two frames before the drop and one after it make 3,
    // and the last one quoted comes from the new session.
    QTest::newRow("frames, a drop and a new session")
        << MeanwhileOnTheLink::framesDropAndBack
        << QStringLiteral("No answer to arm (id 2) within 5000 ms. 3 frame(s) arrived meanwhile. "
                          "None of them read as an answer. Last frame: {\"type\":\"hello\"}");
    // An answer read before the wait began is not one that arrived during it.
    QTest::newRow("an answer before the wait")
        << MeanwhileOnTheLink::answerBeforeTheWait
        << QStringLiteral("No answer to arm (id 3) within 5000 ms. 1 frame(s) arrived meanwhile. "
                          "None of them read as an answer. Last frame: {\"type\":\"da");
}

void TestDeviceClient::theDeadlineLineCountsWhatArrivedWhileItWaited()
{
    QFETCH(MeanwhileOnTheLink, meanwhile);
    QFETCH(QString, line);

    Session s;
    s.passTheVersionRequest();
    if (meanwhile == MeanwhileOnTheLink::answerBeforeTheWait) {
        // The answered tare takes number 2, so the arm becomes number 3 in this row and stays
        // number 2 in the others.
        TaskProbe(s.client->send(TareThrustCommand()));
        s.bench(QStringLiteral(R"({"command":"tare_thrust","id":2,"result":"ok"})"));
        s.clock.advance(CommandQueue::defaultSpacingMs);
    }
    AnswerProbe arming(s.client->send(ArmCommand()));
    if (meanwhile == MeanwhileOnTheLink::answerBeforeTheWait) {
        s.bench(QStringLiteral(R"({"type":"da)"));
    } else {
        s.bench(QStringLiteral(R"({"type":"hello"})"));
        s.bench(QStringLiteral(R"({"type":"da)"));
        // The arm is already on its way, so the drop does not end it; it keeps its deadline and
        // still reports there.
        s.link->drop();
    }
    if (meanwhile == MeanwhileOnTheLink::framesDropAndBack) {
        s.reopen();
        s.bench(QStringLiteral(R"({"type":"hello"})"));
    }
    // The deadline and the spacing are passed in one step, since the command finishes at the end
    // of its pause.
    s.clock.advance(5'000 + CommandQueue::defaultSpacingMs);
    QVERIFY(arming.finished());
    QCOMPARE(s.linesStarting(QStringLiteral("No answer to arm")), QStringList{line});
}

void TestDeviceClient::aDropFailsQueuedCommandsAndRestartsIds()
{
    Session s;
    AnswerProbe inFlight(s.client->send(ArmCommand()));
    AnswerProbe second(s.client->send(TareThrustCommand()));
    AnswerProbe third(s.client->send(ResetEscCommand()));
    // The queued commands fail at once because they were never written. The one in flight may have
    // reached the bench, so it is left to run to its deadline.
    s.link->drop();

    QVERIFY(second.failedWith<TransportException>());
    QCOMPARE(second.error(), QStringLiteral("Disconnected"));
    QCOMPARE(third.error(), QStringLiteral("Disconnected"));
    QVERIFY(!inFlight.finished());
    QVERIFY(!s.client->isConnected());
    QCOMPARE(s.client->connectionStatus(), ConnectionStatus::disconnected);
    QCOMPARE(s.log.last(), QStringLiteral("Device disconnected."));

    s.reopen();
    AnswerProbe next(s.client->send(DisarmCommand()));
    // The new session counts from 1 again, so this disarm has the same number as the old arm that
    // is still waiting.
    QCOMPARE(s.link->writes.at(0).at("id").get<int>(), 1);
    s.bench(QStringLiteral(R"({"command":"disarm","id":1,"result":"ok"})"));
    QVERIFY(next.succeeded());

    // The old command ends at its deadline; its drain stops and takes nothing of this session.
    AnswerProbe tare(s.client->send(TareThrustCommand(), {.timeoutMs = 10'000}));
    AnswerProbe reset(s.client->send(ResetEscCommand()));
    s.clock.advance(5'100);
    QVERIFY(inFlight.finished());
    QCOMPARE(*inFlight.value(), std::nullopt);
    // The old arm has ended, yet reset_esc is not on the link: the queue of this session still
    // waits for tare_thrust and moves on when that is answered.
    QCOMPARE(s.link->commandsWritten(),
             (QStringList{QStringLiteral("disarm"), QStringLiteral("tare_thrust")}));
    s.bench(QStringLiteral(R"({"command":"tare_thrust","id":2,"result":"ok"})"));
    QCOMPARE(s.link->commandsWritten().last(), QStringLiteral("reset_esc"));
}

void TestDeviceClient::sendingWithoutALinkFails()
{
    Session s(false);
    AnswerProbe sent(s.client->send(ArmCommand()));
    QVERIFY(sent.failedWith<TransportException>());
    // With no session the command fails at once with "Not connected", whereas a command lost to a
    // drop reports "Disconnected".
    QCOMPARE(sent.error(), QStringLiteral("Not connected"));
}

void TestDeviceClient::aWriteErrorFailsTheCommandAndTheQueueMovesOn()
{
    Session s;
    // The error is set for the first write and lifted before the second. The refused frame is not
    // among the link's writes, so the disarm is the one frame recorded.
    s.link->writeError = QStringLiteral("Write failed");
    AnswerProbe first(s.client->send(ArmCommand()));
    s.link->writeError.reset();
    AnswerProbe second(s.client->send(DisarmCommand()));
    QCOMPARE(first.error(), QStringLiteral("Write failed"));
    QCOMPARE(s.link->commandsWritten(), QStringList{QStringLiteral("disarm")});
}

void TestDeviceClient::sendOrThrowRaisesARefusal()
{
    Session s;
    AnswerProbe refused(s.client->sendOrThrow(ArmCommand()));
    // The text the bench gives as "msg" becomes the text of the exception.
    s.bench(QStringLiteral(R"({"command":"arm","id":1,"result":"error","msg":"no profile"})"));
    QVERIFY(refused.failedWith<BenchRefusedException>());
    QCOMPARE(refused.error(), QStringLiteral("no profile"));

    // Silence is not a refusal: after the deadline and the spacing the task succeeds without an
    // answer, so a caller has to check for one.
    AnswerProbe silent(s.client->sendOrThrow(ArmCommand()));
    s.clock.advance(5'100);
    QVERIFY(silent.succeeded());
    QCOMPARE(*silent.value(), std::nullopt);
}

void TestDeviceClient::unnamedAnswersAreNamedAfterTheCommandInFlight()
{
    Session s;
    QList<AckMessage> published;
    QObject::connect(s.client.get(), &DeviceClient::answerRead,
                     [&](const AckMessage& answer) { published.append(answer); });
    // Uses up numbers 1 to 3, so tare_thrust goes out as number 4.
    for (int i = 0; i < 3; ++i)
        s.client->nextCommandId();
    AnswerProbe tare(s.client->send(TareThrustCommand()));
    s.bench(QStringLiteral(R"({"result":"ok"})"));
    // The name is filled in from the command in flight, but the number is not: the log shows a
    // dash for it. Listeners and the waiting task both get the filled-in name.
    QVERIFY(s.log.contains(QStringLiteral("ACK ok: tare_thrust #— (named by the app)")));
    QCOMPARE(published.size(), 1);
    QCOMPARE(published.at(0).command, QStringLiteral("tare_thrust"));
    QCOMPARE(tare.value()->value().command, QStringLiteral("tare_thrust"));

    // Number 4 was issued to tare_thrust, but a name the bench sends itself is kept as it is.
    s.bench(QStringLiteral(R"({"command":"arm","id":4,"result":"ok"})"));
    QVERIFY(s.log.contains(QStringLiteral("ACK ok: arm #4")));
}

void TestDeviceClient::refusalsAreLoggedWithTheirText()
{
    Session s;
    // No command is in flight here, so a refusal is logged even when nobody waits for it. Without
    // a "msg" the line ends after the number.
    s.bench(QStringLiteral(R"({"command":"arm","result":"error","msg":"Motor too hot"})"));
    QVERIFY(s.log.contains(QStringLiteral("Bench refused arm #—: Motor too hot")));
    s.bench(QStringLiteral(R"({"command":"tare_thrust","id":3,"result":"error"})"));
    QVERIFY(s.log.contains(QStringLiteral("Bench refused tare_thrust #3")));
}

void TestDeviceClient::verdictLines_data()
{
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("verdicts");

    const QString noFault = QStringLiteral("Bench reports no fault. mSts 0x1ff, aSts 0xe0");
    // Four frames give three lines because a verdict is logged when it changes. The second frame
    // repeats the first; in the third, 226 = 0xE2 adds the bit 0x02, reported as DSHOT_ERROR; the
    // fourth clears it again.
    QTest::newRow("first status, then a flip")
        << QStringList{R"({"type":"data","thrust":0.1,"aSts":224,"mSts":511})",
                       R"({"type":"data","thrust":0.1,"aSts":224,"mSts":511})",
                       R"({"type":"data","thrust":0.1,"aSts":226,"mSts":511})",
                       R"({"type":"data","thrust":0.1,"aSts":224,"mSts":511})"}
        << QStringList{noFault,
                       "Bench reports a fault, so everything that runs the motor is shut. mSts "
                       "0x1ff, aSts 0xe2. Behind it: DSHOT_ERROR.",
                       noFault};
    // 447 is 511 less 64, so the bit 0x40 is missing from mSts: 0x1FF becomes 0x1BF. The frame has
    // no aSts, and the word shown for it is 0x0.
    QTest::newRow("analyzer missing")
        << QStringList{R"({"type":"data","thrust":0.1,"mSts":447})"}
        << QStringList{"Bench reports a fault, so everything that runs the motor is shut. mSts "
                       "0x1bf, aSts 0x0. Behind it: ANALIZER_ACTIVE. The analyzer has not "
                       "started, so its own flags are not read at all."};
    // Status words are read from an answer as well, even one numbered 9 that belongs to no command
    // in flight.
    QTest::newRow("in an answer")
        << QStringList{R"({"command":"arm","id":9,"result":"ok","mSts":511,"aSts":224})"}
        << QStringList{noFault};
}

void TestDeviceClient::verdictLines()
{
    QFETCH(QStringList, frames);
    QFETCH(QStringList, verdicts);
    Session s;
    for (const QString& frame : frames)
        s.bench(frame);
    QCOMPARE(s.linesStarting(QStringLiteral("Bench reports")), verdicts);
    QVERIFY(s.client->statusSeen());
}

void TestDeviceClient::aFrameCarryingOneWordKeepsTheOther_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<BenchStatus>("status");
    QTest::newRow("status with the analyzer word")
        << R"({"type":"status","aSts":226})" << BenchStatus(0x1FF, 0xE2);
    // The flags replace the whole analyzer word: four flags give four bits, 0x1E0, and the 0x02 of
    // the earlier 0xE2 is gone. The manager word is untouched.
    QTest::newRow("status in flag form")
        << R"({"type":"status","dshotTaskRunning":true,"kissTelemTaskRunning":true,"sensorTaskRunning":true,"armed":true})"
        << BenchStatus(0x1FF, 0x1E0);
    // The reverse case: 447 = 0x1BF replaces the manager word, and the analyzer word keeps its
    // 0xE2.
    QTest::newRow("answer with the manager word")
        << R"({"command":"arm","id":9,"result":"ok","mSts":447})" << BenchStatus(0x1BF, 0xE2);
}

void TestDeviceClient::aFrameCarryingOneWordKeepsTheOther()
{
    QFETCH(QString, frame);
    QFETCH(BenchStatus, status);
    Session s;
    // Sets both words first, to 0x1FF and 0xE2, so that a word wrongly reset by the next frame
    // would show.
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":226})"));
    s.bench(frame);
    QCOMPARE(s.client->benchStatus(), status);
}

void TestDeviceClient::escReadingsFollowTheTelemetryReadBit_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("kept");
    // The two status rows differ in one bit: 2528 is 480 plus 2048, so 0x800 is set in the second
    // and clear in this one. While it is clear, the voltage, rpm and ESC temperature are withheld.
    QTest::newRow("telemetry not read")
        << R"({"type":"data","voltage":16.1,"current":3.2,"power":51.5,"rpm":9000,"escTemp":40,"motorTemp":35,"thrust":0.4,"aSts":480,"mSts":511})"
        << false;
    QTest::newRow("telemetry read")
        << R"({"type":"data","voltage":16.1,"current":3.2,"power":51.5,"rpm":9000,"escTemp":40,"motorTemp":35,"thrust":0.4,"aSts":2528,"mSts":511})"
        << true;
    // With no status word there is no bit to judge by, so the readings are kept.
    QTest::newRow("no status yet")
        << R"({"type":"data","voltage":16.1,"current":3.2,"power":51.5,"rpm":9000,"escTemp":40,"motorTemp":35,"thrust":0.4})"
        << true;
}

void TestDeviceClient::escReadingsFollowTheTelemetryReadBit()
{
    QFETCH(QString, frame);
    QFETCH(bool, kept);
    Session s;
    s.bench(frame);
    QCOMPARE(s.samples.size(), 1);
    const TelemetryData& sample = s.samples.at(0);
    QCOMPARE(sample.voltage.has_value(), kept);
    QCOMPARE(sample.rpm.has_value(), kept);
    QCOMPARE(sample.escTemp.has_value(), kept);
    // The motor temperature and the thrust do not depend on the bit and stay in the sample in
    // every row.
    QCOMPARE(sample.motorTemp, std::optional<double>(35));
    QVERIFY(sample.thrust.has_value());
}

void TestDeviceClient::failedReadingsAreNotPublished()
{
    Session s;
    // "success": false drops the whole sample, its thrust included, and leaves a line in the log
    // instead.
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.4,"success":false})"));
    QVERIFY(s.samples.isEmpty());
    QVERIFY(s.log.contains(QStringLiteral("Bench reported a failed reading.")));
}

void TestDeviceClient::samplesAreStampedWithTheClock()
{
    Session s;
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.4})"));
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.4})"));
    s.clock.advance(5);
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.4})"));
    QCOMPARE(s.samples.size(), 3);
    // The time comes from the clock and not from the frame, so two samples in the same millisecond
    // share a timestamp and a pause of 5 ms shows as exactly 5.
    QCOMPARE(s.samples.at(1).timestamp, s.samples.at(0).timestamp);
    QCOMPARE(s.samples.at(2).timestamp, s.clock.now());
    QCOMPARE(s.samples.at(0).timestamp.msecsTo(s.samples.at(2).timestamp), 5);
}

void TestDeviceClient::armedPollingFollowsTheAnalyzerWordOnSamples()
{
    Session s;
    s.passTheVersionRequest();

    // A sample without aSts tells the client that this bench does not send its analyzer word by
    // itself, so it has to be asked.
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.1})"));
    // 480 is 224 plus 256; the added bit 0x100 marks the motor as armed, and polling starts. It
    // arrives in an answer that no command is waiting for.
    s.bench(QStringLiteral(R"({"command":"arm","id":50,"result":"ok","mSts":511,"aSts":480})"));
    s.clock.advance(1'000);
    QCOMPARE(s.link->commandsWritten(), QStringList{QStringLiteral("get_status")});
    // Answers the first request, so the next one goes out a second later and makes two writes.
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":480})"));
    s.clock.advance(1'000);
    QCOMPARE(s.link->writes.size(), 2);

    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":480})"));
    // Now the samples carry the word themselves. Polling stops, the change is logged once for the
    // two samples, and 5 s pass without another request.
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.1,"aSts":480})"));
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.1,"aSts":480})"));
    QCOMPARE(s.log.count(QStringLiteral(
                 "The bench puts its analyzer word on every sample, so it is not asked for one.")),
             1);
    s.clock.advance(5'000);
    QCOMPARE(s.link->writes.size(), 2);

    // One sample without the word is enough to start asking again.
    s.bench(QStringLiteral(R"({"type":"data","thrust":0.1})"));
    QVERIFY(s.log.contains(QStringLiteral("The bench sends samples without an analyzer word, so "
                                          "it is asked for one while the motor is armed.")));
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":480})"));
    s.clock.advance(1'000);
    QCOMPARE(s.link->writes.size(), 3);
}

void TestDeviceClient::armedPollingNeverQueuesASecondStatusRequest()
{
    Session s;
    s.passTheVersionRequest();
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":480})"));

    // A silent bench: each request waits 5 s, yet only one is ever waiting.
    s.clock.advance(20'000);
    QCOMPARE(s.link->writes.size(), 4);
    // Nor does the disarm wait for the one in flight.
    AnswerProbe disarm(s.client->send(DisarmCommand()));
    QCOMPARE(s.link->commandsWritten().last(), QStringLiteral("disarm"));
}

void TestDeviceClient::profilesAndVersion()
{
    Session s;
    QList<QList<MotorProfile>> published;
    QStringList current;
    QObject::connect(s.client.get(), &DeviceClient::profilesChanged,
                     [&](const QList<MotorProfile>& list) { published.append(list); });
    QObject::connect(s.client.get(), &DeviceClient::currentProfileReported,
                     [&](const QString& name) { current.append(name); });

    TaskProbe<void> request(s.client->requestProfileList());
    s.bench(
        QStringLiteral(R"({"type":"profiles","profiles":[{"name":"A","mKV":900},{"name":"B"}]})"));
    // A single profile updates the list by name: A is replaced, not added, and moves to the end,
    // which turns A, B into B, A.
    s.bench(QStringLiteral(R"({"type":"profile","name":"A","mKV":1000})"));
    // The list message ends the wait without an ack, and the request completes once the spacing
    // has passed.
    s.clock.advance(CommandQueue::defaultSpacingMs);
    QVERIFY(request.succeeded());
    QCOMPARE(s.client->profiles().size(), 2);
    QCOMPARE(s.client->profiles().at(0).name, QStringLiteral("B"));
    QCOMPARE(s.client->profiles().at(1).name, QStringLiteral("A"));
    QCOMPARE(published.last(), s.client->profiles());
    s.bench(QStringLiteral(R"({"type":"cur_profile","name":"B"})"));
    QCOMPARE(current, QStringList{QStringLiteral("B")});

    // The profiles belong to the session, so losing the link empties the list.
    s.link->drop();
    QVERIFY(s.client->profiles().isEmpty());
}

void TestDeviceClient::profileChangesArePublishedAtAPace()
{
    Session s;
    s.passTheVersionRequest();
    QList<QList<MotorProfile>> published;
    int changes = 0;
    QObject::connect(s.client.get(), &DeviceClient::profilesChanged,
                     [&](const QList<MotorProfile>& list) { published.append(list); });
    QObject::connect(s.client.get(), &DeviceClient::changed, [&] { ++changes; });

    // The first profile goes out at the end of the turn that brought it, with what came in
    // that turn.
    s.bench(profileFrame(QStringLiteral("A"), 1));
    s.bench(profileFrame(QStringLiteral("B"), 1));
    QVERIFY(published.isEmpty());
    // runDue runs what is due now without moving the time, so both profiles go out together in one
    // list.
    s.clock.runDue();
    QCOMPARE(published.size(), 1);
    QCOMPARE(published.last().size(), 2);

    // Two seconds of changes, one a millisecond: published four times a second.
    changes = 0;
    // Even numbers change B and odd ones A, 2000 changes in all. The last, 2001, is odd, so A ends
    // up at the back of the list with that KV.
    for (int kv = 2; kv <= 2'001; ++kv) {
        s.bench(profileFrame(kv % 2 ? QStringLiteral("A") : QStringLiteral("B"), kv));
        s.clock.advance(1);
    }
    // One more period lets out the changes still held back after the loop. With four lists a
    // second the period is 250 ms, so 2000 / 250 = 8 lists follow the first one.
    s.clock.advance(DeviceClient::profilesPublishPeriodMs);
    const qsizetype paced = 2'000 / DeviceClient::profilesPublishPeriodMs;
    QCOMPARE(published.size(), 1 + paced);
    // The changed signal keeps the same pace as the lists, so listeners are not called for every
    // frame.
    QCOMPARE(changes, int(paced));
    QCOMPARE(published.last(), s.client->profiles());
    QCOMPARE(s.client->profiles().last().kv, QStringLiteral("2001"));
}

void TestDeviceClient::theLastListIsPublishedBeforeTheLinkGoes()
{
    Session s;
    QList<QList<MotorProfile>> published;
    QObject::connect(s.client.get(), &DeviceClient::profilesChanged,
                     [&](const QList<MotorProfile>& list) { published.append(list); });
    s.bench(profileFrame(QStringLiteral("A"), 1));
    s.clock.runDue();
    // The second profile arrives inside the publishing period, so it is held back and the count
    // stays at 1.
    s.bench(profileFrame(QStringLiteral("B"), 1));
    QCOMPARE(published.size(), 1);

    // The drop publishes the held list while it still has both profiles and empties it afterwards.
    // The later clock step shows that no publication was left scheduled.
    s.link->drop();
    QCOMPARE(published.size(), 2);
    QCOMPARE(published.last().size(), 2);
    QVERIFY(s.client->profiles().isEmpty());
    s.clock.advance(1'000);
    QCOMPARE(published.size(), 2);
}

void TestDeviceClient::unreadableFramesAreSkipped_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("line");
    QTest::newRow("not JSON") << "{nope}"
                              << "Non-JSON or parse error: {nope}";
    // The JSON itself is valid, but rpm holds text where a number belongs. The expected line is
    // cut at the bracket, because the test compares the start of the line.
    QTest::newRow("NaN for an integer") << R"({"type":"data","rpm":"NaN"})"
                                        << "Could not read a frame (";
    QTest::newRow("unknown type") << R"({"type":"gossip"})"
                                  << "Unhandled message type: gossip";
    // The two characters before the brace are dropped and counted; the frame after them can still
    // be read.
    QTest::newRow("stray characters") << R"(xx{"type":"version","firmware":"2"})"
                                      << "2 character(s) between frames were not part of one "
                                         "and were dropped.";
}

void TestDeviceClient::unreadableFramesAreSkipped()
{
    QFETCH(QString, chunk);
    QFETCH(QString, line);
    Session s;
    AnswerProbe arm(s.client->send(ArmCommand()));
    s.bench(chunk);
    QCOMPARE(s.linesStarting(line).size(), 1);
    QVERIFY(s.client->isConnected());
    // A bad chunk must not disturb what follows: the session stays up and the command in flight
    // still gets its answer.
    s.bench(QStringLiteral(R"({"command":"arm","id":1,"result":"ok"})"));
    QVERIFY(arm.succeeded());
}

void TestDeviceClient::setDeviceIdChecksTheRange()
{
    Session s;
    // Values just outside 0 to 255 are refused before anything reaches the link, so the valid call
    // below is the first write and has number 1.
    TaskProbe<void> tooHigh(s.client->setDeviceId(256));
    QVERIFY(tooHigh.failedWith<InvalidArgumentException>());
    QCOMPARE(tooHigh.error(), QStringLiteral("must be 0-255"));
    TaskProbe<void> negative(s.client->setDeviceId(-1));
    QVERIFY(negative.failedWith<InvalidArgumentException>());
    QVERIFY(s.link->writes.isEmpty());

    TaskProbe<void> set(s.client->setDeviceId(12));
    QCOMPARE(s.link->writes.at(0).at("value").get<int>(), 12);
    // This command ends on receipt, so the task is done while the status still says the new number
    // is being set.
    s.bench(QStringLiteral(R"({"command":"set_dev_id","id":1,"result":"received"})"));
    QVERIFY(set.succeeded());
    QCOMPARE(s.client->connectionStatus(), ConnectionStatus::settingId);
    QCOMPARE(s.client->statusDetail(), QStringLiteral("12"));
}

void TestDeviceClient::maxFrameBytesFollowsTheMtu()
{
    Session s(false);
    // The value alone is not enough: without a session there is no frame size to report.
    s.link->mtuValue = 247;
    QCOMPARE(s.client->maxFrameBytes(), std::nullopt);
    // Reopening replaces the transport, so the 247 set above is lost and the size is unknown
    // again.
    s.reopen();
    QCOMPARE(s.client->maxFrameBytes(), std::nullopt);
    s.link->mtuValue = 247;
    // A write over ATT spends 3 bytes on its header, so an MTU of 247 leaves 244 for the frame.
    // The value was set after connecting, so it is read when asked for.
    QCOMPARE(s.client->maxFrameBytes(), std::optional<int>(244));
}

void TestDeviceClient::quietFrameLogCountsWhatItLeavesOut()
{
    Session s;
    s.client->quietFrameLog();
    AnswerProbe arm(s.client->send(ArmCommand()));
    s.bench(QStringLiteral(R"({"command":"arm","id":1,"result":"ok"})"));
    s.bench(QStringLiteral(R"({"command":"x","result":"error"})"));
    const int before = s.log.size();
    // Resuming adds a single line with the count of what was left out. The refusal was logged in
    // spite of the quiet, so it can be found in the log.
    s.client->resumeFrameLog();
    QCOMPARE(s.log.size(), before + 1);
    QCOMPARE(s.log.last(), QStringLiteral("Frame log back on; 4 lines left out."));
    QVERIFY(s.log.contains(QStringLiteral("Bench refused x #—")));
}

void TestDeviceClient::disposeEndsEveryWait()
{
    Session s;
    AnswerProbe inFlight(s.client->send(ArmCommand()));
    AnswerProbe queued(s.client->send(DisarmCommand()));
    TaskProbe<void> profiles(s.client->requestProfileList());
    int changes = 0;
    // Connected before the client is disposed of, so the zero below covers the disposal itself as
    // well as the frame that arrives after it.
    QObject::connect(s.client.get(), &DeviceClient::changed, [&] { ++changes; });
    s.client->dispose();
    // The three waits end in different ways: the command in flight finishes without waiting for
    // its deadline, the queued one fails as after a drop, and the list request finishes too.
    QVERIFY(inFlight.finished());
    QCOMPARE(queued.error(), QStringLiteral("Disconnected"));
    QVERIFY(profiles.finished());
    s.bench(QStringLiteral(R"({"type":"status","mSts":511,"aSts":224})"));
    QCOMPARE(changes, 0);
    s.client.reset();
    // The clock outlives the client and moves well past the 5 s deadline. A timer left behind by
    // the client would run here, on a destroyed object.
    s.clock.advance(10'000);
}

void TestDeviceClient::disposeDuringConnect()
{
    Session s(false);
    // The gate holds the connection open halfway, so openSession is still suspended when the
    // client is destroyed.
    s.link->connectGate = Completion<>();
    TaskProbe<void> open(s.client->openSession(s.link, benchDevice));
    QVERIFY(!open.finished());
    s.client.reset();
    QVERIFY(open.failedWith<TransportException>());
    // The connection now completes with nobody left to use it, and the link must not end up
    // connected.
    s.link->connectGate->resolve();
    QVERIFY(!s.link->isConnected());
}

namespace {

// A bench on the simulated air that answers every command with "ok" and a status message
// for get_status.
class AnsweringBench : public SimPeripheral {
public:
    AnsweringBench() : SimPeripheral(benchDevice.id)
    {
        setName(benchDevice.name);
        setAdvertisedServices({NordicUart::serviceUuid});
        // The client writes to rx and listens on tx, so the properties are set from the bench's
        // side: rx can be written and tx can notify.
        setGattTable({{NordicUart::serviceUuid,
                       {{NordicUart::rxUuid, {GattProperty::write}},
                        {NordicUart::txUuid, {GattProperty::notify}}}}});
    }

protected:
    void onWrite(const QString&, const QByteArray& bytes, BleWriteMode) override
    {
        // Relies on each write holding one whole JSON frame. The parser throws on a partial one.
        const Json frame = Json::parse(bytes.toStdString());
        const std::string name = frame.at("cmd").get<std::string>();
        // get_status is answered by a status message alone, with no ack. Other commands get their
        // own id back, so the client can match the answer by number.
        Json answer = name == "get_status"
                          ? Json{{"type", "status"}, {"mSts", 511}, {"aSts", 224}}
                          : Json{{"command", name}, {"id", frame.at("id")}, {"result", "ok"}};
        notify(NordicUart::txUuid, QByteArray::fromStdString(answer.dump()));
    }
};

} // namespace

void TestDeviceClient::connectsThroughTheSimulatedRadio()
{
    ManualClock clock;
    SimRadio radio(clock);
    radio.addPeripheral(std::make_shared<AnsweringBench>());
    DeviceClient client(radio, clock);
    TaskProbe<void> connect(client.connectToDevice(benchDevice));
    // Unlike the fake link, the simulated radio takes time to connect, to carry frames and to
    // disconnect, so the clock has to move after each of these steps.
    clock.advance(1'000);
    QVERIFY(connect.succeeded());
    QVERIFY(client.isConnected());
    QCOMPARE(client.maxFrameBytes(), std::optional<int>(244));

    AnswerProbe status(client.send(GetStatusCommand()));
    clock.advance(100);
    QVERIFY(status.finished());
    QVERIFY(client.statusSeen());
    AnswerProbe arm(client.sendOrThrow(ArmCommand()));
    clock.advance(100);
    QVERIFY(arm.succeeded());
    QCOMPARE(arm.value()->value().result, AckResult::ok);

    TaskProbe<void> disconnect(client.disconnect());
    clock.advance(1'000);
    QVERIFY(disconnect.succeeded());
    QCOMPARE(client.connectionStatus(), ConnectionStatus::disconnected);
}

QTEST_GUILESS_MAIN(TestDeviceClient)
#include "test_device_client.moc"

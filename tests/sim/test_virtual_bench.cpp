/*
 * Drives a simulated bench over a simulated radio and clock, and checks what it answers, samples
 * and does when a fault is set. A test usually fills a VirtualBenchConfig, builds a BenchSession
 * on it, connects, sends commands and then runs the clock, because an answer needs time to pass.
 * Messages pile up in the session until clear(), so tests that count them clear first. lastWords()
 * gives the newest status words, while session.bench reaches the model behind the wire, for checks
 * against the truth. A test with a _data partner runs once per table row, with a new session for
 * each.
 */
#include "bench_session.h"
#include "protocol/analizer_status.h"
#include "protocol/manager_status.h"
#include "transport/scan_session.h"

#include <functional>

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// Lets a QVariant hold the type, which addColumn and QFETCH need to carry it from a table row to
// the test.
Q_DECLARE_METATYPE(AckStyle)

namespace {

using CommandMaker = std::function<std::shared_ptr<DeviceCommand>()>;

// Packs a command's class and constructor arguments into a maker, so that one table column can
// hold commands of different classes. The arguments are captured by copy because the table
// outlives the function that fills it, and each call builds a new command.
template <typename C, typename... Args> CommandMaker make(Args... args)
{
    return [=] { return std::make_shared<C>(args...); };
}

// Differs from the sensible profile in id and name alone, and gives both the same text. When the
// bench refuses such a profile, the cause is therefore its name or the state of the store, not its
// limits.
MotorProfile profileNamed(const QString& name)
{
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.id = profile.name = name;
    return profile;
}

// Averages one reading over the samples; `of` picks the reading. The getters passed in by these
// tests dereference optional fields, so the samples must carry the reading asked for.
double mean(const QList<TelemetryMessage>& samples, std::function<double(const TelemetryData&)> of)
{
    double sum = 0;
    for (const TelemetryMessage& sample : samples)
        sum += of(sample.data);
    // An empty list gives 0.0 instead of a division by zero. In the rising-throttle test that
    // value fails the first comparison, so missing samples do not pass there.
    return samples.isEmpty() ? 0.0 : sum / samples.size();
}

// Holds `percent` for `seconds` and returns the samples of its last second.
QList<TelemetryMessage> hold(BenchSession& session, double percent, qint64 seconds)
{
    // The throttle is sent but the motor is not armed here. A caller that wants the motor to turn
    // must arm it first, since a disarmed bench answers set_throttle with an error.
    session.send(SetThrottleCommand(SetThrottleCommand::rawFromPercent(percent)));
    // For 3 seconds this runs 2'000 ms, drops what came in, then runs 1'000 ms more, so the change
    // to the new throttle stays out of the result. `seconds` must be at least 1, and with exactly
    // 1 there is no time to settle.
    session.run((seconds - 1) * 1000);
    session.clear();
    session.run(1000);
    return session.samples();
}

} // namespace

// Each slot builds its own sessions and leaves nothing behind for the next, so slots can run alone
// or in another order.
class TestVirtualBench : public QObject {
    Q_OBJECT

private slots:
    void defaultBenchIsFoundConnectedAndDriven();
    void answersLeaveAfterTheLatencyNeverInsideTheWrite();
    void everyCommandIsAnswered_data();
    void everyCommandIsAnswered();
    void ackStyles_data();
    void ackStyles();
    void armingNeedsAProfileAndHealthySensorsUnlessForced_data();
    void armingNeedsAProfileAndHealthySensorsUnlessForced();
    void statusWordsFollowArmingPassthroughAndFirmwareUpdate();
    void throttleFollowsWithinTheArmFloor();
    void samplesComeAtTheProfilePeriodWithOrWithoutWords();
    void profilesSurviveAReconnect();
    void fullSlotsRefuseACreateAndSetTheBit();
    void deviceNumberRenamesTheBench();
    void firmwareImage_data();
    void firmwareImage();
    void aLowCurrentLimitMakesTheBenchDisarmItself();
    void packVoltageIsOpenCircuitLessCurrentTimesResistance();
    void aFlightPackRunsDownAndTheBenchJudgesItAtRest();
    void aSagLowersTheReadingAndCutsNothing();
    void thrustAndCurrentRiseWithThrottle();
    void temperaturesRiseUnderLoadAndFallAtIdle();
    void framesAreSplitToTheLink_data();
    void framesAreSplitToTheLink();
    void wireFaults();
    void silentAndLateAnswers();
    void droppedCommandIsNeitherAnsweredNorCarriedOut();
    void answersWithoutStatusWords();
    void sensorFailsMidRun();
    void linkDropsAtTheChosenMoment();
    void profileFlood_data();
    void profileFlood();
};

// Goes the whole way by hand, without the session's own connection: scan, connect, write frames,
// join the incoming chunks and decode them. It shows that the plain scan and transport classes
// work with the simulated bench as they stand.
void TestVirtualBench::defaultBenchIsFoundConnectedAndDriven()
{
    BenchSession session;
    ScanSession scan(session.radio, session.clock);
    scan.start();
    session.run(1000);
    QCOMPARE(scan.benches().size(), 1);
    // Two more devices are on the simulated radio, so the scan has to tell the bench from its
    // neighbours and not just report the first one found.
    QCOMPARE(scan.others().size(), 2);
    const BleDevice found = scan.benches().first().device();
    QCOMPARE(found.name, std::optional<QString>(QStringLiteral("Corvane Bench #1")));
    scan.stop();

    BleTransport link(session.radio, session.clock, found);
    TaskProbe opening(link.connect());
    session.run(100);
    QVERIFY(opening.succeeded());
    QCOMPARE(link.mtu(), std::optional<int>(247));
    FrameAssembler assembler;
    QList<DeviceMessage> received;
    // A notification may hold part of a frame, so the chunks go through one assembler that lives
    // as long as the link. Only the complete frames it returns are decoded. The slot has the link
    // as its context object, so the connection ends with it.
    QObject::connect(&link.incoming(), &ChunkStream::chunk, &link, [&](const QByteArray& bytes) {
        for (const QString& frame : assembler.add(ProtocolCodec::decodeFrame(bytes)).frames)
            received.append(ProtocolCodec::decodeMessageText(frame, session.clock.now()));
    });
    // Sends one command under a chosen id and runs 20 ms so that the write can finish. The write's
    // success is checked apart from the bench's answer, which comes back later through the chunk
    // stream.
    auto write = [&](const DeviceCommand& command, qint64 id) {
        TaskProbe sending(
            link.send(ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(command, id))));
        session.run(20);
        QVERIFY(sending.succeeded());
    };
    write(GetVersionCommand(), 1);
    write(ArmCommand(), 2);
    // Throttle has to come after arming, or it would be answered with an error and id 3 would be
    // missing from the list of ok answers below.
    write(SetThrottleCommand(SetThrottleCommand::rawFromPercent(50)), 3);
    session.run(2000);

    QStringList versions;
    QList<qint64> okIds;
    std::optional<TelemetryMessage> last;
    // One pass sorts the mixed stream into the version text, the ids answered with ok, and the
    // newest sample. Later samples overwrite earlier ones, so `last` shows the motor after it has
    // had two seconds to spin up.
    for (const DeviceMessage& message : received) {
        if (const VersionMessage* version = message.as<VersionMessage>())
            versions.append(version->firmware);
        if (const AckMessage* ack = message.as<AckMessage>(); ack && ack->result == AckResult::ok)
            okIds.append(*ack->id);
        if (const TelemetryMessage* sample = message.as<TelemetryMessage>())
            last = *sample;
    }
    QCOMPARE(versions, QStringList{QStringLiteral("1.4.2")});
    // Comparing the whole list checks three things at once: every command was answered, none
    // twice, and in the order sent.
    QCOMPARE(okIds, (QList<qint64>{1, 2, 3}));
    QVERIFY(last.has_value());
    QVERIFY(*last->analizer & AnalizerStatus::MotorArmed);
    QVERIFY(*last->data.rpm > 15000);
    QVERIFY(*last->data.thrust > 200);
    // 1048 is the raw value expected for 50 percent. Raw throttle does not start at 0: a disarmed
    // bench reports 48 in the arm floor test.
    QCOMPARE(last->data.targetThrottleRaw, std::optional<qint64>(1048));
    QVERIFY(!BenchStatus(*last->manager, *last->analizer).faulted());
    TaskProbe closing(link.dispose());
}

// Code that waits for an answer registers after its write, so an answer given inside the write
// would be a case real timing does not produce. The test pins the exact millisecond of the answer.
void TestVirtualBench::answersLeaveAfterTheLatencyNeverInsideTheWrite()
{
    VirtualBenchConfig config;
    config.answerLatencyMs = 30;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.clear();
    const qint64 id = session.send(GetVersionCommand());
    // No time has been run since the send, so an answer seen here would have been delivered from
    // within the write itself.
    QVERIFY(session.answersTo(id).isEmpty());
    // With a latency of 30 ms, nothing may have come after 29 ms, and the one further millisecond
    // must bring the answer.
    session.run(29);
    QVERIFY(session.answersTo(id).isEmpty());
    session.run(1);
    QCOMPARE(session.answersTo(id).size(), 1);
}

// Lists the wire commands with the answer a fresh, disarmed bench gives. `message` is the type of
// an extra message that must arrive besides the ack; an empty text means that none is checked for.
void TestVirtualBench::everyCommandIsAnswered_data()
{
    QTest::addColumn<CommandMaker>("command");
    QTest::addColumn<AckResult>("result");
    QTest::addColumn<QString>("message");

    const MotorProfile known = VirtualBenchConfig::sensibleProfile();
    QTest::newRow("arm") << make<ArmCommand>(false) << AckResult::ok << QString();
    QTest::newRow("force_arm") << make<ArmCommand>(true) << AckResult::ok << QString();
    QTest::newRow("disarm") << make<DisarmCommand>() << AckResult::ok << QString();
    // Refused because the bench starts disarmed; the value 500 itself is not the cause.
    QTest::newRow("set_throttle disarmed")
        << make<SetThrottleCommand>(500) << AckResult::error << QString();
    QTest::newRow("reset_esc") << make<ResetEscCommand>() << AckResult::ok << QString();
    QTest::newRow("tare_thrust") << make<TareThrustCommand>() << AckResult::ok << QString();
    QTest::newRow("get_status") << make<GetStatusCommand>() << AckResult::ok << "status";
    QTest::newRow("get_profile_list")
        << make<GetProfileListCommand>() << AckResult::ok << "profile";
    QTest::newRow("get_cur_profile")
        << make<GetCurrentProfileCommand>() << AckResult::ok << "cur_profile";
    QTest::newRow("select_profile")
        << make<SelectProfileCommand>(known.name) << AckResult::ok << QString();
    QTest::newRow("select_profile unknown")
        << make<SelectProfileCommand>(QStringLiteral("nope")) << AckResult::error << QString();
    QTest::newRow("delete_profile")
        << make<DeleteProfileCommand>(known.name) << AckResult::ok << QString();
    QTest::newRow("delete_profile unknown")
        << make<DeleteProfileCommand>(QStringLiteral("nope")) << AckResult::error << QString();
    QTest::newRow("update_profile")
        << make<UpdateProfileCommand>(known) << AckResult::ok << QString();
    QTest::newRow("update_profile unknown")
        << make<UpdateProfileCommand>(profileNamed(QStringLiteral("nope"))) << AckResult::error
        << QString();
    QTest::newRow("create_profile")
        << make<CreateProfileCommand>(profileNamed(QStringLiteral("New"))) << AckResult::ok
        << QString();
    QTest::newRow("create_profile existing")
        << make<CreateProfileCommand>(known) << AckResult::error << QString();
    // The name has 13 characters and no profile of that name exists, so the refusal here is for
    // its length and not for a duplicate.
    QTest::newRow("create_profile long name")
        << make<CreateProfileCommand>(profileNamed(QStringLiteral("Thirteen char")))
        << AckResult::error << QString();
    QTest::newRow("get_version") << make<GetVersionCommand>() << AckResult::ok << "version";
    // Answered with received and not ok: the bench drops the link to take its new number, as the
    // rename test shows.
    QTest::newRow("set_dev_id") << make<SetDeviceIdCommand>(4) << AckResult::received << QString();
    QTest::newRow("ota_update_start")
        << make<OtaUpdateStartCommand>(qint64(1000)) << AckResult::ok << QString();
    QTest::newRow("ota_update_data outside an update")
        << make<OtaUpdateDataCommand>(qint64(0), QByteArray("abc")) << AckResult::error
        << QString();
    // Aborting is accepted even when no update is running, while a normal finish outside an
    // update, two rows down, is an error.
    QTest::newRow("ota_update_finish abort")
        << make<OtaUpdateFinishCommand>(true) << AckResult::ok << QString();
    QTest::newRow("ota_update_finish outside an update")
        << make<OtaUpdateFinishCommand>(false) << AckResult::error << QString();
    QTest::newRow("esc_passtr_start")
        << make<EscPassthroughStartCommand>() << AckResult::ok << QString();
    QTest::newRow("esc_passtr_finish")
        << make<EscPassthroughFinishCommand>() << AckResult::ok << QString();
}

// Sends the row's command to a new bench and expects exactly one ack, with the command's own wire
// name and the row's result. Since each row has its own bench, deleting a profile in one row
// cannot upset the next.
void TestVirtualBench::everyCommandIsAnswered()
{
    QFETCH(CommandMaker, command);
    QFETCH(AckResult, result);
    QFETCH(QString, message);

    BenchSession session;
    QVERIFY(session.connect());
    session.clear();
    // The command is built here and kept in a variable because its wire name is needed again for
    // the comparison after it has been sent.
    const std::shared_ptr<DeviceCommand> sent = command();
    const qint64 id = session.send(*sent);
    session.run(20);

    const QList<AckMessage> answers = session.answersTo(id);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().command, sent->wireName());
    QCOMPARE(answers.first().result, result);
    // A refusal must come with a text saying why, and an ok or received must come without one.
    QCOMPARE(answers.first().message.has_value(), result == AckResult::error);
    if (!message.isEmpty())
        QVERIFY(session.types().contains(message));
}

// One row per way of acknowledging. Two commands are tried because get_version has a message of
// its own to answer with and arm has not, and the styles treat the two differently.
void TestVirtualBench::ackStyles_data()
{
    QTest::addColumn<AckStyle>("style");
    QTest::addColumn<QStringList>("versionAnswers");
    QTest::addColumn<QStringList>("armAnswers");

    // Each answer as "<command> #<id or -> <result>", "version" for the version message.
    QTest::newRow("named with id")
        << AckStyle::namedWithId << QStringList{"version", "get_version #1 ok"}
        << QStringList{"arm #2 ok"};
    QTest::newRow("without id") << AckStyle::withoutId
                                << QStringList{"version", "get_version #- ok"}
                                << QStringList{"arm #- ok"};
    QTest::newRow("without name") << AckStyle::withoutName
                                  << QStringList{"version", "unknown #1 ok"}
                                  << QStringList{"unknown #2 ok"};
    QTest::newRow("received then ok")
        << AckStyle::receivedThenOk
        << QStringList{"get_version #1 received", "version", "get_version #1 ok"}
        << QStringList{"arm #2 received", "arm #2 ok"};
    // The version message stands in for the ack of get_version, but arm has no such message, so
    // its plain ack is still sent.
    QTest::newRow("answering message only")
        << AckStyle::answeringMessageOnly << QStringList{"version"} << QStringList{"arm #2 ok"};
}

// Writes each answer as a short text and compares the whole list, which fixes the order of the
// messages as well as their content.
void TestVirtualBench::ackStyles()
{
    QFETCH(AckStyle, style);
    QFETCH(QStringList, versionAnswers);
    QFETCH(QStringList, armAnswers);

    VirtualBenchConfig config;
    config.ackStyle = style;
    config.samplesCarryStatusWords = false;
    BenchSession session(config);
    QVERIFY(session.connect());
    // Clears before sending, so each list holds the answers to one command. The ids in the table
    // are 1 and 2 because the session numbers its commands from 1 and this helper is called first
    // for get_version, then for arm.
    auto answers = [&](const DeviceCommand& command) {
        session.clear();
        session.send(command);
        session.run(20);
        QStringList seen;
        for (const DeviceMessage& message : session.messages) {
            if (const AckMessage* ack = message.as<AckMessage>()) {
                seen.append(QStringLiteral("%1 #%2 %3")
                                .arg(ack->command,
                                     ack->id ? QString::number(*ack->id) : QStringLiteral("-"),
                                     wireName(ack->result)));
            } else if (message.wireType() != QLatin1String("data")) {
                // Samples keep arriving while the bench answers and would make the list depend on
                // timing, so data messages are left out and other types are noted by name.
                seen.append(message.wireType());
            }
        }
        return seen;
    };
    QCOMPARE(answers(GetVersionCommand()), versionAnswers);
    QCOMPARE(answers(ArmCommand()), armAnswers);
}

// Each of the two reasons to refuse is tried with and without force. The first row has neither, so
// a refusal in the others comes from the one thing that was changed.
void TestVirtualBench::armingNeedsAProfileAndHealthySensorsUnlessForced_data()
{
    QTest::addColumn<QString>("activeProfile");
    QTest::addColumn<quint32>("sensorErrors");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("arms");

    QTest::newRow("healthy") << VirtualBenchConfig::sensibleProfile().name << 0u << false << true;
    QTest::newRow("no active profile") << QString() << 0u << false << false;
    QTest::newRow("no active profile, forced") << QString() << 0u << true << true;
    QTest::newRow("load cell error") << VirtualBenchConfig::sensibleProfile().name
                                     << quint32(AnalizerStatus::Hx711Error) << false << false;
    QTest::newRow("load cell error, forced") << VirtualBenchConfig::sensibleProfile().name
                                             << quint32(AnalizerStatus::Hx711Error) << true << true;
}

// Looks at the arming rule from two sides: the ack to the command, and the MotorArmed bit in the
// words that follow.
void TestVirtualBench::armingNeedsAProfileAndHealthySensorsUnlessForced()
{
    QFETCH(QString, activeProfile);
    QFETCH(quint32, sensorErrors);
    QFETCH(bool, force);
    QFETCH(bool, arms);

    VirtualBenchConfig config;
    config.activeProfile = activeProfile;
    config.faults.startupSensorErrors = sensorErrors;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.run(100);
    // The sensor error must show before arming is tried, and must be the only error bit set.
    // Without this check a refusal could come from some other error.
    QCOMPARE(session.lastWords().analizer() & AnalizerStatus::ErrorBits, sensorErrors);
    QCOMPARE(session.lastWords().faulted(), sensorErrors != 0);

    const qint64 id = session.send(ArmCommand(force));
    session.run(100);
    // With force the same bench arms in spite of the error, so force skips the check and does not
    // mend what is wrong.
    QCOMPARE(session.answersTo(id).first().result, arms ? AckResult::ok : AckResult::error);
    QCOMPARE(session.lastWords().analizerHas(AnalizerStatus::MotorArmed), arms);
}

// Takes one bench through arming, ESC passthrough and a firmware update in turn, leaving each mode
// before entering the next. The steps build on each other, so their order matters.
void TestVirtualBench::statusWordsFollowArmingPassthroughAndFirmwareUpdate()
{
    BenchSession session;
    QVERIFY(session.connect());
    session.run(100);
    const BenchStatus idle = session.lastWords();
    // Masking and then comparing with the full mask demands that all expected bits are set. A
    // plain test for non-zero would pass with just one of them.
    QCOMPARE(idle.manager() & ManagerStatus::ExpectedBits, ManagerStatus::ExpectedBits);
    QVERIFY(idle.analizerHas(AnalizerStatus::CfgProfOk));
    QVERIFY(!idle.analizerHas(AnalizerStatus::MotorArmed));
    QVERIFY(!idle.faulted());

    session.send(ArmCommand());
    session.run(100);
    QVERIFY(session.lastWords().analizerHas(AnalizerStatus::MotorArmed));
    session.send(DisarmCommand());
    session.run(100);
    QVERIFY(!session.lastWords().analizerHas(AnalizerStatus::MotorArmed));

    session.send(EscPassthroughStartCommand());
    session.run(100);
    session.clear();
    // No samples come during passthrough, so the words have to be asked for. The clear before this
    // drops the older samples, so that the check for none counts only this stretch.
    session.send(GetStatusCommand());
    session.run(1000);
    QVERIFY(session.samples().isEmpty());
    QVERIFY(session.lastWords().escPassthrough());
    QVERIFY(!session.lastWords().managerHas(ManagerStatus::AnalizerActive));
    // An analizer word of zero and an inactive analizer are normal in passthrough, so faulted()
    // must not take them for a failure.
    QCOMPARE(session.lastWords().analizer(), 0u);
    QVERIFY(!session.lastWords().faulted());
    // Even a forced arm is refused here. Force gets past a missing profile or a sensor error, but
    // not past the passthrough mode.
    const qint64 refusedArm = session.send(ArmCommand(true));
    session.run(100);
    QCOMPARE(session.answersTo(refusedArm).first().result, AckResult::error);
    session.send(EscPassthroughFinishCommand());
    session.run(200);
    QVERIFY(!session.lastWords().escPassthrough());
    // The list was found empty a moment ago and has not been cleared since, so any sample in it
    // came after passthrough ended.
    QVERIFY(!session.samples().isEmpty());

    session.send(OtaUpdateStartCommand(100));
    session.run(100);
    QVERIFY(session.lastWords().otaInProgress());
    // A firmware update silences the analizer as passthrough does, so its word is zero here as
    // well.
    QCOMPARE(session.lastWords().analizer(), 0u);
    session.send(OtaUpdateFinishCommand(true));
    session.run(100);
    QVERIFY(!session.lastWords().otaInProgress());
}

// With armThrottle at 300 the target goes 48 disarmed, 300 on arming, still 300 when 100 is asked
// for, 900 when 900 is asked for, and 48 again after disarm. The floor lifts low requests but
// holds only while the motor is armed.
void TestVirtualBench::throttleFollowsWithinTheArmFloor()
{
    VirtualBenchConfig config;
    config.profiles.first().armThrottle = 300;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(200);
    // Each step runs 200 ms, which is four periods of the default 50 ms, so the last sample was
    // taken after the command was carried out.
    QCOMPARE(session.samples().last().data.targetThrottleRaw, std::optional<qint64>(300));
    session.send(SetThrottleCommand(100));
    session.run(200);
    QCOMPARE(session.samples().last().data.targetThrottleRaw, std::optional<qint64>(300));
    session.send(SetThrottleCommand(900));
    session.run(200);
    QCOMPARE(session.samples().last().data.targetThrottleRaw, std::optional<qint64>(900));
    session.send(DisarmCommand());
    session.run(200);
    QCOMPARE(session.samples().last().data.targetThrottleRaw, std::optional<qint64>(48));
}

// The sample rate comes from the active profile and must not depend on whether the samples carry
// status words, so both settings go through the same counts.
void TestVirtualBench::samplesComeAtTheProfilePeriodWithOrWithoutWords()
{
    for (const bool words : {true, false}) {
        VirtualBenchConfig config;
        config.samplesCarryStatusWords = words;
        BenchSession session(config);
        QVERIFY(session.connect());
        session.clear();
        session.run(1000);
        // 20 samples in 1'000 ms make a period of 50 ms. After the update to 200 ms the same time
        // gives 5.
        QCOMPARE(session.samples().size(), 20);
        QCOMPARE(session.samples().first().analizer.has_value(), words);

        MotorProfile slower = VirtualBenchConfig::sensibleProfile();
        slower.samplingPeriod = 200;
        // Updating the profile in use changes the rate of the running bench at once, without
        // selecting it again or reconnecting.
        session.send(UpdateProfileCommand(slower));
        // Gives the update time to land. If the count began right at the send, samples at the old
        // period could slip into it.
        session.run(10);
        session.clear();
        session.run(1000);
        QCOMPARE(session.samples().size(), 5);
    }
}

// Creates and selects a profile, drops the link, reconnects to the same bench and reads both back.
// The profiles belong to the bench and not to the connection.
void TestVirtualBench::profilesSurviveAReconnect()
{
    BenchSession session;
    QVERIFY(session.connect());
    MotorProfile created = profileNamed(QStringLiteral("Kept"));
    // A changed limit lets sameAs show that the values were stored too, and not just the name.
    created.maxCurrent = 12.5;
    session.send(CreateProfileCommand(created));
    // Sent straight after the create with no time run between, so this relies on the bench
    // handling commands in the order they were sent. Otherwise the profile to select would not
    // exist yet.
    session.send(SelectProfileCommand(created.name));
    session.run(100);
    TaskProbe closing(session.transport->disconnect());
    session.run(100);

    QVERIFY(session.connect());
    session.clear();
    session.send(GetProfileListCommand());
    session.send(GetCurrentProfileCommand());
    session.run(100);
    QStringList names;
    std::optional<MotorProfile> kept;
    QString current;
    for (const DeviceMessage& message : session.messages) {
        if (const ProfileMessage* profile = message.as<ProfileMessage>()) {
            names.append(profile->profile.name);
            if (profile->profile.name == created.name)
                kept = profile->profile;
        }
        if (const CurrentProfileMessage* selected = message.as<CurrentProfileMessage>())
            current = selected->name;
    }
    // The list comparison also fixes the order: the profile that was there from the start comes
    // first, the created one after it.
    QCOMPARE(names, (QStringList{VirtualBenchConfig::sensibleProfile().name, created.name}));
    QVERIFY(kept && kept->sameAs(created));
    QCOMPARE(current, created.name);
}

// There is room for two profiles and the bench starts with one. The full bit does not mean that
// the last slot is taken; it appears after a create has been refused.
void TestVirtualBench::fullSlotsRefuseACreateAndSetTheBit()
{
    VirtualBenchConfig config;
    config.profileSlots = 2;
    BenchSession session(config);
    QVERIFY(session.connect());
    const qint64 second = session.send(CreateProfileCommand(profileNamed(QStringLiteral("Two"))));
    session.run(100);
    QCOMPARE(session.answersTo(second).first().result, AckResult::ok);
    // Both slots are in use at this point and the bit is still clear, because no create has failed
    // so far.
    QVERIFY(!session.lastWords().analizerHas(AnalizerStatus::WarnFullUsrCfgPrfls));

    const qint64 third = session.send(CreateProfileCommand(profileNamed(QStringLiteral("Three"))));
    session.run(100);
    QCOMPARE(session.answersTo(third).first().result, AckResult::error);
    QVERIFY(session.lastWords().analizerHas(AnalizerStatus::WarnFullUsrCfgPrfls));
    QCOMPARE(session.bench->firmware().profiles().profiles().size(), 2);

    // Deleting a profile frees a slot and also clears the bit, with no restart or further create
    // needed.
    session.send(DeleteProfileCommand(QStringLiteral("Two")));
    session.run(100);
    QVERIFY(!session.lastWords().analizerHas(AnalizerStatus::WarnFullUsrCfgPrfls));
}

// Taking a new number costs the connection: the bench acknowledges, drops the link and then
// advertises under its new name.
void TestVirtualBench::deviceNumberRenamesTheBench()
{
    BenchSession session;
    QVERIFY(session.connect());
    // The spy is attached after connecting, so that the change to connected is not counted and the
    // single signal expected below is the loss of the link.
    QSignalSpy links(session.transport.get(), &DeviceTransport::connectionStateChanged);
    const qint64 id = session.send(SetDeviceIdCommand(7));
    session.run(1000);
    // Just one answer, received, arrives. Code that waits for an ok to follow it would wait in
    // vain.
    QCOMPARE(session.answersTo(id).size(), 1);
    QCOMPARE(session.answersTo(id).first().result, AckResult::received);
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().first().toBool(), false);
    QCOMPARE(session.bench->name(), std::optional<QString>(QStringLiteral("Corvane Bench #7")));

    // A scan shows that the new name is really sent out over the radio, and is not just held in
    // the bench object.
    ScanSession scan(session.radio, session.clock);
    scan.start();
    session.run(500);
    QCOMPARE(scan.benches().first().name(),
             std::optional<QString>(QStringLiteral("Corvane Bench #7")));
    scan.stop();
}

// The image has 1'000 bytes in chunks of 250, so 4 chunks complete it and 3 leave it at 750. The
// new version is taken up just in the row that is both complete and not aborted.
void TestVirtualBench::firmwareImage_data()
{
    QTest::addColumn<int>("chunksSent");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<AckResult>("finishAnswer");
    QTest::addColumn<QString>("versionAfter");

    QTest::newRow("complete image") << 4 << false << AckResult::received << "1.4.3";
    QTest::newRow("incomplete image") << 3 << false << AckResult::error << "1.4.2";
    QTest::newRow("aborted") << 4 << true << AckResult::ok << "1.4.2";
}

// Sends the row's number of chunks and then finishes or aborts. The outcome is checked in the
// answer, in the link, in the firmware itself and once more after a reconnect.
void TestVirtualBench::firmwareImage()
{
    QFETCH(int, chunksSent);
    QFETCH(bool, abort);
    QFETCH(AckResult, finishAnswer);
    QFETCH(QString, versionAfter);

    BenchSession session;
    QVERIFY(session.connect());
    QSignalSpy links(session.transport.get(), &DeviceTransport::connectionStateChanged);
    const QByteArray image(1000, 'x');
    constexpr int chunk = 250;
    session.send(OtaUpdateStartCommand(image.size()));
    for (int index = 0; index < chunksSent; ++index) {
        // Each chunk names its own offset: index 2 sends bytes 500 to 749 with offset 500. The
        // next is not sent until time has been run for this one to be acknowledged.
        const qint64 id =
            session.send(OtaUpdateDataCommand(index * chunk, image.mid(index * chunk, chunk)));
        session.run(10);
        QCOMPARE(session.answersTo(id).last().result, AckResult::ok);
    }
    // A retried chunk is taken again; one out of order is refused.
    const qint64 retry = session.send(OtaUpdateDataCommand(0, image.mid(0, chunk)));
    session.run(10);
    // The bench is already at offset 750 or 1'000, so data for offset 0 is refused. The complete
    // row still finishes well afterwards, so a refused chunk does not spoil what was taken before.
    QCOMPARE(session.answersTo(retry).first().result, AckResult::error);
    const qint64 finish = session.send(OtaUpdateFinishCommand(abort));
    session.run(1000);
    QCOMPARE(session.answersTo(finish).first().result, finishAnswer);
    // Only an accepted image makes the bench drop the link. After a refused finish or an abort the
    // link must still be up.
    QCOMPARE(links.size(), finishAnswer == AckResult::received ? 1 : 0);
    QCOMPARE(session.bench->firmware().firmwareVersion(), versionAfter);

    QVERIFY(session.connect());
    session.clear();
    session.send(GetVersionCommand());
    session.run(100);
    // In all three rows the bench has left update mode by the time of the reconnect, including the
    // one whose image was incomplete.
    QVERIFY(!session.lastWords().otaInProgress());
    for (const DeviceMessage& message : session.messages) {
        if (const VersionMessage* version = message.as<VersionMessage>())
            QCOMPARE(version->firmware, versionAfter);
    }
}

// The profile allows 5 A and 60 percent throttle draws more, so the bench has to cut the motor by
// itself, without a disarm command.
void TestVirtualBench::aLowCurrentLimitMakesTheBenchDisarmItself()
{
    VirtualBenchConfig config;
    config.profiles.first().maxCurrent = 5;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(100);
    session.send(SetThrottleCommand(SetThrottleCommand::rawFromPercent(60)));
    session.run(3000);

    // Kept in one list, so that the begin and end given to find_if belong to the same container
    // and `over` stays valid for the checks below.
    const QList<TelemetryMessage> samples = session.samples();
    const auto over = std::find_if(samples.begin(), samples.end(),
                                   [](const auto& sample) { return *sample.data.current > 5; });
    QVERIFY(over != samples.end());
    // The first sample above 5 A already carries the warning and is no longer armed. The limit is
    // judged before the sample goes out, so no sample shows an excess with the motor still armed.
    QVERIFY(*over->analizer & AnalizerStatus::WarnOverCurrent);
    QVERIFY(!(*over->analizer & AnalizerStatus::MotorArmed));
    // The current has fallen below 1 A by now but the warning is still set. It is held after the
    // cut, so a reader can learn the cause later.
    QVERIFY(*samples.last().analizer & AnalizerStatus::WarnOverCurrent);
    QVERIFY(*samples.last().data.current < 1.0);
    QVERIFY(!session.bench->firmware().motor().isArmed());
}

// Compares the voltage on the wire with one worked out from the model: open-circuit voltage less
// current times pack resistance, to within 0.05 V.
void TestVirtualBench::packVoltageIsOpenCircuitLessCurrentTimesResistance()
{
    BenchSession session;
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(100);
    // Three seconds at a steady throttle matter, because the last sample may be slightly older
    // than the model state it is compared with. While the motor is still speeding up, the two
    // would differ.
    const QList<TelemetryMessage> samples = hold(session, 70, 3);
    const PropulsionModel& truth = session.bench->firmware().motor().model();
    const double resistance = truth.setup().battery.packResistanceOhm();
    const TelemetryData& last = samples.last().data;
    // Makes sure that the current is large enough for the resistance to count. Near zero current
    // the check below would pass even if the drop were left out.
    QVERIFY(*last.current > 10);
    QVERIFY(qAbs(*last.voltage - (truth.state().openCircuitVoltage - *last.current * resistance)) <
            0.05);
}

// Runs a small pack empty at 70 percent throttle. The bench must cut on the pack's resting
// voltage, and therefore later than the moment when the loaded reading first falls below the
// floor.
void TestVirtualBench::aFlightPackRunsDownAndTheBenchJudgesItAtRest()
{
    VirtualBenchConfig config;
    config.faults.dischargingPackMah = 500;
    BenchSession session(config);
    QVERIFY(session.connect());
    // Confirms that the fault reached the model, with 500 mAh turned into 0.5 Ah.
    QCOMPARE(session.bench->firmware().motor().model().setup().battery.capacityAh, 0.5);
    session.send(ArmCommand());
    session.run(100);
    session.send(SetThrottleCommand(SetThrottleCommand::rawFromPercent(70)));
    session.run(180'000);

    // Six cells at 3.3 V: the floor the bench's own check holds the resting pack to.
    const double floor = 6 * 3.3;
    const QList<TelemetryMessage> samples = session.samples();
    const auto armed = [](const TelemetryMessage& sample) {
        return (*sample.analizer & AnalizerStatus::MotorArmed) != 0;
    };
    // Searches from the very first sample, so the bench has to be armed before that one is sent. A
    // disarmed sample from before the arming would be taken for the cut.
    const auto cut = std::find_if(samples.begin(), samples.end(),
                                  [&](const auto& sample) { return !armed(sample); });
    QVERIFY(cut != samples.end());
    QVERIFY(*cut->analizer & AnalizerStatus::WarnBatteryLow);
    // Under load the pack read below the floor well before the bench cut: a sag is no cut.
    const auto firstLow = std::find_if(
        samples.begin(), cut, [&](const auto& sample) { return *sample.data.voltage < floor; });
    // The search ends at the cut and returns it when nothing is found, so this demands a low
    // reading while the motor was still armed.
    QVERIFY(firstLow != cut);
    // Both times are the bench's own clock as carried in the samples, so delays on the link do not
    // enter into the difference.
    const qint64 lowForMs = *cut->data.benchMillis - *firstLow->data.benchMillis;
    QVERIFY2(lowForMs > 1'000, qPrintable(QString::number(lowForMs)));
    // The voltage fell with the charge drawn, from a full pack to an empty one.
    QVERIFY(*samples.first().data.voltage > 6 * 3.9);
    const PropulsionModel& truth = session.bench->firmware().motor().model();
    // At the end the resting voltage itself is below the floor of 19.8 V and under 2 percent of
    // the charge is left, so the cut was due to an empty pack and not to load.
    QVERIFY(truth.state().openCircuitVoltage < floor);
    QVERIFY(truth.state().stateOfCharge < 0.02);
}

// Sags the pack by 6 V under a steady load. The reading must follow, but the motor stays armed and
// there is no low battery warning, since the resting voltage has not changed.
void TestVirtualBench::aSagLowersTheReadingAndCutsNothing()
{
    BenchSession session;
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(100);
    const double steady =
        mean(hold(session, 50, 3), [](const auto& data) { return *data.voltage; });
    BenchFaults faults;
    faults.packSagVolts = 6.0;
    // Faults can be replaced while the bench runs. Doing it here lets both averages come from the
    // same bench at the same throttle, so the difference between them is the sag alone.
    session.bench->setFaults(faults);
    const QList<TelemetryMessage> sagged = hold(session, 50, 3);
    QVERIFY(qAbs(mean(sagged, [](const auto& data) { return *data.voltage; }) - (steady - 6.0)) <
            0.1);
    QVERIFY(*sagged.last().analizer & AnalizerStatus::MotorArmed);
    QVERIFY(!(*sagged.last().analizer & AnalizerStatus::WarnBatteryLow));
}

// Steps through three throttles and requires each mean to beat the one before by a margin, so that
// noise in the readings cannot pass for a rise.
void TestVirtualBench::thrustAndCurrentRiseWithThrottle()
{
    BenchSession session;
    QVERIFY(session.connect());
    // The load cell is tared before arming, while the motor is still, so that no thrust is taken
    // for the zero point.
    session.send(TareThrustCommand());
    session.send(ArmCommand());
    session.run(100);
    double thrust = 0;
    double current = 0;
    for (const double percent : {20.0, 50.0, 80.0}) {
        const QList<TelemetryMessage> samples = hold(session, percent, 3);
        const double meanThrust = mean(samples, [](const auto& data) { return *data.thrust; });
        const double meanCurrent = mean(samples, [](const auto& data) { return *data.current; });
        // The first step is compared with 0, so at 20 percent the mean must be above 50. If it
        // were 80, the 50 percent step would then need more than 130.
        QVERIFY2(meanThrust > thrust + 50, qPrintable(QString::number(meanThrust)));
        QVERIFY(meanCurrent > current + 0.3);
        thrust = meanThrust;
        current = meanCurrent;
    }
}

// Heats the bench for two minutes at 80 percent, then lets it cool for two minutes disarmed, and
// compares the ends of both stretches with the start.
void TestVirtualBench::temperaturesRiseUnderLoadAndFallAtIdle()
{
    BenchSession session;
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(100);
    const double coldMotor = *session.samples().last().data.motorTemp;
    const double coldEsc = *session.samples().last().data.escTemp;
    // Copied by value because the list that hold() returns is gone at the end of this statement.
    const TelemetryData hot = hold(session, 80, 120).last().data;
    QVERIFY(*hot.motorTemp > coldMotor + 5);
    QVERIFY(*hot.escTemp > coldEsc + 3);
    session.send(DisarmCommand());
    // The motor is disarmed, so the throttle command inside hold() is refused. The call serves
    // here to let 120 seconds pass and to fetch the last second.
    const TelemetryData cooled = hold(session, 0, 120).last().data;
    QVERIFY(*cooled.motorTemp < *hot.motorTemp - 3);
    QVERIFY(*cooled.escTemp < *hot.escTemp);
}

// A notification spends 3 bytes of the MTU on its header, so 247 leaves 244 bytes and 23 leaves
// 20. An explicit chunk size of 16 goes below what the link would allow.
void TestVirtualBench::framesAreSplitToTheLink_data()
{
    QTest::addColumn<bool>("mtu23");
    QTest::addColumn<std::optional<int>>("chunkBytes");
    QTest::addColumn<int>("largestNotification");

    QTest::newRow("negotiated MTU") << false << std::optional<int>() << 244;
    QTest::newRow("MTU 23") << true << std::optional<int>() << 20;
    QTest::newRow("small notifications") << false << std::optional<int>(16) << 16;
}

// Asks for the profile list, so that there is something long to send, and checks both the size of
// the pieces and that they join up again.
void TestVirtualBench::framesAreSplitToTheLink()
{
    QFETCH(bool, mtu23);
    QFETCH(std::optional<int>, chunkBytes);
    QFETCH(int, largestNotification);

    VirtualBenchConfig config;
    config.faults.mtu23 = mtu23;
    config.faults.chunkBytes = chunkBytes;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.clear();
    const qint64 id = session.send(GetProfileListCommand());
    session.run(200);
    int largest = 0;
    for (const QByteArray& chunk : session.chunks)
        largest = std::max<int>(largest, chunk.size());
    // Equality, not just an upper bound: at least one piece must fill the limit exactly, so frames
    // are split no finer than needed.
    QCOMPARE(largest, largestNotification);
    // At least one frame had to be put together from several pieces and none was lost. Otherwise
    // the run would not have tested splitting at all.
    QVERIFY(session.rebuilt > 0);
    QCOMPARE(session.dropped, 0);
    QCOMPARE(session.answersTo(id).size(), 1);
    // 200 ms at a period of 50 ms give 4 samples, so the long answer did not push any out.
    QCOMPARE(session.samples().size(), 4);
}

// Turns on several faults at once and checks that each shows up at its own rate without disturbing
// the others.
void TestVirtualBench::wireFaults()
{
    VirtualBenchConfig config;
    config.faults.strayCharacters = true;
    config.faults.unknownMessageEvery = 5;
    config.faults.failedReadingEvery = 4;
    config.faults.escTelemetryLost = true;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.clear();
    session.run(1000);

    QVERIFY(session.dropped > 0);
    // The stray characters are dropped without taking a sample along, so the usual 20 per second
    // still arrive.
    QCOMPARE(session.samples().size(), 20);
    // One unknown message for every 5 samples makes 20 / 5 = 4, and below, one failed reading for
    // every 4 makes 20 / 4 = 5.
    QCOMPARE(session.types().count(QStringLiteral("heap_stats")), 4);
    int failed = 0;
    for (const TelemetryMessage& sample : session.samples()) {
        failed += sample.data.ok ? 0 : 1;
        QVERIFY(!(*sample.analizer & AnalizerStatus::KissTelemReadOk));
    }
    QCOMPARE(failed, 5);
}

// Sends two commands at the same moment, one that gets no answer and one that is answered 6'000 ms
// late, to show that the two faults do not mix.
void TestVirtualBench::silentAndLateAnswers()
{
    VirtualBenchConfig config;
    config.faults.silentCommands = {QStringLiteral("tare_thrust")};
    config.faults.lateAnswerMs = 6000;
    BenchSession session(config);
    QVERIFY(session.connect());
    const qint64 tare = session.send(TareThrustCommand());
    const qint64 version = session.send(GetVersionCommand());
    // Stops just short of the delay at 5'990 ms, then goes on to 6'010 ms, so the answer must fall
    // within those 20 ms.
    session.run(5990);
    QVERIFY(session.answersTo(version).isEmpty());
    session.run(20);
    QCOMPARE(session.answersTo(version).size(), 1);
    QVERIFY(session.answersTo(tare).isEmpty());
    // Silent is not idle: the tare was done.
    QVERIFY(session.lastWords().analizerHas(AnalizerStatus::Hx711TareOk));
}

// Unlike a silent command, a dropped one has no effect. The motor is looked at directly in the
// model, since without an answer the wire alone could not tell the two faults apart.
void TestVirtualBench::droppedCommandIsNeitherAnsweredNorCarriedOut()
{
    VirtualBenchConfig config;
    config.faults.droppedCommands = {QStringLiteral("disarm")};
    BenchSession session(config);
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(200);
    QVERIFY(session.bench->firmware().motor().isArmed());
    const qint64 disarm = session.send(DisarmCommand());
    session.run(10'000);
    QVERIFY(session.answersTo(disarm).isEmpty());
    QVERIFY(session.bench->firmware().motor().isArmed());
}

// Takes the status words out of the acks. A reader then has to wait for a sample to learn the new
// state.
void TestVirtualBench::answersWithoutStatusWords()
{
    VirtualBenchConfig config;
    config.answersCarryStatusWords = false;
    BenchSession session(config);
    QVERIFY(session.connect());
    const qint64 arm = session.send(ArmCommand());
    session.run(50);
    const QList<AckMessage> answers = session.answersTo(arm);
    QCOMPARE(answers.size(), 1);
    QVERIFY(!answers.front().carried.any());
    // Carried out all the same: the next sample says armed.
    session.run(200);
    QVERIFY(session.lastWords().analizerHas(AnalizerStatus::MotorArmed));
}

// The load cell fails 1'000 ms after arming. The checks at about 900 and 1'200 ms lie on either
// side of that moment.
void TestVirtualBench::sensorFailsMidRun()
{
    VirtualBenchConfig config;
    config.faults.sensorFailsAfterArmMs = 1'000;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.send(ArmCommand());
    session.run(900);
    QVERIFY(!session.lastWords().faulted());
    session.run(300);
    QVERIFY(session.lastWords().analizerHas(AnalizerStatus::Hx711Error));
    QVERIFY(session.lastWords().faulted());
}

// The link is to drop after 2'500 ms, so it must hold through the first second and be gone by the
// third, with exactly one change of state.
void TestVirtualBench::linkDropsAtTheChosenMoment()
{
    VirtualBenchConfig config;
    config.faults.dropLinkAfterMs = 2500;
    BenchSession session(config);
    QVERIFY(session.connect());
    QSignalSpy links(session.transport.get(), &DeviceTransport::connectionStateChanged);
    session.send(ArmCommand());
    session.run(1000);
    QCOMPARE(links.size(), 0);
    session.run(2000);
    QCOMPARE(links.size(), 1);
    // Losing the link disarms the motor, though no disarm command was sent.
    QVERIFY(!session.bench->firmware().motor().isArmed());
}

void TestVirtualBench::profileFlood_data()
{
    QTest::addColumn<int>("perSecond");
    QTest::newRow("slower than a tick") << 4;
    QTest::newRow("one a tick") << 1'000;
    QTest::newRow("several a tick") << 2'500;
}

// Floods the link with profile messages and checks their number, that their names differ and that
// samples still get through, then switches the flood off and on again.
void TestVirtualBench::profileFlood()
{
    QFETCH(int, perSecond);
    VirtualBenchConfig config;
    config.faults.profileFloodPerSecond = perSecond;
    BenchSession session(config);
    QVERIFY(session.connect());
    session.clear();
    session.run(2'000);

    QSet<QString> names;
    for (const DeviceMessage& message : session.messages) {
        if (const ProfileMessage* profile = message.as<ProfileMessage>())
            names.insert(profile->profile.name);
    }
    // Every one under a name of its own, at the rate asked, while samples go on.
    QCOMPARE(session.types().count(QStringLiteral("profile")), 2 * perSecond);
    // A set drops duplicates, so the same size as the message count means that no name came twice.
    // At 4 a second that is 8 messages and 8 names.
    QCOMPARE(names.size(), 2 * perSecond);
    QVERIFY(!session.samples().isEmpty());

    // Switched off on the running bench, it stops; on again, the names stay new.
    BenchFaults calm = config.faults;
    calm.profileFloodPerSecond = 0;
    // The clear after this removes the earlier profiles, so the count of 0 shows that none were
    // left queued from before the switch.
    session.bench->setFaults(calm);
    session.clear();
    session.run(1'000);
    QCOMPARE(session.types().count(QStringLiteral("profile")), 0);
    // No clear is needed before this second run, because the calm second brought no profiles. What
    // is counted below is therefore just the new second.
    session.bench->setFaults(config.faults);
    session.run(1'000);
    for (const DeviceMessage& message : session.messages) {
        if (const ProfileMessage* profile = message.as<ProfileMessage>())
            QVERIFY(!names.contains(profile->profile.name));
    }
    QCOMPARE(session.types().count(QStringLiteral("profile")), perSecond);
}

// Runs the slots under a QCoreApplication, so no display is needed. The include that follows
// brings in the meta-object code, which a Q_OBJECT class defined in a .cpp file needs in order to
// link.
QTEST_GUILESS_MAIN(TestVirtualBench)
#include "test_virtual_bench.moc"

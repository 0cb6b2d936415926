/*
 * Checks the exact JSON text built for bench commands, which message type answers a command, and
 * how a throttle percentage becomes a raw value. Most tests come as a pair: a _data slot fills a
 * table, then the slot of the same name fetches one row at a time and compares. Frames are
 * compared as whole strings, so member order and number format count as much as the values. The
 * commands are built on the spot and no device is contacted.
 */
#include "protocol/device_command.h"
#include "protocol/protocol_codec.h"

#include <QTest>

using namespace corvane;

// Lets a DeviceCommand be held in a test table column and fetched again. The macro specialises a
// Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(DeviceCommand)

namespace {

// Sets three members and leaves the rest as a new MotorProfile has them, so the expected profile
// frame also pins those default values.
MotorProfile raceProfile()
{
    MotorProfile profile;
    profile.name = QStringLiteral("Race");
    profile.kv = QStringLiteral("2300KV");
    profile.maxThrust = 1800;
    return profile;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs each with its _data slot by
// name. Renaming one of a pair without the other leaves the test without its table.
class TestDeviceCommand : public QObject {
    Q_OBJECT

private slots:
    void encodesEveryCommand_data();
    void encodesEveryCommand();
    void answersAndReceipt_data();
    void answersAndReceipt();
    void rawFromPercent_data();
    void rawFromPercent();
    void profileCommandsCarryTheFifteenMembersInOrder();
    void encodesTextSafely();
};

// The id is 7 in each expected frame because encodesEveryCommand passes 7. The create and update
// commands are not in this table; their longer frames are checked in
// profileCommandsCarryTheFifteenMembersInOrder.
void TestDeviceCommand::encodesEveryCommand_data()
{
    QTest::addColumn<DeviceCommand>("command");
    QTest::addColumn<QString>("frame");

    QTest::newRow("arm") << DeviceCommand(ArmCommand()) << R"({"cmd":"arm","id":7})";
    QTest::newRow("force arm") << DeviceCommand(ArmCommand(true))
                               << R"({"cmd":"force_arm","id":7})";
    QTest::newRow("disarm") << DeviceCommand(DisarmCommand()) << R"({"cmd":"disarm","id":7})";
    QTest::newRow("throttle") << DeviceCommand(SetThrottleCommand(1048))
                              << R"({"cmd":"set_throttle","id":7,"value":1048})";
    QTest::newRow("reset esc") << DeviceCommand(ResetEscCommand())
                               << R"({"cmd":"reset_esc","id":7})";
    QTest::newRow("tare") << DeviceCommand(TareThrustCommand())
                          << R"({"cmd":"tare_thrust","id":7})";
    QTest::newRow("status") << DeviceCommand(GetStatusCommand())
                            << R"({"cmd":"get_status","id":7})";
    QTest::newRow("profile list") << DeviceCommand(GetProfileListCommand())
                                  << R"({"cmd":"get_profile_list","id":7})";
    QTest::newRow("current profile")
        << DeviceCommand(GetCurrentProfileCommand()) << R"({"cmd":"get_cur_profile","id":7})";
    QTest::newRow("select") << DeviceCommand(SelectProfileCommand(QStringLiteral("Race")))
                            << R"({"cmd":"select_profile","id":7,"name":"Race"})";
    QTest::newRow("delete") << DeviceCommand(DeleteProfileCommand(QStringLiteral("Old")))
                            << R"({"cmd":"delete_profile","id":7,"name":"Old"})";
    QTest::newRow("version") << DeviceCommand(GetVersionCommand())
                             << R"({"cmd":"get_version","id":7})";
    QTest::newRow("device id") << DeviceCommand(SetDeviceIdCommand(12))
                               << R"({"cmd":"set_dev_id","id":7,"value":12})";
    QTest::newRow("ota start") << DeviceCommand(OtaUpdateStartCommand(123456))
                               << R"({"cmd":"ota_update_start","id":7,"totalSize":123456})";
    // The payload travels as Base64: bytes 01 02 03 become AQID. cSize counts the raw bytes, 3,
    // not the 4 encoded characters.
    QTest::newRow("ota data")
        << DeviceCommand(OtaUpdateDataCommand(4096, QByteArray("\x01\x02\x03", 3)))
        << R"({"cmd":"ota_update_data","id":7,"cPos":4096,"cSize":3,"cData":"AQID"})";
    // One byte does not fill a Base64 group of three, so the text ends in two padding signs, while
    // cSize stays 1.
    QTest::newRow("ota data padded")
        << DeviceCommand(OtaUpdateDataCommand(0, QByteArray("\xff", 1)))
        << R"({"cmd":"ota_update_data","id":7,"cPos":0,"cSize":1,"cData":"/w=="})";
    QTest::newRow("ota finish") << DeviceCommand(OtaUpdateFinishCommand(false))
                                << R"({"cmd":"ota_update_finish","id":7,"abort":false})";
    QTest::newRow("ota abort") << DeviceCommand(OtaUpdateFinishCommand(true))
                               << R"({"cmd":"ota_update_finish","id":7,"abort":true})";
    QTest::newRow("passthrough on")
        << DeviceCommand(EscPassthroughStartCommand()) << R"({"cmd":"esc_passtr_start","id":7})";
    QTest::newRow("passthrough off")
        << DeviceCommand(EscPassthroughFinishCommand()) << R"({"cmd":"esc_passtr_finish","id":7})";
}

void TestDeviceCommand::encodesEveryCommand()
{
    QFETCH(DeviceCommand, command);
    QFETCH(QString, frame);
    QCOMPARE(ProtocolCodec::encodeCommandText(command, 7), frame);
    // The byte form is the same text in UTF-8 with nothing added, so a line ending or terminator
    // appended by toBytes would fail here.
    QCOMPARE(ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(command, 7)), frame.toUtf8());
}

void TestDeviceCommand::answersAndReceipt_data()
{
    QTest::addColumn<DeviceCommand>("command");
    QTest::addColumn<QString>("answeredBy"); // empty: by an answer only
    QTest::addColumn<bool>("completesOnReceipt");

    QTest::newRow("arm") << DeviceCommand(ArmCommand()) << "" << false;
    QTest::newRow("status") << DeviceCommand(GetStatusCommand()) << "status" << false;
    QTest::newRow("profile list") << DeviceCommand(GetProfileListCommand()) << "profile" << false;
    QTest::newRow("current profile")
        << DeviceCommand(GetCurrentProfileCommand()) << "cur_profile" << false;
    QTest::newRow("version") << DeviceCommand(GetVersionCommand()) << "version" << false;
    // Setting the device id counts as done once the bench reports receipt, without waiting for a
    // final answer.
    QTest::newRow("device id") << DeviceCommand(SetDeviceIdCommand(3)) << "" << true;
    QTest::newRow("ota finish") << DeviceCommand(OtaUpdateFinishCommand(false)) << "" << true;
    // The abort flag changes the rule: a normal finish completes on receipt, an aborting one does
    // not.
    QTest::newRow("ota abort") << DeviceCommand(OtaUpdateFinishCommand(true)) << "" << false;
    QTest::newRow("ota data") << DeviceCommand(OtaUpdateDataCommand(0, "x")) << "" << false;
}

void TestDeviceCommand::answersAndReceipt()
{
    QFETCH(DeviceCommand, command);
    QFETCH(QString, answeredBy);
    QFETCH(bool, completesOnReceipt);
    // A command without an answering type yields an empty optional, which becomes an empty string
    // here and so equals the "" in the table.
    QCOMPARE(command.answeringMessageType().value_or(QString()), answeredBy);
    QCOMPARE(command.completesOnReceipt(), completesOnReceipt);
}

// The percentage maps linearly onto 48 to 2047, a span of 1999 steps. For 50 percent that is 48 +
// 999.5 = 1047.5, which rounds to 1048. Input outside 0 to 100 is held at the nearer end.
void TestDeviceCommand::rawFromPercent_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("raw");
    QTest::newRow("idle") << 0.0 << 48;
    QTest::newRow("full") << 100.0 << 2047;
    QTest::newRow("half") << 50.0 << 1048;
    QTest::newRow("below range") << -5.0 << 48;
    QTest::newRow("above range") << 120.0 << 2047;
    // 0.025012506253127 percent of 1999 is just over 0.5, so the raw value is just over 48.5 and
    // rounds up to 49. Truncation would give 48.
    QTest::newRow("rounds half away from zero")
        << 0.025012506253127 << 49; // 0.5 raw step and a hair
    // NaN fails ordinary range comparisons, so it needs its own row: it must end at idle and not
    // at some arbitrary throttle.
    QTest::newRow("NaN is idle") << qQNaN() << 48;
    QTest::newRow("infinity is full") << qInf() << 2047;
}

void TestDeviceCommand::rawFromPercent()
{
    QFETCH(double, percent);
    QFETCH(int, raw);
    QCOMPARE(SetThrottleCommand::rawFromPercent(percent), raw);
    // The constructor must keep a value from this range as it is, so what rawFromPercent returns
    // reaches the command unchanged.
    QCOMPARE(SetThrottleCommand(raw).value(), raw);
}

void TestDeviceCommand::profileCommandsCarryTheFifteenMembersInOrder()
{
    const QString frame = ProtocolCodec::encodeCommandText(UpdateProfileCommand(raceProfile()), 2);
    // Shows the conversions: the text 2300KV becomes the number 2300, and a maxThrust of 1800 is
    // sent as 1.8. Blades, battery and poles are sent as text, not as numbers.
    QCOMPARE(
        frame,
        QStringLiteral(
            R"({"cmd":"update_profile","id":2,"name":"Race","samplingPeriod":100,"mKV":2300,"propDiam":5.0,)"
            R"("propPitch":4.5,"propBlades":"2","bat":"4","mPoles":"14","mRev":false,"armThrot":48,)"
            R"("mRpmLim":25000,"escTempLim":80.0,"mTempLim":80.0,"curLim":30.0,"thrustLim":1.8})"));
    // Create and update must differ in the command word alone. The replacement works on a copy
    // because QString::replace changes the string it is called on.
    QCOMPARE(
        ProtocolCodec::encodeCommandText(CreateProfileCommand(raceProfile()), 2),
        QString(frame).replace(QLatin1String("update_profile"), QLatin1String("create_profile")));
}

void TestDeviceCommand::encodesTextSafely()
{
    // Quotes, braces and non-ASCII in a name stay inside their JSON string.
    const QString frame =
        ProtocolCodec::encodeCommandText(SelectProfileCommand(QStringLiteral("a\"}{ü")), 1);
    QCOMPARE(frame, QStringLiteral(R"({"cmd":"select_profile","id":1,"name":"a\"}{ü"})"));
    // Decoding the frame again must give back the original name; c3 bc is ü in UTF-8.
    QCOMPARE(ProtocolCodec::decodeObject(frame)["name"].get<std::string>(),
             std::string("a\"}{\xc3\xbc"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below
// supplies the meta-object code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestDeviceCommand)
#include "test_device_command.moc"

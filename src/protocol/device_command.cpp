/*
 * Builds the commands for the bench. Each constructor fills a Shape with the wire name and, where
 * they differ from the defaults, the arguments, the message type that answers, whether receipt
 * completes the command and its effect on the motor. The base class moves these into its members,
 * so the subclasses here differ mainly in what they put in.
 */
#include "device_command.h"

#include <cmath>

namespace corvane {

namespace {

Json nameArgument(const QString& name)
{
    Json args = Json::object();
    args["name"] = toStdString(name);
    return args;
}

} // namespace

DeviceCommand::DeviceCommand(Shape shape)
    : m_wireName(std::move(shape.wireName)), m_args(std::move(shape.args)),
      m_answeringMessageType(std::move(shape.answeringMessageType)),
      m_completesOnReceipt(shape.completesOnReceipt), m_motorEffect(shape.motorEffect)
{
}

// Forcing changes the wire name alone; both forms count as moving the motor.
ArmCommand::ArmCommand(bool force)
    : DeviceCommand({.wireName = force ? QStringLiteral("force_arm") : QStringLiteral("arm"),
                     .motorEffect = MotorEffect::moves})
{
}

DisarmCommand::DisarmCommand()
    : DeviceCommand({.wireName = QStringLiteral("disarm"), .motorEffect = MotorEffect::putsDown})
{
}

SetThrottleCommand::SetThrottleCommand(int raw) : SetThrottleCommand(raw, MotorEffect::moves) {}

// Both effects send the same wire command: the effect is kept beside the arguments, not in them.
SetThrottleCommand::SetThrottleCommand(int raw, MotorEffect effect)
    : DeviceCommand({.wireName = QStringLiteral("set_throttle"),
                     .args = Json{{"value", raw}},
                     .motorEffect = effect})
{
}

// The raw value is not checked here, so the caller must pass one at which the motor really idles.
SetThrottleCommand SetThrottleCommand::idle(int raw)
{
    return SetThrottleCommand(raw, MotorEffect::putsDown);
}

int SetThrottleCommand::value() const
{
    // Read back from the arguments, so it cannot differ from what they carry; the constructor
    // above always sets the key.
    return args()["value"].get<int>();
}

int SetThrottleCommand::rawFromPercent(double percent)
{
    // A NaN percent would make the clamp meaningless: idle is the safe reading of it.
    const double clamped = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
    // 0 gives rawMin, 100 gives rawMax and 50 the midpoint, rounded to the nearest integer; -5 and
    // 150 are clamped to the two ends.
    return int(std::round(clamped / 100.0 * (rawMax - rawMin) + rawMin));
}

double SetThrottleCommand::percentFromRaw(double raw)
{
    // Undoes the scaling above but does not clamp: a raw value below rawMin gives a negative
    // percentage.
    return (raw - rawMin) / (rawMax - rawMin) * 100.0;
}

ResetEscCommand::ResetEscCommand() : DeviceCommand({QStringLiteral("reset_esc")}) {}

TareThrustCommand::TareThrustCommand() : DeviceCommand({QStringLiteral("tare_thrust")}) {}

// The fields are positional here, so the empty arguments object is needed to reach the third one,
// the answering message type.
GetStatusCommand::GetStatusCommand()
    : DeviceCommand({QStringLiteral("get_status"), Json::object(), QStringLiteral("status")})
{
}

GetProfileListCommand::GetProfileListCommand()
    : DeviceCommand({QStringLiteral("get_profile_list"), Json::object(), QStringLiteral("profile")})
{
}

GetCurrentProfileCommand::GetCurrentProfileCommand()
    : DeviceCommand(
          {QStringLiteral("get_cur_profile"), Json::object(), QStringLiteral("cur_profile")})
{
}

SelectProfileCommand::SelectProfileCommand(const QString& name)
    : DeviceCommand({QStringLiteral("select_profile"), nameArgument(name)})
{
}

DeleteProfileCommand::DeleteProfileCommand(const QString& name)
    : DeviceCommand({QStringLiteral("delete_profile"), nameArgument(name)})
{
}

// The profile's JSON is itself the arguments object, not nested under a key.
UpdateProfileCommand::UpdateProfileCommand(const MotorProfile& profile)
    : DeviceCommand({QStringLiteral("update_profile"), profile.toJson()})
{
}

CreateProfileCommand::CreateProfileCommand(const MotorProfile& profile)
    : DeviceCommand({QStringLiteral("create_profile"), profile.toJson()})
{
}

GetVersionCommand::GetVersionCommand()
    : DeviceCommand({QStringLiteral("get_version"), Json::object(), QStringLiteral("version")})
{
}

SetDeviceIdCommand::SetDeviceIdCommand(int deviceId)
    : DeviceCommand({QStringLiteral("set_dev_id"), Json{{"value", deviceId}}, std::nullopt, true})
{
}

OtaUpdateStartCommand::OtaUpdateStartCommand(qint64 totalSize)
    : DeviceCommand({QStringLiteral("ota_update_start"), Json{{"totalSize", totalSize}}})
{
}

// cSize counts the raw bytes, not the Base64 text: a 300-byte chunk has cSize 300 and 400
// characters in cData.
OtaUpdateDataCommand::OtaUpdateDataCommand(qint64 offset, const QByteArray& chunk)
    : DeviceCommand(
          {QStringLiteral("ota_update_data"), Json{{"cPos", offset},
                                                   {"cSize", chunk.size()},
                                                   {"cData", chunk.toBase64().toStdString()}}})
{
}

// Only a real finish completes on receipt; with abort set the last field is false.
OtaUpdateFinishCommand::OtaUpdateFinishCommand(bool abort)
    : DeviceCommand(
          {QStringLiteral("ota_update_finish"), Json{{"abort", abort}}, std::nullopt, !abort})
{
}

EscPassthroughStartCommand::EscPassthroughStartCommand()
    : DeviceCommand({QStringLiteral("esc_passtr_start")})
{
}

EscPassthroughFinishCommand::EscPassthroughFinishCommand()
    : DeviceCommand({QStringLiteral("esc_passtr_finish")})
{
}

} // namespace corvane

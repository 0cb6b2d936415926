#pragma once

#include "domain/json.h"
#include "domain/motor_profile.h"

#include <optional>

#include <QByteArray>
#include <QString>

namespace corvane {

// One command to the bench. Every command is an immutable value; the subclasses only fix
// the wire name, the arguments and how the bench answers, so a command can be held and
// queued as a plain DeviceCommand.
class DeviceCommand {
public:
    // What a command does to the motor. One that puts it down is written ahead of every
    // waiting command that does not move the motor, so nothing else can hold it back; the
    // commands that move the motor keep the order they were given in.
    enum class MotorEffect { none, moves, putsDown };

    const QString& wireName() const { return m_wireName; }
    // The arguments that follow "cmd" and "id" in the frame, in order.
    const Json& args() const { return m_args; }
    // True when the bench's "received" answer is the last one it sends for this command.
    bool completesOnReceipt() const { return m_completesOnReceipt; }
    // The wire type of a message that counts as the answer, for benches that send no ack.
    const std::optional<QString>& answeringMessageType() const { return m_answeringMessageType; }
    bool movesTheMotor() const { return m_motorEffect != MotorEffect::none; }
    bool putsTheMotorDown() const { return m_motorEffect == MotorEffect::putsDown; }

protected:
    struct Shape {
        QString wireName;
        Json args = Json::object();
        std::optional<QString> answeringMessageType = {};
        bool completesOnReceipt = false;
        MotorEffect motorEffect = MotorEffect::none;
    };
    explicit DeviceCommand(Shape shape);

private:
    QString m_wireName;
    Json m_args;
    std::optional<QString> m_answeringMessageType;
    bool m_completesOnReceipt;
    MotorEffect m_motorEffect;
};

class ArmCommand : public DeviceCommand {
public:
    explicit ArmCommand(bool force = false);
    bool force() const { return wireName() == QLatin1String("force_arm"); }
};

class DisarmCommand : public DeviceCommand {
public:
    DisarmCommand();
};

class SetThrottleCommand : public DeviceCommand {
public:
    static constexpr int rawMin = 48;
    static constexpr int rawMax = 2047;

    explicit SetThrottleCommand(int raw);
    // The throttle brought back to `raw`, the arm throttle the motor idles at: like a
    // disarm, it puts the motor down.
    static SetThrottleCommand idle(int raw);
    int value() const;

    // Percent clamped to 0–100 onto the bench's raw scale, halves away from zero.
    static int rawFromPercent(double percent);
    static double percentFromRaw(double raw);

private:
    SetThrottleCommand(int raw, MotorEffect effect);
};

class ResetEscCommand : public DeviceCommand {
public:
    ResetEscCommand();
};

class TareThrustCommand : public DeviceCommand {
public:
    TareThrustCommand();
};

class GetStatusCommand : public DeviceCommand {
public:
    GetStatusCommand();
};

class GetProfileListCommand : public DeviceCommand {
public:
    GetProfileListCommand();
};

class GetCurrentProfileCommand : public DeviceCommand {
public:
    GetCurrentProfileCommand();
};

class SelectProfileCommand : public DeviceCommand {
public:
    explicit SelectProfileCommand(const QString& name);
};

class DeleteProfileCommand : public DeviceCommand {
public:
    explicit DeleteProfileCommand(const QString& name);
};

class UpdateProfileCommand : public DeviceCommand {
public:
    explicit UpdateProfileCommand(const MotorProfile& profile);
};

class CreateProfileCommand : public DeviceCommand {
public:
    explicit CreateProfileCommand(const MotorProfile& profile);
};

class GetVersionCommand : public DeviceCommand {
public:
    GetVersionCommand();
};

class SetDeviceIdCommand : public DeviceCommand {
public:
    static constexpr int minId = 0;
    static constexpr int maxId = 255;
    explicit SetDeviceIdCommand(int deviceId);
};

class OtaUpdateStartCommand : public DeviceCommand {
public:
    explicit OtaUpdateStartCommand(qint64 totalSize);
};

class OtaUpdateDataCommand : public DeviceCommand {
public:
    OtaUpdateDataCommand(qint64 offset, const QByteArray& chunk);
};

class OtaUpdateFinishCommand : public DeviceCommand {
public:
    explicit OtaUpdateFinishCommand(bool abort);
};

class EscPassthroughStartCommand : public DeviceCommand {
public:
    EscPassthroughStartCommand();
};

class EscPassthroughFinishCommand : public DeviceCommand {
public:
    EscPassthroughFinishCommand();
};

} // namespace corvane

#include "analizer_status.h"

#include "domain/wire_number.h"

#include <array>
#include <string_view>

namespace corvane::AnalizerStatus {

namespace {

// One bit of the word: its name, and the flags of the expanded status message that set it
// (a flag holding exactly true, or for the "…Ok" flags exactly false). Unused slots are empty.
struct BitRow {
    quint32 bit;
    const char* name;
    std::array<std::string_view, 2> setWhenTrue;
    std::array<std::string_view, 2> setWhenFalse;
};

// In ascending bit order: name lists follow it.
constexpr std::array<BitRow, 23> bitTable{{
    {CfgProfOk, "CFG_PROF_OK", {"usrCfgProfOk"}, {}},
    {DshotError, "DSHOT_ERROR", {"dshotError"}, {"dshotOk"}},
    {KissTelemError, "KISS_TELEM_ERROR", {"kissTelemError"}, {"kissTelemOk"}},
    {Hx711Error, "HX711_ERROR", {"hx711Error"}, {"hx711Ok"}},
    {Gy906SensorError,
     "GY906_SENSOR_ERROR",
     {"gy906SensorError"},
     {"gy906SensorOk", "ntcSensorOk"}},
    {DshotTaskRunning, "DSHOT_TASK_RUNNING", {"dshotTaskRunning"}, {}},
    {KissTelemTaskRunning, "KISS_TELEM_TASK_RUNNING", {"kissTelemTaskRunning"}, {}},
    {SensorTaskRunning, "SENSOR_TASK_RUNNING", {"sensorTaskRunning"}, {}},
    {MotorArmed, "MOTOR_ARMED", {"armed"}, {}},
    {MotorSpinning, "MOTOR_SPINNING", {"spinning"}, {}},
    {DshotSendOk, "DSHOT_SEND_OK", {"dshotSendOk"}, {}},
    {KissTelemReadOk, "KISS_TELEM_READ_OK", {"kissTelemReadOk"}, {}},
    {Hx711TareOk, "HX711_TARE_OK", {"hx711TareOk"}, {}},
    {Hx711ReadOk, "HX711_READ_OK", {"hx711ReadOk"}, {}},
    {Gy906SensorReadOk, "GY906_SENSOR_READ_OK", {"gy906SensorReadOk", "ntcSensorReadOk"}, {}},
    {WarnBatteryLow, "WARN_BATTERY_LOW", {"warnBatteryLow"}, {}},
    {WarnEscOverheat, "WARN_ESC_OVERHEAT", {"warnEscOverheat"}, {}},
    {WarnMotorOverheat, "WARN_MOTOR_OVERHEAT", {"warnMotorOverheat"}, {}},
    {WarnOverCurrent, "WARN_OVER_CURRENT", {"warnOverCurrent"}, {}},
    {WarnOverRpm, "WARN_OVER_RPM", {"warnOverRpm"}, {}},
    {WarnOverThrust, "WARN_OVER_THRUST", {"warnOverThrust", "warnMotorStall"}, {}},
    {WarnFullUsrCfgPrfls, "WARN_FULL_USR_CFG_PRFLS", {"warnFullUsrCfgPrfls"}, {}},
    {ProfileError, "PROFILE_ERROR", {"profileError"}, {}},
}};

// When several errors are set, the first of these is the one reported.
constexpr std::array<quint32, 5> startupErrorPriority{ProfileError, Hx711Error, Gy906SensorError,
                                                      KissTelemError, DshotError};

QStringList namesOf(quint32 bits)
{
    QStringList names;
    for (const BitRow& row : bitTable) {
        if (bits & row.bit)
            names.append(QString::fromLatin1(row.name));
    }
    return names;
}

// Only a JSON boolean counts: the bench's flags are never numbers or texts.
bool anyFlagHolds(const Json& source, const std::array<std::string_view, 2>& keys, bool value)
{
    for (const std::string_view key : keys) {
        if (key.empty())
            continue;
        const Json& flag = jsonMember(source, key);
        if (flag.is_boolean() && flag.get<bool>() == value)
            return true;
    }
    return false;
}

const Json& wordValue(const Json& object)
{
    for (const std::string_view key : {"aSts", "analizerStatus"}) {
        const Json& value = jsonMember(object, key);
        if (!value.is_null())
            return value;
    }
    return jsonMember(object, "status");
}

} // namespace

std::optional<QString> bitName(quint32 bit)
{
    for (const BitRow& row : bitTable) {
        if (row.bit == bit)
            return QString::fromLatin1(row.name);
    }
    return std::nullopt;
}

quint32 parse(const Json& object)
{
    const Json& value = wordValue(object);
    // A 64-bit reading keeps its low 32 bits, as the bench's own word would.
    if (const auto number = wireInt(value))
        return quint32(*number);

    const Json& source = value.is_object() ? value : object;
    quint32 word = 0;
    for (const BitRow& row : bitTable) {
        if (anyFlagHolds(source, row.setWhenTrue, true) ||
            anyFlagHolds(source, row.setWhenFalse, false))
            word |= row.bit;
    }
    return word;
}

QList<quint32> warningsIn(quint32 word)
{
    QList<quint32> warnings;
    for (const BitRow& row : bitTable) {
        if (word & row.bit & LimitWarningBits)
            warnings.append(row.bit);
    }
    return warnings;
}

QStringList faultNames(quint32 word)
{
    return namesOf(word & ErrorBits) + missing(word);
}

QStringList missing(quint32 word)
{
    return namesOf(TaskBits & ~word);
}

std::optional<quint32> startupError(quint32 word)
{
    for (const quint32 bit : startupErrorPriority) {
        if (word & bit)
            return bit;
    }
    return std::nullopt;
}

} // namespace corvane::AnalizerStatus

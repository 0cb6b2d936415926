#pragma once

#include "domain/json.h"

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

// The analyzer's 32-bit status word: its bits, and pure functions over one word.
namespace AnalizerStatus {

inline constexpr quint32 CfgProfOk = 0x1;
inline constexpr quint32 DshotError = 0x2;
inline constexpr quint32 KissTelemError = 0x4;
inline constexpr quint32 Hx711Error = 0x8;
inline constexpr quint32 Gy906SensorError = 0x10;
inline constexpr quint32 DshotTaskRunning = 0x20;
inline constexpr quint32 KissTelemTaskRunning = 0x40;
inline constexpr quint32 SensorTaskRunning = 0x80;
inline constexpr quint32 MotorArmed = 0x100;
inline constexpr quint32 MotorSpinning = 0x200;
inline constexpr quint32 DshotSendOk = 0x400;
inline constexpr quint32 KissTelemReadOk = 0x800;
inline constexpr quint32 Hx711TareOk = 0x1000;
inline constexpr quint32 Hx711ReadOk = 0x2000;
inline constexpr quint32 Gy906SensorReadOk = 0x4000;
inline constexpr quint32 WarnBatteryLow = 0x8000;
inline constexpr quint32 WarnEscOverheat = 0x10000;
inline constexpr quint32 WarnMotorOverheat = 0x20000;
inline constexpr quint32 WarnOverCurrent = 0x40000;
inline constexpr quint32 WarnOverRpm = 0x80000;
inline constexpr quint32 WarnOverThrust = 0x100000;
inline constexpr quint32 WarnFullUsrCfgPrfls = 0x200000;
inline constexpr quint32 ProfileError = 0x400000;

// Any of these set means a subsystem of the analyzer failed.
inline constexpr quint32 ErrorBits =
    DshotError | KissTelemError | Hx711Error | Gy906SensorError | ProfileError;
// All of these must be set for the analyzer to be working.
inline constexpr quint32 TaskBits = DshotTaskRunning | KissTelemTaskRunning | SensorTaskRunning;
// The bench's own limit warnings; a full profile store is not a limit.
inline constexpr quint32 LimitWarningBits = WarnBatteryLow | WarnEscOverheat | WarnMotorOverheat |
                                            WarnOverCurrent | WarnOverRpm | WarnOverThrust;

// The name of one bit as logs and fault lists show it ("HX711_ERROR"); absent for a value
// that is not exactly one known bit.
std::optional<QString> bitName(quint32 bit);

// Builds an analyzer word from a status message, which gives it either as a number or as
// boolean flags (in the message itself or in an object under the word's key).
// Throws WireValueException when the word is given as a non-finite number.
quint32 parse(const Json& object);

// The limit-warning bits set in `word`, in ascending order.
QList<quint32> warningsIn(quint32 word);
// The names of the error bits set, then the names of the tasks not running.
QStringList faultNames(quint32 word);
// The names of the task bits not set, in ascending order.
QStringList missing(quint32 word);
// The error that most plainly explains a failed start, or absent when no error bit is set.
std::optional<quint32> startupError(quint32 word);

} // namespace AnalizerStatus

} // namespace corvane

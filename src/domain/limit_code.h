#pragma once

#include "metric_series.h"

#include <array>
#include <optional>

#include <QString>

namespace corvane {

// The safety limits a sample is checked against, in the order it is checked; a run cut by
// one records it as the reason. The pack's voltage is the one floor among ceilings, and the
// one that must hold for a while before it cuts (LowVoltageWatch).
enum class LimitCode { current, rpm, thrust, escTemp, motorTemp, voltage };

inline constexpr std::array<LimitCode, 6> allLimitCodes{LimitCode::current,   LimitCode::rpm,
                                                        LimitCode::thrust,    LimitCode::escTemp,
                                                        LimitCode::motorTemp, LimitCode::voltage};

// The stored form wherever a code is written down: "current", "rpm", "thrust", "esc_temp",
// "motor_temp", "voltage".
QString limitCodeName(LimitCode code);
// Exact, case-sensitive match of a stored name.
std::optional<LimitCode> limitCodeByName(const QString& name);
// The series a limit watches.
MetricSeries limitSeries(LimitCode code);

} // namespace corvane

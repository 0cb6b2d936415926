#pragma once

#include "domain/limit_code.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// The limit code of the first over-limit warning bit in an analyzer status word (ESC
// overheat, motor overheat, over-current, over-RPM, over-thrust, in ascending bit order), for
// when the bench disarmed the motor itself; none when no such bit is set (battery low names
// no limit).
std::optional<LimitCode> limitCodeOfBenchCut(quint32 analizerWord);

} // namespace corvane

#pragma once

#include "domain/limit_code.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// The limit code of the first over-limit warning bit in an analyzer status word (ESC
// overheat, motor overheat, over-current, over-RPM, over-thrust, in ascending bit order, then
// battery low as the pack voltage), for when the bench disarmed the motor itself; none when no
// such bit is set. Battery low comes last: a pack sags under an over-current, not the other way.
std::optional<LimitCode> limitCodeOfBenchCut(quint32 analizerWord);

} // namespace corvane

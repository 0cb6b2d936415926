#pragma once

#include "domain/limit_code.h"
#include "domain/metric_series.h"
#include "domain/run_end_reason.h"
#include "s.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// Shown while a sample is past a limit.
QString limitWarningText(const S& s, LimitCode code);
// Why a program was cut by a limit.
QString limitStopText(const S& s, LimitCode code);
// Why a program stopped for a reason its run keeps: "Stopped: bench refused throttle".
QString runEndReasonText(const S& s, RunEndReason reason);
// Why the bench disarmed the motor itself, from the over-limit bits of an analyzer status
// word; none when no such bit is set.
std::optional<QString> limitCutText(const S& s, quint32 analizerWord);

} // namespace corvane

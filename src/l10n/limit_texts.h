#pragma once

#include "domain/display_units.h"
#include "domain/limit_code.h"
#include "domain/metric_series.h"
#include "domain/run_end_limit.h"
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
// Why a program stopped for a reason its run keeps, without the limit's figures: "Stopped:
// bench refused throttle".
QString runEndReasonText(const S& s, RunEndReason reason);
// Why a run stopped, as the report, the PDF, the run tab and the command line say it: the
// reason with the limit it was cut at, the limit's value, the last reading (a thrust or a
// temperature in `units`) and when. None for a run that keeps no reason.
std::optional<QString> runEndText(const S& s, const DisplayUnits& units,
                                  const std::optional<RunEndReason>& reason,
                                  const std::optional<RunEndLimit>& limit);
// The label before it where a report's facts are listed: "Why it stopped".
QString runEndLabel(const S& s);
// The short form on a report's row in the results list: "Limit cut".
QString runEndBadge(const S& s, RunEndReason reason);
// A limit's value with its unit, "8.00 A", a thrust or a temperature in `units`; "—" for none.
QString limitValueText(const S& s, const DisplayUnits& units, LimitCode code,
                       const std::optional<double>& value);
// Why the bench disarmed the motor itself, from the over-limit bits of an analyzer status
// word, naming the limit it named with its value and the reading that came with the cut;
// none when no such bit is set.
std::optional<QString> limitCutText(const S& s, const DisplayUnits& units, quint32 analizerWord,
                                    const std::optional<RunEndLimit>& limit = std::nullopt);

} // namespace corvane

#pragma once

#include "cli/reports/report_commands.h"
#include "exit_code.h"

#include <functional>

#include <qcoro/qcorotask.h>

namespace corvane {
class BleCentral;
class Clock;
} // namespace corvane

namespace corvane::cli {

// `scan`: listens for `seconds` and lists the benches, then the other devices, each with
// its name, address and signal strength. Fails with the link's code when the scan cannot
// run at all.
QCoro::Task<ExitCode> scanCommand(BleCentral& central, Clock& clock, int seconds,
                                  const ReportOutput& output, std::function<bool()> stopWanted);

} // namespace corvane::cli

#pragma once

#include <QLoggingCategory>

namespace corvane {

// Diagnostic lines of the device layer, "corvane.device": what the bench did that the
// session log also tells the operator, for whoever reads the process's output.
Q_DECLARE_LOGGING_CATEGORY(lcDevice)

} // namespace corvane

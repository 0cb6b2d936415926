#pragma once

#include <QLoggingCategory>

namespace corvane {

// Diagnostic lines of the state layer (storage, settings, start-up), "corvane.state". Each
// line starts with the class that writes it ("ReportStore: …").
Q_DECLARE_LOGGING_CATEGORY(lcState)

} // namespace corvane

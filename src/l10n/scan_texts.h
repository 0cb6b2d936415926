#pragma once

#include "s.h"
#include "transport/scan_error_kind.h"

#include <QString>

namespace corvane {

// What the connection screen says about a failed scan: the catalogue's text for the kinds it
// knows, the platform's own text otherwise.
QString scanErrorText(const S& s, ScanErrorKind kind, const QString& error);

} // namespace corvane

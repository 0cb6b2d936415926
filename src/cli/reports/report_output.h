#pragma once

#include "l10n/s.h"

#include <QTextStream>

namespace corvane::cli {

// Where a report command writes: the catalogue of the chosen language, text or JSON, and
// the two streams. Results go to `out`, errors to `err`.
struct ReportOutput {
    const S& s;
    bool json;
    QTextStream& out;
    QTextStream& err;
};

} // namespace corvane::cli

#pragma once

#include "domain/display_units.h"
#include "l10n/s.h"

#include <QTextStream>

namespace corvane::cli {

// Where a report command writes: the catalogue of the chosen language, text or JSON, and
// the two streams. Results go to `out`, errors to `err`. Text shows thrust and temperatures
// in `units`; JSON keeps the stored grams and degrees Celsius.
struct ReportOutput {
    const S& s;
    bool json;
    QTextStream& out;
    QTextStream& err;
    DisplayUnits units = {};
};

} // namespace corvane::cli

#pragma once

#include "domain/display_units.h"
#include "domain/json.h"
#include "domain/run_figure.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane::cli {

// One figure for a lab's database: key, label, value (null when not computed), unit, the
// display text and the note (null without one).
Json figureJson(const S& s, const RunFigure& figure);
Json figuresJson(const S& s, const std::vector<RunFigure>& figures);

// One row per figure: label, display text, note; thrust and temperatures in `units`.
std::vector<QStringList> figureRows(const S& s, const std::vector<RunFigure>& figures,
                                    const DisplayUnits& units);

} // namespace corvane::cli

#pragma once

#include "domain/unit.h"
#include "s.h"

#include <QString>

namespace corvane {

// The unit as the catalogue's language writes it beside a number: "g" reads "г", "rpm"
// "об/мин" in Russian; empty for none. Every text the operator reads takes its units here.
QString unitText(const S& s, Unit unit);

// The unit as a figure's value writes it: in English the figure's own symbol ("RPM/V", as
// its record stores it), in another language unitText's.
QString figureUnitText(const S& s, Unit unit);

} // namespace corvane

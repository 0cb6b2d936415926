#pragma once

#include "domain/unit.h"
#include "s.h"

#include <QString>

namespace corvane {

// The unit as the catalogue's language writes it beside a number: "g" reads "г", "rpm"
// "об/мин" in Russian; empty for none. Every text the operator reads takes its units here.
QString unitText(const S& s, Unit unit);

} // namespace corvane

#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The product's name as the compact header shows it; the same in every language.
QString productName(const S& s);

} // namespace corvane

#pragma once

#include "domain/analyze_mode.h"
#include "icon_glyph.h"

namespace corvane {

// The icon every screen shows for a kind of program.
IconGlyph modeGlyph(AnalyzeMode mode);

} // namespace corvane

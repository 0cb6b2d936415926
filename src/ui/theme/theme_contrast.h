#pragma once

#include "colour_pair.h"

#include <vector>

namespace corvane {

// How well the theme's text reads: the contrast of every text colour against every ground the
// screens put it on, by the relative luminance of sRGB colours. Body text needs 4.5:1.
class ThemeContrast {
public:
    static constexpr double minimumRatio = 4.5;

    // 0 for black, 1 for white; the alpha is ignored.
    static double relativeLuminance(const QColor& colour);
    // From 1 (no contrast) to 21 (black on white), whichever of the two is lighter.
    static double ratio(const QColor& a, const QColor& b);
    // The pair as the screen shows it: the ground laid over its base, the text over that.
    static double ratio(const ColourPair& pair);
    static QColor composedGround(const ColourPair& pair);

    // Every pairing of a text colour with a ground that the theme and the screens use, text
    // of inactive controls aside (it is dimmed on purpose and nobody has to read it).
    static std::vector<ColourPair> textPairs();
};

} // namespace corvane

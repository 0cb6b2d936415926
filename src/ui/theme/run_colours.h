#pragma once

#include <QColor>

namespace corvane {

// The lines and stripes of runs compared side by side: one hue each, far enough apart to tell
// six lines on one chart apart, and each clear of the page and the cards' surface.
class RunColours {
public:
    static constexpr int count = 6;

    // The colour of the run at `index` among those compared, 0 to count − 1, on the window's
    // dark grounds.
    static QColor of(int index);
    // The same hue, deep enough for the white of a printed page.
    static QColor onPaper(int index);
};

} // namespace corvane

#pragma once

#include <QFont>
#include <QString>

namespace corvane {

// The window's typefaces: Roboto for text and the Material Icons font for every icon, both
// compiled in, so the window looks the same on every desktop whatever fonts it has.
class ThemeFonts {
public:
    // Registers the compiled-in fonts with the font database once the application object
    // exists; later calls do nothing. Returns false (and says why on the diagnostic output)
    // when one of them cannot be used yet, in which case text falls back to the desktop's
    // font and icons to empty squares, and the next call tries again.
    static bool load();

    static QString textFamily();
    static QString iconFamily();

    // No text of the window is smaller than this at 100 %: below it the captions stop being
    // readable at a glance. A smaller size asked for is raised to it.
    static constexpr double smallestTextSize = 11.0;

    // Sizes are in logical pixels, as every size of the window is; the point size is derived
    // from the screen's logical resolution so that 13 stays 13 px on every desktop.
    static QFont text(double pixelSize, QFont::Weight weight = QFont::Normal);
    static QFont icon(int pixelSize);
    // The desktop's fixed-pitch face, for lines whose columns must line up (the session log).
    static QFont mono(double pixelSize);
};

} // namespace corvane

#pragma once

#include <QPalette>
#include <QString>

class QApplication;

namespace corvane {

// The dark theme applied to the whole application: the Fusion style (the same look on every
// desktop), a palette and a style sheet built from ThemeColors, and Roboto as the window font.
// Buttons take variants through dynamic properties: "accent" (true) for the primary action,
// "tone" ("danger", …) for a button in a tone's colour, "flat" (true) for a borderless one.
class ThemeStyle {
public:
    static void apply(QApplication& application);

    static QPalette palette();
    static QString styleSheet();
    // The size of the window's body text, in logical pixels.
    static constexpr double bodyTextSize = 13.0;
    static constexpr int tooltipDelayMs = 200;
};

} // namespace corvane

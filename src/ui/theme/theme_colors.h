#pragma once

#include "note_tone.h"

#include <QColor>

namespace corvane {

// Every colour of the window. A colour means the same thing on every screen: green for
// success and connected, amber for caution, red for danger and armed, blue for information;
// the accent marks primary actions, focus and the selected tab.
class ThemeColors {
public:
    static QColor tone(NoteTone tone);
    static QColor info() { return tone(NoteTone::info); }
    static QColor success() { return tone(NoteTone::success); }
    static QColor warning() { return tone(NoteTone::warning); }
    static QColor danger() { return tone(NoteTone::danger); }

    static QColor accent();
    // The accent is too dark to read as text on the dark surfaces; text and icons take this.
    static QColor accentText();

    static QColor textBright();
    static QColor textMuted();
    static QColor textDimmed();
    static QColor border();
    static QColor page();
    static QColor surface();
    static QColor field();

    // A colour at 14 %: the tinted background behind something in that colour.
    static QColor wash(const QColor& colour) { return withAlpha(colour, 0.14); }
    // A colour at 45 %: the border around its wash.
    static QColor washBorder(const QColor& colour) { return withAlpha(colour, 0.45); }
    // A note's fainter tint (10 %) and its border (40 %).
    static QColor noteGround(const QColor& colour) { return withAlpha(colour, 0.10); }
    static QColor noteBorder(const QColor& colour) { return withAlpha(colour, 0.40); }
    // A meter's filled part (55 %), under bright text.
    static QColor meterFill(const QColor& colour) { return withAlpha(colour, 0.55); }
    // A hold-to-confirm control filling up (35 % over its wash), under bright text.
    static QColor holdFill(const QColor& colour) { return withAlpha(colour, 0.35); }
    // The ground of a choice among several: the field, tinted with the accent when chosen and
    // lifted a little under the pointer.
    static QColor choiceGround(bool chosen, bool hovered);
    static QColor withAlpha(const QColor& colour, double alpha);
    // `over` laid on the opaque `base`, for surfaces that must not show what lies beneath.
    static QColor blend(const QColor& base, const QColor& over);
};

} // namespace corvane

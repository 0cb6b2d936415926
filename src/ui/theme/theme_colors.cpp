#include "theme_colors.h"

#include <algorithm>
#include <cmath>

namespace corvane {

QColor ThemeColors::tone(NoteTone tone)
{
    switch (tone) {
    case NoteTone::info:
        return QColor(0x14, 0x9E, 0xCA);
    case NoteTone::success:
        return QColor(0x2E, 0xCC, 0x71);
    case NoteTone::warning:
        return QColor(0xF3, 0x9C, 0x12);
    case NoteTone::danger:
        // A red light enough to read at 4.5:1 as text on its own wash and on the run bar's
        // tints; a deeper red sinks into the dark grounds.
        return QColor(0xE7, 0x72, 0x7D);
    }
    Q_UNREACHABLE();
}

QColor ThemeColors::accent()
{
    return QColor(0x0B, 0x5C, 0xFF);
}

QColor ThemeColors::accentText()
{
    return QColor(0x4A, 0x9E, 0xFF);
}

QColor ThemeColors::textBright()
{
    return QColor(0xF0, 0xF6, 0xFC);
}

// Muted and dimmed text are as dark as they can be and still read at 4.5:1 on every ground
// they are put on (ThemeContrast lists them); dimmed stays a step below muted.
QColor ThemeColors::textMuted()
{
    return QColor(0x8E, 0x97, 0xA0);
}

QColor ThemeColors::textDimmed()
{
    return QColor(0x80, 0x88, 0x93);
}

QColor ThemeColors::border()
{
    return QColor(0x30, 0x36, 0x3D);
}

QColor ThemeColors::page()
{
    return QColor(0x0D, 0x11, 0x17);
}

QColor ThemeColors::surface()
{
    return QColor(0x16, 0x1B, 0x22);
}

QColor ThemeColors::field()
{
    return QColor(0x1B, 0x21, 0x2A);
}

QColor ThemeColors::withAlpha(const QColor& colour, double alpha)
{
    QColor result = colour;
    // Replaces the colour's own alpha instead of multiplying it. 0.14 gives 35.7, rounded to 36;
    // values outside 0 to 1 are clamped.
    result.setAlpha(int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    return result;
}

QColor ThemeColors::choiceGround(bool chosen, bool hovered)
{
    if (chosen)
        return blend(field(), wash(accent()));
    if (hovered)
        return blend(field(), withAlpha(textBright(), 0.04));
    return field();
}

QColor ThemeColors::blend(const QColor& base, const QColor& over)
{
    // With alpha 0.2, a base channel of 0.1 and an upper one of 0.5 mix to 0.08 + 0.1 = 0.18. The
    // base's alpha is ignored and the result is opaque.
    const double a = over.alphaF();
    const auto mix = [a](double b, double o) { return b * (1 - a) + o * a; };
    return QColor::fromRgbF(float(mix(base.redF(), over.redF())),
                            float(mix(base.greenF(), over.greenF())),
                            float(mix(base.blueF(), over.blueF())));
}

} // namespace corvane

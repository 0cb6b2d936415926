#pragma once

#include "icon_glyph.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace corvane {

// Draws the glyphs of the compiled-in icon font at any size and in any colour. Every icon of
// the window comes from here, so a size or colour is never baked into an image file.
class IconProvider {
public:
    // Paints the glyph's square centred in `box`, as large as the box's shorter side.
    static void paint(QPainter& painter, const QRectF& box, IconGlyph glyph, const QColor& colour);

    // A square pixmap of `size` logical pixels, drawn at `devicePixelRatio` for sharp edges on
    // scaled screens.
    static QPixmap pixmap(IconGlyph glyph, int size, const QColor& colour,
                          double devicePixelRatio = 1.0);

    // An icon that draws itself at whatever size it is asked for: `colour` when enabled,
    // `disabledColour` when disabled.
    static QIcon icon(IconGlyph glyph, const QColor& colour, const QColor& disabledColour);
    static QIcon icon(IconGlyph glyph, const QColor& colour);
};

} // namespace corvane

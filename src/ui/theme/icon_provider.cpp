/*
 * Turns a glyph of the icon font into painter output, a pixmap or a QIcon. All drawing ends in
 * IconProvider::paint: pixmap() runs it on a transparent image, and the icon engine uses one or
 * the other when Qt asks for the icon. The engine stores just the glyph and two colours.
 */
#include "icon_provider.h"

#include "theme_colors.h"
#include "theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>

namespace corvane {

namespace {

// Draws through IconProvider::paint at the size and mode the icon is asked for, so a tab icon
// stays sharp at 150 % and 200 % without a stack of pre-drawn pixmaps.
class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(IconGlyph glyph, QColor colour, QColor disabledColour)
        : m_glyph(glyph), m_colour(colour), m_disabledColour(disabledColour)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Only Disabled has its own colour; Active and Selected look like Normal.
        IconProvider::paint(*painter, rect, m_glyph,
                            mode == QIcon::Disabled ? m_disabledColour : m_colour);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The shorter side decides, so a request for 24 by 16 is drawn as a square of 16.
        return IconProvider::pixmap(m_glyph, std::min(size.width(), size.height()),
                                    mode == QIcon::Disabled ? m_disabledColour : m_colour, scale);
    }

    QIconEngine* clone() const override
    {
        // Qt asks for a copy when a shared QIcon has to detach, and the caller owns it.
        return new GlyphIconEngine(m_glyph, m_colour, m_disabledColour);
    }

    QString key() const override { return QStringLiteral("corvane-glyph"); }

private:
    IconGlyph m_glyph;
    QColor m_colour;
    QColor m_disabledColour;
};

} // namespace

void IconProvider::paint(QPainter& painter, const QRectF& box, IconGlyph glyph,
                         const QColor& colour)
{
    // Rounded down so the glyph never outgrows the box: 20.7 by 24 gives 20. Below 1 nothing is
    // drawn.
    const double side = std::floor(std::min(box.width(), box.height()));
    if (side < 1)
        return;
    ThemeFonts::load();
    const QFont font = ThemeFonts::icon(int(side));
    const QFontMetricsF metrics(font);
    // The font draws each glyph inside the em square above the baseline; centring that square
    // (not the glyph's own ink) keeps every icon on the same optical grid.
    const double emHeight = metrics.ascent() + metrics.descent();
    // drawText takes the left end of the baseline. With a box 20 high from 0, ascent 20 and
    // descent 0, y is 10 - 10 + 20 = 20, the lower edge.
    const QPointF origin(box.center().x() - metrics.horizontalAdvance(glyphChar(glyph)) / 2,
                         box.center().y() - emHeight / 2 + metrics.ascent());
    // Keeps the caller's font, pen and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(origin, QString(glyphChar(glyph)));
    painter.restore();
}

QPixmap IconProvider::pixmap(IconGlyph glyph, int size, const QColor& colour,
                             double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int side = std::max(1, size);
    // Rounded up so no edge is cut off: size 15 at ratio 1.5 needs 22.5 and gets 23 pixels. With
    // the ratio set on the pixmap, the painter below works in logical units, hence the box of
    // `side`.
    QPixmap result(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, QRectF(0, 0, side, side), glyph, colour);
    return result;
}

QIcon IconProvider::icon(IconGlyph glyph, const QColor& colour, const QColor& disabledColour)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphIconEngine(glyph, colour, disabledColour));
}

QIcon IconProvider::icon(IconGlyph glyph, const QColor& colour)
{
    return icon(glyph, colour, ThemeColors::textDimmed());
}

} // namespace corvane

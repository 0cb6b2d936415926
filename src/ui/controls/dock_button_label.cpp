/*
 * Each paint passes the current font, text and width to fit and draws what comes back. Nothing
 * fitted is stored, so a resize or a new font needs no bookkeeping, and both size hints measure
 * the unshrunk font.
 */
#include "dock_button_label.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace corvane {

DockButtonLabel::Fitted DockButtonLabel::fit(const QFont& font, const QString& text, int width)
{
    QFont shrunk = font;
    // A font sized in pixels reports a point size of -1; 10 points stands in for it.
    const double full = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    // Shrinking stops at the theme's smallest text as well; past it the caption is cut.
    const double floor = ThemeFonts::text(ThemeFonts::smallestTextSize).pointSizeF();
    // With full at 10 and floor at 8 this is max(7, 8) = 8, so 10, 9.5, 9, 8.5 and 8 are tried.
    // The inner min keeps a font already below the floor from growing.
    const double smallest = std::max(full * smallestScale, std::min(full, floor));
    // The 1e-9 keeps rounding in the repeated subtraction from skipping the last size.
    for (double size = full; size >= smallest - 1e-9; size -= full * 0.05) {
        shrunk.setPointSizeF(size);
        if (QFontMetricsF(shrunk).horizontalAdvance(text) <= width)
            return {shrunk, text};
    }
    shrunk.setPointSizeF(smallest);
    return {shrunk, QFontMetrics(shrunk).elidedText(text, Qt::ElideRight, width)};
}

DockButtonLabel::DockButtonLabel(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_colour(ThemeColors::textBright())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void DockButtonLabel::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void DockButtonLabel::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

QSize DockButtonLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize DockButtonLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void DockButtonLabel::paintEvent(QPaintEvent*)
{
    const Fitted fitted = fit(font(), m_text, width());
    QPainter painter(this);
    painter.setFont(fitted.font);
    painter.setPen(m_colour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, fitted.text);
}

} // namespace corvane

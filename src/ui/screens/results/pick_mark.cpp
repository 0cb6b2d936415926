/*
 * Turns a pick position into its letter and paints the circle that carries it, so that both share
 * one lettering.
 */
#include "pick_mark.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>

namespace corvane {

QString PickMark::text(std::optional<int> position)
{
    if (!position)
        return {};
    // The position is an offset from 'A': 0 gives "A", 1 gives "B", 5 gives "F".
    return QString(QLatin1Char(char('A' + *position)));
}

void PickMark::paint(QPainter& painter, const QRectF& square, std::optional<int> position)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel in on each side leaves room for the outline, whose 1.5 pen straddles the edge.
    const QRectF circle = square.adjusted(1, 1, -1, -1);
    if (!position) {
        painter.setPen(QPen(ThemeColors::textDimmed(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::accent());
        painter.drawEllipse(circle);
        painter.setPen(ThemeColors::page());
        painter.setFont(ThemeFonts::text(12, QFont::Bold));
        painter.drawText(circle, Qt::AlignCenter, text(position));
    }
    painter.restore();
}

} // namespace corvane

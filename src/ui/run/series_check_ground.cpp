/*
 * Paints the backdrop of a series' check box entry in one pass: fill, frame, focus ring, then the
 * box on top.
 */
#include "series_check_ground.h"

#include "ui/controls/focus_ring.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

void paintSeriesCheckGround(QPainter& painter, const QRectF& area, MetricSeries series,
                            bool checked, bool focused)
{
    // Antialiasing and the pen stay changed on the caller's painter, so a caller sets its own pen
    // before it draws on.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgb(attributesOf(series).color);
    QPainterPath outline;
    // The half-pixel inset keeps the 1 px frame line inside the area.
    outline.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(outline, checked ? ThemeColors::wash(colour) : ThemeColors::field());
    painter.setPen(QPen(checked ? ThemeColors::washBorder(colour) : ThemeColors::border(), 1));
    painter.drawPath(outline);
    if (focused)
        paintFocusRing(painter, area.adjusted(0.5, 0.5, -0.5, -0.5), 8);
    IconProvider::paint(painter,
                        QRectF(area.left() + seriesCheckPadding,
                               area.top() + (area.height() - seriesCheckSize) / 2.0,
                               seriesCheckSize, seriesCheckSize),
                        checked ? IconGlyph::checkBox : IconGlyph::checkBoxOutlineBlank,
                        checked ? colour : ThemeColors::textMuted());
}

} // namespace corvane

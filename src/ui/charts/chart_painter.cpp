/*
 * Maps data values to device positions and draws a chart's grid, texts, lines and step markers
 * there. `place` must run first: it measures the texts and fixes the plot rectangle that `toPixel`
 * and the paint methods read. A null device stands for the window and selects filled rectangles
 * for grid lines and static text for labels; any other device gets plain lines and text. The paint
 * methods save and restore the painter, so their pens, clips and transforms do not leak into each
 * other.
 */
#include "chart_painter.h"

#include "ui/controls/painted_text.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr double labelGap = 4;
constexpr double titleGap = 4;
// The raster engine hands a fill of more than about 96 rows to its thread pool, and waking
// the pool costs a hundred times what a one-pixel column of a grid line does: a vertical line
// goes down in pieces short enough for this thread to draw on its own.
constexpr double columnPiece = 64;
constexpr double markerRadius = 3.5;
constexpr double barCap = 3;

} // namespace

ChartPainter::ChartPainter(ChartAxis x, ChartAxis y, ChartLook look)
    : m_x(std::move(x)), m_y(std::move(y)), m_look(std::move(look))
{
}

// The texts are measured first, and what they leave of `area` becomes the plot. The pointer to
// `device` is kept and used again by `metricsOf` while painting, so the device has to live until
// the last paint or the next `place`.
void ChartPainter::place(const QRectF& area, const QPaintDevice* device)
{
    m_area = area;
    m_device = device;
    m_labelGap = labelGap * m_look.unit;
    m_titleGap = titleGap * m_look.unit;
    const QFontMetricsF labels = metricsOf(m_look.labelFont);
    const QFontMetricsF titles = metricsOf(m_look.titleFont);
    m_yLabelWidth = 0;
    for (const QString& label : m_y.labels)
        m_yLabelWidth = std::max(m_yLabelWidth, labels.horizontalAdvance(label));
    m_labelHeight = labels.height();
    // Never longer than the chart is high.
    m_yTitleShown = titles.elidedText(m_y.title, Qt::ElideRight, area.height());
    m_titleHeight = titles.height();
    const double left = area.left() + (m_y.title.isEmpty() ? 0 : m_titleHeight + m_titleGap) +
                        m_yLabelWidth + m_labelGap;
    // With a label height of 15, a title height of 18 and both gaps 4, a titled x axis puts the
    // plot's bottom 41 above the area's. `paintGrid` adds up the same gaps and heights, so the
    // title ends on the area's edge.
    const double bottom = area.bottom() - m_labelHeight - m_labelGap -
                          (m_x.title.isEmpty() ? 0 : m_titleHeight + m_titleGap);
    // Half a label above the top line, whose label is centred on it; room at the right for
    // the last x label, which is centred on its line.
    const double lastLabel =
        m_x.labels.empty() ? 0 : labels.horizontalAdvance(m_x.labels.back()) / 2;
    m_plot = QRectF(QPointF(left, area.top() + m_labelHeight / 2),
                    QPointF(area.right() - std::max(4.0 * m_look.unit, lastLabel), bottom));
}

QFontMetricsF ChartPainter::metricsOf(const QFont& font) const
{
    return m_device ? QFontMetricsF(font, m_device) : QFontMetricsF(font);
}

// Device y grows downwards, so the y share is taken off the bottom edge: 0 lands on the bottom of
// the plot and 1 on its top.
QPointF ChartPainter::toPixel(const QPointF& point) const
{
    return {m_plot.left() + m_x.along(point.x()) * m_plot.width(),
            m_plot.bottom() - m_y.along(point.y()) * m_plot.height()};
}

double ChartPainter::xAt(double pixel) const
{
    // A plot without width gives the first x value instead of dividing by zero. The share is not
    // clamped: with a plot from 50 to 250 and an axis from 0 to 60, pixel 100 gives 15 and pixel
    // 40 gives -3.
    const double share = m_plot.width() > 0 ? (pixel - m_plot.left()) / m_plot.width() : 0;
    return m_x.first + share * (m_x.last - m_x.first);
}

void ChartPainter::paintGrid(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_look.grid, m_look.gridWidth));
    // On the window's raster the grid goes down as whole-pixel rectangles: a translucent
    // line through the stroker cost most of a live frame.
    const auto horizontal = [&](double y) {
        if (m_device)
            painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
        else
            painter.fillRect(QRectF(m_plot.left(), std::floor(y), m_plot.width(), m_look.gridWidth),
                             m_look.grid);
    };
    const auto vertical = [&](double x) {
        if (m_device) {
            painter.drawLine(QPointF(x, m_plot.top()), QPointF(x, m_plot.bottom()));
            return;
        }
        // A plot 150 high is drawn in pieces of 64, 64 and 22; the last is cut so that the line
        // ends at the plot's bottom.
        for (double top = m_plot.top(); top < m_plot.bottom(); top += columnPiece) {
            const double height = std::min(columnPiece, m_plot.bottom() - top);
            painter.fillRect(QRectF(std::floor(x), top, m_look.gridWidth, height), m_look.grid);
        }
    };
    for (const double tick : m_y.ticks)
        horizontal(toPixel({m_x.first, tick}).y());
    for (const double tick : m_x.ticks)
        vertical(toPixel({tick, m_y.first}).x());
    // Drawn after the grid so that the axis lines cover grid lines at the plot's left and bottom
    // edges.
    if (m_look.axisWidth > 0) {
        painter.setPen(QPen(m_look.axis, m_look.axisWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
        painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
    }

    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(m_look.labelFont);
    painter.setPen(m_look.labels);
    const QFontMetricsF metrics = metricsOf(m_look.labelFont);
    const double labelsRight = m_plot.left() - m_labelGap;
    for (size_t i = 0; i < m_y.ticks.size() && i < m_y.labels.size(); ++i) {
        const double y = toPixel({m_x.first, m_y.ticks[i]}).y();
        drawLabel(painter,
                  QRectF(labelsRight - m_yLabelWidth, y - m_labelHeight / 2, m_yLabelWidth,
                         m_labelHeight),
                  Qt::AlignRight | Qt::AlignVCenter, m_y.labels[i], m_look.labelFont);
    }
    for (size_t i = 0; i < m_x.ticks.size() && i < m_x.labels.size(); ++i) {
        const double x = toPixel({m_x.ticks[i], m_y.first}).x();
        const double width = metrics.horizontalAdvance(m_x.labels[i]);
        // Centred under its line, but kept inside the chart's area.
        const double left = std::clamp(x - width / 2, m_area.left(), m_area.right() - width);
        drawLabel(painter, QRectF(left, m_plot.bottom() + m_labelGap, width + 1, m_labelHeight),
                  Qt::AlignLeft | Qt::AlignTop, m_x.labels[i], m_look.labelFont);
    }

    painter.setFont(m_look.titleFont);
    painter.setPen(m_look.titles);
    if (!m_x.title.isEmpty()) {
        const double top = m_plot.bottom() + m_labelGap + m_labelHeight + m_titleGap;
        drawLabel(painter, QRectF(m_plot.left(), top, m_plot.width(), m_titleHeight),
                  Qt::AlignHCenter | Qt::AlignTop, m_x.title, m_look.titleFont);
    }
    if (!m_y.title.isEmpty()) {
        // After the move and the turn, x runs up the screen and y runs to the right, starting from
        // the middle of the area's left edge. This comes last because the turned coordinates stay
        // in force until `restore`.
        painter.translate(m_area.left(), m_area.center().y());
        painter.rotate(-90);
        // Centred along the chart's height.
        const double length = m_area.height();
        painter.drawText(QRectF(-length / 2, 0, length, m_titleHeight),
                         Qt::AlignHCenter | Qt::AlignTop, m_yTitleShown);
    }
    painter.restore();
}

// Without a device, `drawStaticText` uses the painter's current font and pen, so the caller must
// have set on the painter the same `font` it passes here.
void ChartPainter::drawLabel(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                             const QString& text, const QFont& font) const
{
    if (m_device) {
        painter.drawText(box, int(alignment), text);
        return;
    }
    // The window repaints these on every live frame: laid out once, not on every paint.
    const QStaticText& laidOut = paintedText(text, font);
    // Static text is placed by its top left corner, so the alignment is worked out by hand: text
    // 30 wide, right-aligned in a box ending at 100, starts at 70.
    const QSizeF size = laidOut.size();
    double left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        left = box.center().x() - size.width() / 2;
    const double top =
        alignment & Qt::AlignVCenter ? box.center().y() - size.height() / 2 : box.top();
    painter.drawStaticText(QPointF(left, top), laidOut);
}

void ChartPainter::paintLine(QPainter& painter, std::span<const QPointF> points,
                             const QColor& colour, ChartLineStyle style) const
{
    if (points.empty())
        return;
    // The buffer keeps its capacity when cleared, and the two spare places are for the corners
    // that close a filled shape. Since calls share it, one object cannot paint lines on two
    // threads at once, although the method is const.
    m_pixels.clear();
    m_pixels.reserve(points.size() + 2);
    for (const QPointF& point : points)
        m_pixels.push_back(toPixel(point));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Widened by the line width so that a line running along the plot's edge keeps its full
    // thickness.
    painter.setClipRect(
        m_plot.adjusted(-m_look.lineWidth, -m_look.lineWidth, m_look.lineWidth, m_look.lineWidth));
    if (style == ChartLineStyle::filled && m_pixels.size() > 1) {
        const QPointF first = m_pixels.front();
        const QPointF last = m_pixels.back();
        // Two corners on the plot's bottom, under the last and then the first point, close the
        // shape. They are taken off again after the fill, or the line itself would run along the
        // bottom too.
        m_pixels.emplace_back(last.x(), m_plot.bottom());
        m_pixels.emplace_back(first.x(), m_plot.bottom());
        QColor fill = colour;
        fill.setAlphaF(float(fillOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // The line covers the shade's top edge, so the shade needs no antialiasing, which
        // would cost several times the rest of the chart on a noisy series.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawPolygon(m_pixels.data(), int(m_pixels.size()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        m_pixels.resize(m_pixels.size() - 2);
    }
    const double width = style == ChartLineStyle::dashed ? m_look.fitWidth : m_look.lineWidth;
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dividing by the width cancels it out: at unit 2 and width 4 a dash is 2.5 pen widths, which
    // is 10 device units.
    if (style == ChartLineStyle::dashed)
        // A dash pattern counts in pen widths.
        pen.setDashPattern({dash * m_look.unit / width, gap * m_look.unit / width});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(m_pixels.data(), int(m_pixels.size()));
    painter.restore();
}

void ChartPainter::paintMarkers(QPainter& painter, std::span<const StepMarker> markers,
                                const QColor& colour, const QColor& ring) const
{
    if (markers.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(m_plot.adjusted(-markerRadius * m_look.unit, -markerRadius * m_look.unit,
                                        markerRadius * m_look.unit, markerRadius * m_look.unit));
    const double cap = barCap * m_look.unit;
    QPen bar(ring, 1.2 * m_look.unit);
    bar.setCapStyle(Qt::FlatCap);
    for (const StepMarker& marker : markers) {
        // The negated comparison skips a NaN spread as well as a zero or negative one; such a
        // marker still gets its dot below.
        if (!marker.spread || !(*marker.spread > 0))
            continue;
        // The spread is applied in data units, before mapping: a mean of 50 with a spread of 5
        // gives a bar from 45 to 55 on the y axis.
        const QPointF top = toPixel(marker.mean + QPointF(0, *marker.spread));
        const QPointF bottom = toPixel(marker.mean - QPointF(0, *marker.spread));
        painter.setPen(bar);
        painter.drawLine(top, bottom);
        painter.drawLine(top - QPointF(cap, 0), top + QPointF(cap, 0));
        painter.drawLine(bottom - QPointF(cap, 0), bottom + QPointF(cap, 0));
    }
    // The dots get a second pass so that no bar crosses one, not even the bar of a neighbouring
    // marker. `ring` draws the bars and the outlines; `colour` only fills the dots.
    painter.setPen(QPen(ring, 1.2 * m_look.unit));
    painter.setBrush(colour);
    const double radius = markerRadius * m_look.unit;
    for (const StepMarker& marker : markers)
        painter.drawEllipse(toPixel(marker.mean), radius, radius);
    painter.restore();
}

} // namespace corvane

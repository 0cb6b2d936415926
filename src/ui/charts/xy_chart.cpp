/*
 * Draws prepared series over a grid and answers the pointer with the nearest readings. setChart
 * derives everything from the chart data: the lines, the axis ranges, the fitted line's ends and
 * finally the painter. Painting and the tooltip both map data to pixels through that painter, so
 * it has to be placed again whenever it is rebuilt or the widget changes size.
 */
#include "xy_chart.h"

#include "domain/format_fixed.h"
#include "screen_chart_look.h"
#include "ui/export/chart_bounds.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace corvane {

namespace {

// How far, in pixels along x, the pointer may be from a point and still show its reading.
constexpr double touchReach = 24;
constexpr int chartPadding = 4;

} // namespace

XyChart::XyChart(QWidget* parent) : QWidget(parent)
{
    // Without tracking, move events come only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void XyChart::setChart(const ReportChart& chart)
{
    m_lines.clear();
    std::vector<double> xs, ys;
    for (const XySeries& series : chart.series) {
        // The same points the report draws: finite, sorted when asked, at most ~500 a line.
        XyPoints points = preparedPoints(series.points, chart.sortByX);
        if (points.empty())
            continue;
        // The ranges come from all finite points, not from the prepared ones, so a peak lost in
        // thinning still counts for the axes.
        for (const QPointF& point : series.points) {
            if (std::isfinite(point.x()) && std::isfinite(point.y())) {
                xs.push_back(point.x());
                ys.push_back(point.y());
            }
        }
        m_lines.push_back({series.name, series.color, std::move(points), series.decimals});
    }
    m_xRange = ValueRange::of(xs);
    m_yRange = ValueRange::of(ys, chart.minSpan);
    m_fitLine.reset();
    // A straight line needs only its two ends. With slope 2, intercept 1 and an x range from 0 to
    // 10 they are (0, 1) and (10, 21).
    if (chart.fit && m_xRange) {
        const LinearFit& fit = *chart.fit;
        m_fitLine = std::array<QPointF, 2>{
            QPointF(m_xRange->min, fit.slope * m_xRange->min + fit.intercept),
            QPointF(m_xRange->max, fit.slope * m_xRange->max + fit.intercept)};
    }
    m_xTitle = chart.xAxis;
    m_yTitle = chart.yAxis;
    rebuildPainter();
    update();
}

void XyChart::setEmptyText(const QString& text)
{
    m_emptyText = text;
    update();
}

void XyChart::rebuildPainter()
{
    // Without both ranges there are no axes to build, and a default painter replaces the one of
    // the previous chart.
    if (!m_xRange || !m_yRange) {
        m_painter = ChartPainter();
        return;
    }
    m_painter =
        ChartPainter(ChartAxis::quarters(*m_xRange, axisValueLabel, m_xTitle),
                     ChartAxis::quarters(*m_yRange, axisValueLabel, m_yTitle), screenChartLook());
    // The painter was just replaced and knows nothing of the widget's size until it is placed.
    m_painter.place(QRectF(rect()).adjusted(0, chartPadding, 0, -chartPadding));
}

QPointF XyChart::pixelOf(const QPointF& point) const
{
    return m_painter.toPixel(point);
}

QString XyChart::tooltipAt(const QPointF& position) const
{
    if (m_lines.empty() ||
        !m_painter.plotArea().adjusted(-touchReach, 0, touchReach, 0).contains(position))
        return {};
    QStringList entries;
    for (const Line& line : m_lines) {
        const QPointF* nearest = nullptr;
        // Starts at the reach and shrinks to the best distance so far. Points 30, 10 and 6 pixels
        // away are skipped, taken and taken in turn. With `<=`, a point exactly 24 pixels away
        // still counts and the later of two equally near points wins.
        double distance = touchReach;
        for (const QPointF& point : line.points) {
            // Only the distance along x matters, so lines far above or below the pointer give
            // their readings too.
            const double across = std::fabs(m_painter.toPixel(point).x() - position.x());
            if (across <= distance) {
                distance = across;
                nearest = &point;
            }
        }
        if (nearest)
            entries << line.name + QStringLiteral("  ") + formatFixed(nearest->y(), line.decimals);
    }
    return entries.join(QLatin1Char('\n'));
}

void XyChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_lines.empty()) {
        painter.setFont(ThemeFonts::text(13));
        painter.setPen(ThemeColors::textMuted());
        painter.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         m_emptyText);
        return;
    }
    // The grid goes first and the fitted line last, so the series cover the grid and the fit stays
    // visible on top.
    m_painter.paintGrid(painter);
    for (const Line& line : m_lines) {
        const ChartLineStyle style = ChartLineStyle::solid;
        m_painter.paintLine(painter, line.points, line.color, style);
    }
    if (m_fitLine)
        m_painter.paintLine(painter, *m_fitLine, ThemeColors::textMuted(), ChartLineStyle::dashed);
}

void XyChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // setChart may have run at another size; the axes stay and only their pixel area is renewed.
    m_painter.place(QRectF(rect()).adjusted(0, chartPadding, 0, -chartPadding));
}

void XyChart::mouseMoveEvent(QMouseEvent* event)
{
    const QString text = tooltipAt(event->position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    QWidget::mouseMoveEvent(event);
}

void XyChart::leaveEvent(QEvent* event)
{
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

} // namespace corvane

/*
 * Draws lines over x and y with an optional dashed fit and markers, and shows the readings near
 * the pointer. setChart() converts the report data and builds a new painter, which place() fits to
 * the widget, as it does after a resize. Drawing, pixelOf() and tooltipAt() share that painter, so
 * the pointer is matched against points where they are drawn.
 */
#include "xy_chart.h"

#include "domain/format_fixed.h"
#include "screen_chart_look.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "xy_plot.h"

#include <cmath>
#include <limits>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace corvane {

namespace {

// How far, in pixels along x, the pointer may be from a point and still show its reading.
constexpr double touchReach = 24;
constexpr int chartPadding = 4;

// "250.3 g", or "250.3" for a quantity without a unit.
QString reading(double value, int decimals, const ChartQuantity& quantity)
{
    const QString number = formatFixed(value, decimals);
    return quantity.unit.isEmpty() ? number : number + QLatin1Char(' ') + quantity.unit;
}

} // namespace

XyChart::XyChart(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // no readings.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void XyChart::setChart(const ReportChart& chart)
{
    XyPlot plot = XyPlot::of(chart);
    m_lines.clear();
    for (size_t i = 0; i < chart.series.size(); ++i) {
        // plot.lines is indexed like chart.series, but m_lines can be shorter once empty lines are
        // skipped. Each entry therefore carries its own name, colour and decimals.
        if (plot.lines[i].empty())
            continue;
        const XySeries& series = chart.series[i];
        m_lines.push_back({series.name, series.color, std::move(plot.lines[i]), series.decimals});
    }
    m_fitLine = plot.fit;
    m_markers = std::move(plot.markers);
    m_markerColour = chart.series.empty() ? ThemeColors::textBright() : chart.series.front().color;
    m_x = chart.x;
    m_y = chart.y;
    m_painter = m_lines.empty() && m_markers.empty()
                    ? ChartPainter()
                    : ChartPainter(ChartAxis::of(plot.x, chart.xAxis),
                                   ChartAxis::of(plot.y, chart.yAxis), screenChartLook());
    // The painter has just been replaced, so it needs its rectangle again before anything is drawn
    // or looked up.
    place();
    update();
}

void XyChart::setEmptyText(const QString& text)
{
    m_emptyText = text;
    update();
}

void XyChart::place()
{
    m_painter.place(QRectF(rect()).adjusted(0, chartPadding, 0, -chartPadding));
}

QPointF XyChart::pixelOf(const QPointF& point) const
{
    return m_painter.toPixel(point);
}

QString XyChart::tooltipAt(const QPointF& position) const
{
    // The area is widened sideways only, so a point on the left or right edge can be reached from
    // just outside it.
    if (m_lines.empty() ||
        !m_painter.plotArea().adjusted(-touchReach, 0, touchReach, 0).contains(position))
        return {};
    QStringList entries;
    for (const Line& line : m_lines) {
        // A sweep holds many readings at one throttle: the one nearest the pointer answers.
        const QPointF* nearest = nullptr;
        double distance = std::numeric_limits<double>::infinity();
        for (const QPointF& point : line.points) {
            const QPointF offset = m_painter.toPixel(point) - position;
            // Reach is limited along x alone, then the full distance decides. Points offset by (3,
            // 40) and (10, 5) both qualify, and the second wins at about 11.2 px against 40.1; one
            // at (25, 0) is skipped.
            if (std::fabs(offset.x()) > touchReach)
                continue;
            const double away = std::hypot(offset.x(), offset.y());
            if (away < distance) {
                distance = away;
                nearest = &point;
            }
        }
        // A line with no point in reach adds no entry; if that goes for all lines the text is
        // empty and mouseMoveEvent() hides the tooltip.
        if (nearest)
            entries << line.name + QStringLiteral("  ") +
                           reading(nearest->y(), line.decimals, m_y) + QStringLiteral(" · ") +
                           reading(nearest->x(), m_x.decimals, m_x);
    }
    return entries.join(QLatin1Char('\n'));
}

void XyChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_lines.empty() && m_markers.empty()) {
        painter.setFont(ThemeFonts::text(13));
        painter.setPen(ThemeColors::textMuted());
        painter.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         m_emptyText);
        return;
    }
    // Later calls paint over earlier ones: the grid lies beneath the lines and the markers end up
    // on top.
    m_painter.paintGrid(painter);
    for (const Line& line : m_lines)
        m_painter.paintLine(painter, line.points, line.color, ChartLineStyle::solid);
    if (m_fitLine)
        m_painter.paintLine(painter, *m_fitLine, ThemeColors::textMuted(), ChartLineStyle::dashed);
    m_painter.paintMarkers(painter, m_markers, m_markerColour, ThemeColors::textBright());
}

void XyChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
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

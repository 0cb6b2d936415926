#pragma once

#include "chart_axis.h"
#include "report_charts.h"

#include <span>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPaintDevice;

namespace corvane {

// The colours, fonts and widths a chart is drawn with; the caller takes them from the
// window's theme or the report's palette.
struct ChartLook {
    QColor grid;
    QColor labels;
    QColor titles;
    QFont labelFont;
    QFont titleFont;
    double gridWidth = 1;
    // The window keeps its lines at one pixel: the raster engine draws those on its fast
    // path, while a wider antialiased line of a noisy hour costs ten to thirty times as much.
    double lineWidth = 1;
    double fitWidth = 1;
    // Left and bottom axis lines; none when the width is 0.
    QColor axis;
    double axisWidth = 0;
    // Device units per unit of the gaps and dashes below: a page drawn in points on a
    // fine-grained device keeps the same proportions as the window.
    double unit = 1;
};

enum class ChartLineStyle { solid, dashed, filled };

// Draws an x-y plot with QPainter on any device, the window's charts and the report's alike: a
// grid line at every tick of both axes, tick labels on the left and bottom only, the axis
// titles, and straight-segment lines without dots. Place it once per size or axis change; painting
// then allocates nothing.
class ChartPainter {
public:
    static constexpr double dash = 5;
    static constexpr double gap = 4;
    static constexpr double fillOpacity = 0.10;

    ChartPainter() = default;
    ChartPainter(ChartAxis x, ChartAxis y, ChartLook look);

    // Lays the plot out in `area`: the value labels and rotated value title at the left, the
    // time or x labels and the x title under the plot. Text is measured for `device` (the
    // screen when none), where it will be drawn.
    void place(const QRectF& area, const QPaintDevice* device = nullptr);

    const ChartAxis& xAxis() const { return m_x; }
    const ChartAxis& yAxis() const { return m_y; }
    const QRectF& plotArea() const { return m_plot; }
    QPointF toPixel(const QPointF& point) const;
    // The x value under a pixel column.
    double xAt(double pixel) const;

    void paintGrid(QPainter& painter) const;
    // `points` in data units. A filled line shades the area down to the bottom of the plot
    // in its colour at 10 %.
    void paintLine(QPainter& painter, std::span<const QPointF> points, const QColor& colour,
                   ChartLineStyle style) const;

    // Each marker as a dot ringed in `ring` on a ±1 std bar in `colour`, clipped to the plot.
    void paintMarkers(QPainter& painter, std::span<const StepMarker> markers, const QColor& colour,
                      const QColor& ring) const;

private:
    QFontMetricsF metricsOf(const QFont& font) const;
    void drawLabel(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                   const QString& text, const QFont& font) const;

    ChartAxis m_x;
    ChartAxis m_y;
    ChartLook m_look;
    QRectF m_area;
    const QPaintDevice* m_device = nullptr; // text is measured for it; the screen when null
    QRectF m_plot;
    double m_yLabelWidth = 0;
    double m_labelHeight = 0;
    double m_titleHeight = 0;
    double m_labelGap = 0;
    QString m_yTitleShown;
    double m_titleGap = 0;
    mutable std::vector<QPointF> m_pixels; // reused from paint to paint
};

} // namespace corvane

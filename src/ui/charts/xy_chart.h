#pragma once

#include "chart_painter.h"
#include "report_charts.h"

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

namespace corvane {

// An x-y chart of a report or comparison chart: the series that have points as lines drawn
// through every point, so no spike or step edge is lost; the fitted line dashed across the
// points' x range; round axes (AxisScale, as in the PDF); and at the pointer the nearest
// recorded reading of each line, with its unit and its x value. With nothing to draw it says
// so in place of the chart.
//
// Every point is drawn rather than a reduction per pixel column: the window's lines are
// antialiased, and a reduced line blends its pixels fewer times than the whole one, so its
// picture is not the same. A whole hour of samples costs a few milliseconds a paint.
class XyChart : public QWidget {
    Q_OBJECT

public:
    // One drawn series: all its finite points, as drawn (sorted when the chart asks for it).
    struct Line {
        QString name;
        QColor color;
        XyPoints points;
        int decimals = 0;
    };

    explicit XyChart(QWidget* parent = nullptr);

    void setChart(const ReportChart& chart);
    void setEmptyText(const QString& text);

    bool isEmpty() const { return m_lines.empty() && m_markers.empty(); }
    QString emptyText() const { return m_emptyText; }
    const std::vector<Line>& lines() const { return m_lines; }
    // The axes as drawn; meaningless while the chart is empty.
    const ChartAxis& xAxis() const { return m_painter.xAxis(); }
    const ChartAxis& yAxis() const { return m_painter.yAxis(); }
    // The settled steps drawn over the lines, in the first line's colour.
    const std::vector<StepMarker>& markers() const { return m_markers; }
    // The fitted line's two ends, when the chart has a fit and something to draw.
    const std::optional<std::array<QPointF, 2>>& fitLine() const { return m_fitLine; }
    // The tooltip for the pointer at `position`: for each series with a point within reach
    // across, its recorded point nearest to the pointer, "Thrust  250.3 g · 45.0 %"; empty
    // for none.
    QString tooltipAt(const QPointF& position) const;
    // Where a data point is drawn, in the widget's pixels.
    QPointF pixelOf(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();

    std::vector<Line> m_lines;
    std::optional<std::array<QPointF, 2>> m_fitLine;
    std::vector<StepMarker> m_markers;
    QColor m_markerColour;
    ChartQuantity m_x;
    ChartQuantity m_y;
    QString m_emptyText;
    ChartPainter m_painter;
};

} // namespace corvane

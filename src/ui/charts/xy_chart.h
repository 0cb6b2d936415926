#pragma once

#include "chart_painter.h"
#include "domain/linear_fit.h"
#include "domain/value_range.h"
#include "report_charts.h"

#include <optional>
#include <vector>

#include <QWidget>

namespace corvane {

// An x-y chart of a report or comparison chart: the series that have points as lines, the
// fitted line dashed across the x range, and the readings at the pointer as a tooltip. With
// nothing to draw it says so in place of the chart.
class XyChart : public QWidget {
    Q_OBJECT

public:
    // One drawn series: its points as drawn (sorted when the chart asks for it).
    struct Line {
        QString name;
        QColor color;
        XyPoints points;
        int decimals = 0;
    };

    explicit XyChart(QWidget* parent = nullptr);

    void setChart(const ReportChart& chart);
    void setEmptyText(const QString& text);

    bool isEmpty() const { return m_lines.empty(); }
    QString emptyText() const { return m_emptyText; }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::optional<ValueRange>& xRange() const { return m_xRange; }
    const std::optional<ValueRange>& yRange() const { return m_yRange; }
    // The fitted line's two ends, when the chart has a fit and something to draw.
    const std::optional<std::array<QPointF, 2>>& fitLine() const { return m_fitLine; }
    // The tooltip for the pointer at `position`: a line per series near it, empty for none.
    QString tooltipAt(const QPointF& position) const;
    // Where a data point is drawn, in the widget's pixels.
    QPointF pixelOf(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void rebuildPainter();

    std::vector<Line> m_lines;
    std::optional<ValueRange> m_xRange;
    std::optional<ValueRange> m_yRange;
    std::optional<std::array<QPointF, 2>> m_fitLine;
    QString m_xTitle;
    QString m_yTitle;
    QString m_emptyText;
    ChartPainter m_painter;
};

} // namespace corvane

#pragma once

#include "chart_painter.h"
#include "plotted_series.h"

#include <vector>

#include <QWidget>

namespace corvane {

class S;

// The selected series of one run against time. One series keeps its own values on the
// value axis with the area under it shaded; several are each stretched across their own
// range onto a 0–100 % axis. The tooltip gives every line's reading as recorded.
class RunChart : public QWidget {
    Q_OBJECT

public:
    explicit RunChart(QWidget* parent = nullptr);

    // The first of 1, 2, 5, 10, 15, 30, 60, 120, 300 and 600 s that is at least a quarter of
    // `duration`; 600 s for anything longer.
    static double timeGridInterval(double duration);

    // `duration`: the run's last timestamp, where the time axis ends.
    void setPlot(std::vector<PlottedSeries> series, double duration, const S& s);

    const std::vector<PlottedSeries>& series() const { return m_series; }
    // Each series' points as drawn: its values with one series, its 0–100 shares with more.
    const std::vector<std::vector<QPointF>>& drawn() const { return m_drawn; }
    const ChartPainter& painter() const { return m_painter; }
    // The readings at the pointer at `position`, a line per series near it; empty for none.
    QString tooltipAt(const QPointF& position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();

    std::vector<PlottedSeries> m_series;
    std::vector<std::vector<QPointF>> m_drawn;
    std::vector<QString> m_labels;
    std::vector<QString> m_units;
    ChartPainter m_painter;
};

} // namespace corvane

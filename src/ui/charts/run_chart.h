#pragma once

#include "chart_painter.h"
#include "domain/display_units.h"
#include "platform/clock.h"
#include "plotted_series.h"

#include <optional>
#include <vector>

#include <QWidget>

namespace corvane {

class S;

// The selected series of one run against time. One series keeps its own values on the
// value axis with the area under it shaded; several are each stretched across their own
// range onto a 0–100 % axis. The tooltip gives every line's reading as recorded.
//
// A new plot can glide in over 150 ms: the axes move linearly from what was shown to the new
// ends, and lines with the same points (another smoothing, say) move to their new values.
class RunChart : public QWidget {
    Q_OBJECT

public:
    static constexpr qint64 animationMs = 150;

    explicit RunChart(Clock& clock, QWidget* parent = nullptr);

    // The first of 1, 2, 5, 10, 15, 30, 60, 120, 300 and 600 s that is at least a quarter of
    // `duration`; 600 s for anything longer.
    static double timeGridInterval(double duration);

    // `duration`: the run's last timestamp, where the time axis ends. `animate`: glide from
    // what is shown now, when it shows the same kind of axis; otherwise the plot is drawn as
    // given at once. The points stay in their stored units; the axis and the readings
    // read in `units`.
    void setPlot(std::vector<PlottedSeries> series, double duration, const S& s,
                 const DisplayUnits& units, bool animate = false);

    const std::vector<PlottedSeries>& series() const { return m_series; }
    // Each series' points as they end up drawn: its values with one series, its 0–100 shares
    // with more.
    const std::vector<std::vector<QPointF>>& drawn() const { return m_target.lines; }
    // Laid out for what is on the screen now, part-way through a glide.
    const ChartPainter& painter() const { return m_painter; }
    bool animating() const { return m_frames.isActive(); }
    // The readings at the pointer at `position`, a line per series near it; empty for none.
    QString tooltipAt(const QPointF& position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What one frame draws, in data units.
    struct Frame {
        double duration = 1;
        std::optional<ValueRange> values; // one series: its axis; several: the 0–100 % axis
        std::vector<std::vector<QPointF>> lines;
    };

    bool glidesFrom(const Frame& shown) const;
    void showFrame(double progress);
    void place();

    Clock& m_clock;
    const S* m_s = nullptr;
    DisplayUnits m_displayUnits;
    std::vector<PlottedSeries> m_series;
    std::vector<QString> m_labels;
    std::vector<QString> m_units;
    QString m_valueTitle;
    Frame m_from;
    Frame m_target;
    Frame m_shown;
    qint64 m_animationStart = 0;
    Timer m_frames;
    ChartPainter m_painter;
};

} // namespace corvane

/*
 * Draws the live chart of a run and shows the readings under the pointer. setPlot builds a target
 * frame and either shows it at once or lets a timer move the shown frame towards it; showFrame
 * rebuilds the painter for each step, and paintEvent draws the result. One series gets an axis in
 * its own unit, while several are each scaled to their own range on a shared axis of percentages.
 * setPlot must come first, as the texts it passes are needed to build any frame.
 */
#include "run_chart.h"

#include "l10n/chart_texts.h"
#include "l10n/chart_view_texts.h"
#include "l10n/run_texts.h"
#include "screen_chart_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace corvane {

namespace {

// In pixels: how far the pointer may be sideways from a point, or outside the plot area, and still
// get a tooltip.
constexpr double touchReach = 24;
constexpr int chartPadding = 4;

QColor colourOf(MetricSeries series)
{
    return QColor::fromRgb(attributesOf(series).color);
}

ChartAxis timeAxis(double duration, const S& s)
{
    ChartAxis axis;
    axis.first = 0;
    axis.last = duration;
    axis.title = chartText(s, ChartText::timeAxis);
    // A duration of 90 gives an interval of 30, with lines at 0, 30, 60 and 90.
    const double interval = RunChart::timeGridInterval(duration);
    // The small allowance keeps a line that lands on the end despite rounding.
    for (double tick = 0; tick <= duration + interval * 1e-9; tick += interval) {
        axis.ticks.push_back(tick);
        axis.labels.push_back(secondsLabel(s, qint64(std::llround(tick))));
    }
    return axis;
}

// Runs from 0 to 100 to match the shares that PlottedSeries::plot returns.
ChartAxis shareAxis(const S& s)
{
    ChartAxis axis;
    axis.first = 0;
    axis.last = 100;
    axis.title = chartViewText(s, ChartViewText::eachLineOwnRange);
    for (int share = 0; share <= 100; share += 25) {
        axis.ticks.push_back(share);
        axis.labels.push_back(QString::number(share) + QLatin1Char('%'));
    }
    return axis;
}

} // namespace

RunChart::RunChart(Clock& clock, QWidget* parent) : QWidget(parent), m_clock(clock)
{
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(140);
}

double RunChart::timeGridInterval(double duration)
{
    static constexpr std::array<double, 10> steps{1, 2, 5, 10, 15, 30, 60, 120, 300, 600};
    for (const double step : steps) {
        // The first step that cuts the duration into at most four parts: 100 seconds need 25 or
        // more, so 30. Past 2400 seconds the step stays at 600 and the lines grow in number.
        if (step >= duration / 4)
            return step;
    }
    return steps.back();
}

void RunChart::setPlot(std::vector<PlottedSeries> series, double duration, const S& s,
                       const DisplayUnits& units, bool animate)
{
    // Read before the members are replaced, to tell below whether the axis has changed.
    const QString previousTitle = m_valueTitle;
    const size_t previousCount = m_series.size();
    // Only the address is kept, and later frames read through it, so `s` must outlive its use by
    // this chart.
    m_s = &s;
    m_displayUnits = units;
    m_series = std::move(series);
    m_labels.clear();
    m_units.clear();
    for (const PlottedSeries& plotted : m_series) {
        m_labels.push_back(seriesLabel(s, plotted.series()));
        m_units.push_back(seriesUnit(s, units, plotted.series()));
    }
    Frame target;
    // The time axis needs a length above zero, also before the first samples.
    target.duration = duration > 0 ? duration : 1;
    if (m_series.size() == 1) {
        const PlottedSeries& only = m_series.front();
        m_valueTitle = m_labels.front() + QStringLiteral(" (") + m_units.front() + QLatin1Char(')');
        target.values = only.range();
        target.lines.push_back(only.points());
    } else {
        m_valueTitle = chartViewText(s, ChartViewText::eachLineOwnRange);
        for (const PlottedSeries& plotted : m_series)
            target.lines.push_back(plotted.plot(plotted.range()));
    }
    m_target = std::move(target);

    // Only a plot of the same readings glides; another axis, or nothing shown before, would
    // morph one meaning into another.
    const bool sameAxis = previousCount == m_series.size() && previousTitle == m_valueTitle;
    if (animate && !m_series.empty() && sameAxis && glidesFrom(m_shown)) {
        // Starts from what is on screen, so a new plot during a glide carries on without a jump. A
        // timer already running is kept and simply reads the new start time.
        m_from = m_shown;
        m_animationStart = m_clock.monotonicMs();
        if (!m_frames.isActive())
            m_frames = m_clock.periodic(16, [this] {
                showFrame(double(m_clock.monotonicMs() - m_animationStart) / animationMs);
            });
        showFrame(0);
        return;
    }
    m_frames.cancel();
    showFrame(1);
}

// True when some part of the frame would move; an unchanged plot needs no timer.
bool RunChart::glidesFrom(const Frame& shown) const
{
    return shown.duration != m_target.duration || shown.values != m_target.values ||
           shown.lines != m_target.lines;
}

// Shows the frame at `progress` between m_from and m_target, 0 to 1. At the end it copies the
// target exactly and stops the timer. Halfway, a duration going from 60 to 62 is shown as 61.
void RunChart::showFrame(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress >= 1) {
        m_frames.cancel();
        m_shown = m_target;
    } else {
        const auto lerp = [progress](double from, double to) {
            return from + (to - from) * progress;
        };
        m_shown.duration = lerp(m_from.duration, m_target.duration);
        if (m_from.values && m_target.values)
            m_shown.values = ValueRange{lerp(m_from.values->min, m_target.values->min),
                                        lerp(m_from.values->max, m_target.values->max)};
        else
            m_shown.values = m_target.values;
        // Lines of another length have no point-to-point pairing: they are drawn as they end.
        m_shown.lines = m_target.lines;
        if (m_from.lines.size() == m_target.lines.size()) {
            for (size_t i = 0; i < m_shown.lines.size(); ++i) {
                const std::vector<QPointF>& from = m_from.lines[i];
                std::vector<QPointF>& line = m_shown.lines[i];
                if (from.size() != line.size())
                    continue;
                for (size_t j = 0; j < line.size(); ++j)
                    line[j] =
                        QPointF(lerp(from[j].x(), line[j].x()), lerp(from[j].y(), line[j].y()));
            }
        }
    }

    ChartAxis values;
    if (m_series.size() == 1) {
        const MetricSeries metric = m_series.front().series();
        // A single series has had its range set as the target's values, so the shown frame holds
        // one too.
        values = ChartAxis::quarters(
            *m_shown.values,
            [metric, units = m_displayUnits](double value) { return format(metric, value, units); },
            m_valueTitle);
    } else {
        values = shareAxis(*m_s);
    }
    m_painter =
        ChartPainter(timeAxis(m_shown.duration, *m_s), std::move(values), screenChartLook());
    // The painter is new in each frame and has to be given its area again before it draws or
    // converts positions.
    place();
    update();
}

void RunChart::place()
{
    m_painter.place(QRectF(rect()).adjusted(0, chartPadding, 0, -chartPadding));
}

QString RunChart::tooltipAt(const QPointF& position) const
{
    if (m_series.empty() ||
        !m_painter.plotArea().adjusted(-touchReach, 0, touchReach, 0).contains(position))
        return {};
    const double time = m_painter.xAt(position.x());
    QStringList entries;
    for (size_t i = 0; i < m_series.size(); ++i) {
        // The recorded points are used, not the gliding or percentage ones, so the tooltip gives
        // readings in their unit.
        const std::vector<QPointF>& points = m_series[i].points();
        // Points run in time order: the nearest is at or just before the first later one.
        auto later = std::lower_bound(points.begin(), points.end(), time,
                                      [](const QPointF& point, double t) { return point.x() < t; });
        const QPointF* nearest = nullptr;
        if (later != points.end())
            nearest = &*later;
        if (later != points.begin()) {
            const QPointF& before = *std::prev(later);
            // When both neighbours are equally near, the later one stays.
            if (!nearest || time - before.x() < nearest->x() - time)
                nearest = &before;
        }
        if (!nearest)
            continue;
        // Measured in pixels, so the reach is the same for a short run and a long one.
        const double across = std::fabs(m_painter.toPixel({nearest->x(), 0}).x() - position.x());
        if (across > touchReach)
            continue;
        entries << m_labels[i] + QStringLiteral("  ") +
                       format(m_series[i].series(), nearest->y(), m_displayUnits) +
                       QLatin1Char(' ') + m_units[i];
    }
    return entries.join(QLatin1Char('\n'));
}

void RunChart::paintEvent(QPaintEvent*)
{
    if (m_series.empty())
        return;
    QPainter painter(this);
    m_painter.paintGrid(painter);
    const ChartLineStyle style =
        m_series.size() == 1 ? ChartLineStyle::filled : ChartLineStyle::solid;
    // m_shown.lines has one line per series in the same order, as setPlot builds it and showFrame
    // keeps it.
    for (size_t i = 0; i < m_series.size(); ++i)
        m_painter.paintLine(painter, m_shown.lines[i], colourOf(m_series[i].series()), style);
}

void RunChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void RunChart::mouseMoveEvent(QMouseEvent* event)
{
    const QString text = tooltipAt(event->position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    QWidget::mouseMoveEvent(event);
}

void RunChart::leaveEvent(QEvent* event)
{
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

} // namespace corvane

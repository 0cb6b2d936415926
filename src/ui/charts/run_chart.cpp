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
    const double interval = RunChart::timeGridInterval(duration);
    // The small allowance keeps a line that lands on the end despite rounding.
    for (double tick = 0; tick <= duration + interval * 1e-9; tick += interval) {
        axis.ticks.push_back(tick);
        axis.labels.push_back(secondsLabel(s, qint64(std::llround(tick))));
    }
    return axis;
}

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

RunChart::RunChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(140);
}

double RunChart::timeGridInterval(double duration)
{
    static constexpr std::array<double, 10> steps{1, 2, 5, 10, 15, 30, 60, 120, 300, 600};
    for (const double step : steps) {
        if (step >= duration / 4)
            return step;
    }
    return steps.back();
}

void RunChart::setPlot(std::vector<PlottedSeries> series, double duration, const S& s)
{
    m_series = std::move(series);
    m_drawn.clear();
    m_labels.clear();
    m_units.clear();
    for (const PlottedSeries& plotted : m_series) {
        m_labels.push_back(seriesLabel(s, plotted.series()));
        m_units.push_back(seriesUnit(s, plotted.series()));
    }
    ChartAxis values;
    if (m_series.size() == 1) {
        const PlottedSeries& only = m_series.front();
        const MetricSeries metric = only.series();
        values = ChartAxis::quarters(
            only.range(), [metric](double value) { return format(metric, value); },
            m_labels.front() + QStringLiteral(" (") + m_units.front() + QLatin1Char(')'));
        m_drawn.push_back(only.points());
    } else {
        values = shareAxis(s);
        for (const PlottedSeries& plotted : m_series)
            m_drawn.push_back(plotted.plot(plotted.range()));
    }
    m_painter = ChartPainter(timeAxis(duration > 0 ? duration : 1, s), std::move(values),
                             screenChartLook());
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
        const std::vector<QPointF>& points = m_series[i].points();
        // Points run in time order: the nearest is at or just before the first later one.
        auto later = std::lower_bound(points.begin(), points.end(), time,
                                      [](const QPointF& point, double t) { return point.x() < t; });
        const QPointF* nearest = nullptr;
        if (later != points.end())
            nearest = &*later;
        if (later != points.begin()) {
            const QPointF& before = *std::prev(later);
            if (!nearest || time - before.x() < nearest->x() - time)
                nearest = &before;
        }
        if (!nearest)
            continue;
        const double across = std::fabs(m_painter.toPixel({nearest->x(), 0}).x() - position.x());
        if (across > touchReach)
            continue;
        entries << m_labels[i] + QStringLiteral("  ") + format(m_series[i].series(), nearest->y()) +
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
    for (size_t i = 0; i < m_series.size(); ++i)
        m_painter.paintLine(painter, m_drawn[i], colourOf(m_series[i].series()), style);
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

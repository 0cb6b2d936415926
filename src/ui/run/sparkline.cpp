/*
 * Turns a list of optional values into polylines and paints them with a fading fill. setData()
 * stores the values and asks for a repaint; paintEvent() has runsOf() scale them to the widget's
 * current size, so a resize needs no new data. When runsOf() finds nothing to draw, a flat line
 * stands in.
 */
#include "sparkline.h"

#include "domain/value_range.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

// Counted in entries, missing ones included.
constexpr qsizetype fewestValues = 4;
constexpr double inset = 2;

} // namespace

Sparkline::Sparkline(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Sparkline::setData(std::vector<std::optional<double>> values, const QColor& colour,
                        double minSpan)
{
    // An unchanged set of values costs only this comparison, not a repaint.
    if (values == m_values && colour == m_colour && minSpan == m_minSpan)
        return;
    m_values = std::move(values);
    m_colour = colour;
    m_minSpan = minSpan;
    update();
}

std::vector<QPolygonF> Sparkline::runsOf(const std::vector<std::optional<double>>& values,
                                         double minSpan, const QSizeF& size)
{
    std::vector<double> present;
    for (const auto& value : values) {
        if (value)
            present.push_back(*value);
    }
    const auto range = ValueRange::of(present, minSpan);
    const auto n = qsizetype(values.size());
    if (!range || n < fewestValues)
        return {};
    // Missing entries keep their place: five entries across 80 px stand 20 px apart, whichever of
    // them are absent. The check above also keeps n - 1 above zero.
    const double step = size.width() / double(n - 1);
    auto yOf = [&](double value) {
        // With no spread there is nothing to divide by, so the line runs at mid-height.
        const double f =
            range->max == range->min
                ? 0.5
                : std::clamp((value - range->min) / (range->max - range->min), 0.0, 1.0);
        // Larger values sit higher, as y grows downwards. In a height of 24 the top of the range
        // is at y = 2 and the bottom at 22, leaving room for the pen.
        return (1.0 - f) * (size.height() - 2 * inset) + inset;
    };
    std::vector<QPolygonF> runs;
    QPolygonF run;
    // A lone value between gaps makes no line and is dropped: 1, 2, gap, 4, gap gives one run of
    // two points.
    auto close = [&] {
        if (run.size() >= 2)
            runs.push_back(run);
        run.clear();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const auto& value = values[size_t(i)];
        if (!value) {
            close();
            continue;
        }
        run.append(QPointF(step * double(i), yOf(*value)));
    }
    // A run that reaches the newest value has no gap after it to end it.
    close();
    return runs;
}

void Sparkline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF area = size();
    const auto runs = runsOf(m_values, m_minSpan, area);
    if (runs.empty()) {
        painter.setPen(QPen(ThemeColors::textDimmed(), 1));
        const double y = area.height() - inset;
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
        return;
    }
    QLinearGradient gradient(0, 0, 0, area.height());
    gradient.setColorAt(0, ThemeColors::withAlpha(m_colour, 0.30));
    gradient.setColorAt(1, ThemeColors::withAlpha(m_colour, 0.02));
    for (const QPolygonF& run : runs) {
        // Each run is closed down to the bottom edge by itself, so the fill leaves the gaps open
        // too.
        QPainterPath under;
        under.moveTo(run.first().x(), area.height());
        for (const QPointF& point : run)
            under.lineTo(point);
        under.lineTo(run.last().x(), area.height());
        under.closeSubpath();
        // The line covers the shade's top edge: the faint shade needs no antialiasing, which
        // costs most of a tile's repaint.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(under, gradient);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(m_colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(run);
    }
}

} // namespace corvane

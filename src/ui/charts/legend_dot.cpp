/*
 * Draws one legend entry from left to right as a bar, a label and an optional value, and reports
 * the space they need. sizeHint() and paintEvent() add up the same fonts and gaps, so a change to
 * one belongs in the other too. The setters store the new text and schedule a repaint, which reads
 * the stored members.
 */
#include "legend_dot.h"

#include "chart_painter.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

namespace {

constexpr int valueGap = 6;
constexpr double barHeight = 3;

QFont labelFont()
{
    return ThemeFonts::text(12);
}

QFont valueFont()
{
    return ThemeFonts::text(12, QFont::DemiBold);
}

} // namespace

LegendDot::LegendDot(const QColor& color, const QString& label, bool dashed, QWidget* parent)
    : QWidget(parent), m_color(color), m_label(label), m_dashed(dashed)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LegendDot::setLabel(const QString& label)
{
    m_label = label;
    updateGeometry();
    update();
}

bool LegendDot::setValue(const QString& value, const QColor& colour)
{
    if (value == m_value && colour == m_valueColour)
        return false;
    // Compares the number of characters, not pixels, and counts a shorter text as well: "9.8" to
    // "9.9" keeps the layout, "9.9" to "10.1" goes from 3 to 4 characters and asks for a new one.
    const bool wider = value.size() != m_value.size();
    m_value = value;
    m_valueColour = colour;
    if (wider)
        updateGeometry();
    update();
    return wider;
}

QSize LegendDot::sizeHint() const
{
    const QFontMetrics labels(labelFont());
    int width = barWidth + barGap + labels.horizontalAdvance(m_label);
    if (!m_value.isEmpty())
        width += valueGap + QFontMetrics(valueFont()).horizontalAdvance(m_value);
    return {width + 1, labels.height() + 2};
}

void LegendDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double middle = height() / 2.0;
    QPen bar(m_color, barHeight);
    // Flat caps end the bar exactly at barWidth; Qt's default square caps would reach past it and
    // eat into the dash gaps.
    bar.setCapStyle(Qt::FlatCap);
    // Qt measures dash patterns in pen widths, so the lengths are divided by the bar's thickness.
    if (m_dashed)
        bar.setDashPattern({ChartPainter::dash / barHeight, ChartPainter::gap / barHeight});
    painter.setPen(bar);
    painter.drawLine(QPointF(0, middle), QPointF(barWidth, middle));

    painter.setFont(labelFont());
    painter.setPen(ThemeColors::textMuted());
    const QFontMetrics labels(labelFont());
    const int labelLeft = barWidth + barGap;
    painter.drawText(QRect(labelLeft, 0, width() - labelLeft, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (!m_value.isEmpty()) {
        const int valueLeft = labelLeft + labels.horizontalAdvance(m_label) + valueGap;
        painter.setFont(valueFont());
        painter.setPen(m_valueColour);
        painter.drawText(QRect(valueLeft, 0, width() - valueLeft, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_value);
    }
}

} // namespace corvane

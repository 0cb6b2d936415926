/*
 * Paints a received signal strength as a row of bars, all of them unlit when the strength is
 * unknown. setDbm stores a changed value and schedules a repaint; paintEvent then derives both the
 * number of lit bars and their shared colour from that stored value.
 */
#include "signal_bars.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace corvane {

namespace {

int barHeight(int index)
{
    return 6 + 3 * index;
}

} // namespace

SignalBars::SignalBars(std::optional<int> dbm, QWidget* parent) : QWidget(parent), m_dbm(dbm)
{
    // Four bars of 3 px and three gaps of 2 px give 18 px across; the last bar gives 15 px in
    // height.
    setFixedSize(sizeHint());
}

void SignalBars::setDbm(std::optional<int> dbm)
{
    if (dbm == m_dbm)
        return;
    m_dbm = dbm;
    update();
}

int SignalBars::litBars(std::optional<int> dbm)
{
    if (!dbm)
        return 0;
    if (*dbm >= -50)
        return 4;
    if (*dbm >= -60)
        return 3;
    if (*dbm >= -70)
        return 2;
    if (*dbm >= -80)
        return 1;
    return 0;
}

QColor SignalBars::litColour(std::optional<int> dbm)
{
    if (dbm && *dbm >= -60)
        return ThemeColors::success();
    if (dbm && *dbm >= -70)
        return ThemeColors::warning();
    // An unknown strength ends here too, but litBars gives 0 for it, so no bar takes this colour.
    return ThemeColors::danger();
}

QSize SignalBars::sizeHint() const
{
    return {barCount * barWidth + (barCount - 1) * barGap, barHeight(barCount - 1)};
}

void SignalBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int lit = litBars(m_dbm);
    const QColor on = litColour(m_dbm);
    for (int i = 0; i < barCount; ++i) {
        const int h = barHeight(i);
        const QRectF bar(i * (barWidth + barGap), height() - h, barWidth, h);
        painter.setBrush(i < lit ? on : ThemeColors::border());
        painter.drawRoundedRect(bar, 1, 1);
    }
}

} // namespace corvane

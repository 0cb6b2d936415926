#include "pick_mark.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>

namespace corvane {

PickMark::PickMark(QWidget* parent) : QWidget(parent)
{
    setFixedSize(diameter, diameter);
}

void PickMark::setPosition(std::optional<int> position)
{
    if (position == m_position)
        return;
    m_position = position;
    update();
}

QString PickMark::text() const
{
    if (!m_position)
        return {};
    return QString(QLatin1Char(char('A' + *m_position)));
}

void PickMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (!m_position) {
        painter.setPen(QPen(ThemeColors::textDimmed(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColors::accent());
    painter.drawEllipse(circle);
    painter.setPen(ThemeColors::page());
    painter.setFont(ThemeFonts::text(12, QFont::Bold));
    painter.drawText(circle, Qt::AlignCenter, text());
}

} // namespace corvane

/*
 * Paints a filled circle in one stored colour, antialiased and without an outline; setting a
 * different colour schedules a repaint, while setting the same one again does nothing.
 */
#include "status_dot.h"

#include <QPainter>

namespace corvane {

StatusDot::StatusDot(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(diameter, diameter);
}

void StatusDot::setColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void StatusDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(QRectF(rect()));
}

} // namespace corvane

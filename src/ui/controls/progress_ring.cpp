/*
 * Paints a full ring in the border colour with a coloured arc turning over it. A looping animation
 * stores the arc's angle and requests a repaint for each value; showing the widget starts it and
 * hiding stops it.
 */
#include "progress_ring.h"

#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QPainter>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr int turnMs = 900;
constexpr double arcDegrees = 100;

} // namespace

ProgressRing::ProgressRing(int diameter, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_colour(colour), m_turn(new QVariantAnimation(this))
{
    setFixedSize(diameter, diameter);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(turnMs);
    // Loops until stopped; 360 and 0 degrees look the same, so the seam does not show.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update();
    });
}

bool ProgressRing::isTurning() const
{
    return m_turn->state() == QAbstractAnimation::Running;
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A diameter of 16 gives a 2 px pen; at 8 the result of 1 is raised to 1.5.
    const double pen = std::max(1.5, m_diameter / 8.0);
    // A stroke straddles its path, so half the pen is taken off each side to keep it inside the
    // widget.
    const QRectF ring = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.setPen(QPen(ThemeColors::border(), pen));
    painter.drawEllipse(ring);
    // At angle 0 the arc starts at 90 * 16 = 1440, the top, and its span of -1600 covers 100
    // degrees clockwise.
    painter.setPen(QPen(m_colour, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise; the arc turns clockwise.
    painter.drawArc(ring, int((90 - m_angle) * 16), int(-arcDegrees * 16));
}

void ProgressRing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_turn->start();
}

void ProgressRing::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_turn->stop();
}

} // namespace corvane

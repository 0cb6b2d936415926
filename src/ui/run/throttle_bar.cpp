/*
 * Turns mouse, keys and wheel into signals and paints the look it was last given. No input handler
 * changes the fill or the value: the owner answers a signal with setLook(), and only then does the
 * bar move. A left press sets m_pressX, moves may turn it into a drag, and the release ends it as
 * either a tap or a drag. track() is the shared measure for painting and for fractionAt(), so a
 * click lands where the fill is drawn.
 */
#include "throttle_bar.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace corvane {

namespace {

// A press that moves less than this is a tap, not a drag.
constexpr double dragThreshold = 4;
constexpr int wheelNotch = 120;

} // namespace

ThrottleBar::ThrottleBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(fixedHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThrottleBar::setLook(const QString& title, const QString& value, double fillFraction,
                          const QList<double>& tickFractions, const QColor& fill)
{
    m_title = title;
    m_value = value;
    // Clamped here because paintEvent() multiplies the track's width by it.
    m_fraction = std::clamp(fillFraction, 0.0, 1.0);
    m_ticks = tickFractions;
    m_fill = fill;
    update();
}

void ThrottleBar::setCaption(const QString& caption, bool locked)
{
    m_caption = caption;
    m_locked = locked;
    update();
}

QRectF ThrottleBar::track() const
{
    return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

double ThrottleBar::fractionAt(double x) const
{
    const QRectF box = track();
    // On a bar 201 wide the track runs from 0.5 to 200.5, so x 100.5 gives 0.5. Positions outside
    // give 0 or 1, and a track without width gives 0 rather than a division by zero.
    return box.width() <= 0 ? 0.0 : std::clamp((x - box.left()) / box.width(), 0.0, 1.0);
}

void ThrottleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QWidget::mousePressEvent(event);
    // Nothing is emitted yet: whether this is a tap or a drag shows only with the next move or the
    // release.
    m_pressX = event->position().x();
    m_dragging = false;
}

void ThrottleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressX || !isEnabled())
        return QWidget::mouseMoveEvent(event);
    const double x = event->position().x();
    // Pressed at 100, a move to 103 is ignored and one to 104 starts the drag. Once it has
    // started, moves back within the threshold are reported too.
    if (!m_dragging && std::abs(x - *m_pressX) < dragThreshold)
        return;
    m_dragging = true;
    emit dragged(fractionAt(x));
}

void ThrottleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressX)
        return QWidget::mouseReleaseEvent(event);
    // Kept aside because the flag is cleared before the choice of signal below.
    const bool wasDrag = m_dragging;
    m_pressX.reset();
    m_dragging = false;
    if (!isEnabled())
        return;
    if (wasDrag)
        emit dragEnded();
    else
        emit tapped(fractionAt(event->position().x()));
}

void ThrottleBar::keyPressEvent(QKeyEvent* event)
{
    const double size = event->modifiers().testFlag(Qt::ShiftModifier) ? coarseStep : fineStep;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        emit stepped(size);
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit stepped(-size);
        return;
    default:
        // Other keys go to the base class, which leaves them for the parent.
        QWidget::keyPressEvent(event);
    }
}

void ThrottleBar::wheelEvent(QWheelEvent* event)
{
    if (!isEnabled())
        return QWidget::wheelEvent(event);
    // Fine-grained wheels send parts of a notch; a step goes out per whole notch.
    m_wheelRest += event->angleDelta().y();
    // Three turns of 50 add up to 150: one step goes out and 30 is kept. Division rounds towards
    // zero, so -150 likewise gives -1 and keeps -30.
    const int notches = m_wheelRest / wheelNotch;
    m_wheelRest -= notches * wheelNotch;
    const double size = event->modifiers().testFlag(Qt::ShiftModifier) ? coarseStep : fineStep;
    if (notches != 0)
        emit stepped(notches * size);
    // Accepted even when no whole notch is reached, so that a scrolling parent does not move
    // meanwhile.
    event->accept();
}

void ThrottleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = track();
    QPainterPath outline;
    outline.addRoundedRect(box, 8, 8);
    painter.fillPath(outline, ThemeColors::field());
    painter.save();
    // Without the clip the square fill would stick out at the rounded corners. The restore() after
    // the ticks lifts it again, so the frame is drawn at its full width.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(box.left(), box.top(), box.width() * m_fraction, box.height()),
                     ThemeColors::meterFill(m_fill));
    painter.setPen(QPen(ThemeColors::border(), 1));
    for (const double tick : m_ticks) {
        const double x = box.left() + box.width() * tick;
        painter.drawLine(QPointF(x, box.bottom() - 8), QPointF(x, box.bottom()));
    }
    painter.restore();
    painter.setPen(
        QPen(hasFocus() ? ThemeColors::accentText() : ThemeColors::border(), hasFocus() ? 2 : 1));
    painter.drawPath(outline);

    const QFont small = ThemeFonts::text(11, QFont::Medium);
    const QFont big = ThemeFonts::text(15, QFont::DemiBold);
    const QFontMetrics smallMetrics(small);
    const QFontMetrics bigMetrics(big);
    // The small texts are muted on the empty track and bright where the fill runs under
    // them: muted on the fill would not read.
    const QRectF filled(box.left(), box.top(), box.width() * m_fraction, box.height());
    // Draws the text twice under clips that meet at the fill's edge, so a word across the edge
    // changes colour right there. With a fraction of 0.25 on a track 400 wide, the bright part
    // ends 100 from the left. The font is the painter's current one and must be set before the
    // call.
    const auto drawSmall = [&painter, &box, &filled](const QRectF& where, int flags,
                                                     const QString& text) {
        painter.save();
        painter.setClipRect(
            QRectF(filled.right(), box.top(), box.right() - filled.right(), box.height()));
        painter.setPen(ThemeColors::textMuted());
        painter.drawText(where, flags, text);
        painter.setClipRect(filled);
        painter.setPen(ThemeColors::textBright());
        painter.drawText(where, flags, text);
        painter.restore();
    };
    // From here x is a cursor: title, value and caption each start where the one before ended plus
    // a gap.
    double x = box.left() + 10;
    painter.setFont(small);
    drawSmall(QRectF(x, box.top(), smallMetrics.horizontalAdvance(m_title) + 1, box.height()),
              Qt::AlignVCenter | Qt::AlignLeft, m_title);
    x += smallMetrics.horizontalAdvance(m_title) + 8;
    const QString& value = m_value;
    painter.setFont(big);
    painter.setPen(isEnabled() ? ThemeColors::textBright() : ThemeColors::textMuted());
    const int valueWidth = bigMetrics.horizontalAdvance(value) + 1;
    painter.drawText(QRectF(x, box.top(), valueWidth, box.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, value);
    x += valueWidth + 10;

    const double right = box.right() - 10;
    // The caption gives way first: with less than 24 left beside the value it is dropped, lock
    // included.
    if (right - x < 24)
        return;
    painter.setFont(small);
    double captionLeft = x;
    const int iconSize = 14;
    if (m_locked) {
        // The lock and its gap take 18, so with 100 free the caption is cut to 82.
        const QString shown =
            smallMetrics.elidedText(m_caption, Qt::ElideRight, int(right - x - iconSize - 4));
        const double textWidth = smallMetrics.horizontalAdvance(shown);
        // Counted back from the right edge by the shortened text's width, which keeps the lock
        // right beside the text.
        captionLeft = right - textWidth - iconSize - 4;
        IconProvider::paint(
            painter, QRectF(captionLeft, box.center().y() - iconSize / 2.0, iconSize, iconSize),
            IconGlyph::lock, ThemeColors::textMuted());
        drawSmall(QRectF(captionLeft + iconSize + 4, box.top(), textWidth + 1, box.height()),
                  Qt::AlignVCenter | Qt::AlignLeft, shown);
        return;
    }
    const QString shown = smallMetrics.elidedText(m_caption, Qt::ElideRight, int(right - x));
    drawSmall(QRectF(x, box.top(), right - x, box.height()), Qt::AlignVCenter | Qt::AlignRight,
              shown);
}

} // namespace corvane

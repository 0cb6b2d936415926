/*
 * Draws the hold button and runs its hold. The fill is not stored: fill works it out from the
 * direction, the fraction at the last turn and the time since, so painting and timing agree. press
 * starts a one-shot timer for completion and a periodic one for repaints; release turns the fill
 * round, and complete empties it and calls back. Mouse, key, focus, enabling and hiding events all
 * end up in press or release.
 */
#include "hold_to_arm.h"

#include "l10n/run_control_texts.h"
#include "ui/controls/focus_ring.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_glyph.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

// One repaint per display frame while the band moves.
constexpr qint64 frameMs = 16;
constexpr int iconSize = 18;
constexpr int padding = 12;

} // namespace

HoldToArm::HoldToArm(WindowContext& context, std::function<void()> onArm, qint64 durationMs,
                     Text label, Text tooltip, QWidget* parent)
    : QWidget(parent), m_context(context), m_onArm(std::move(onArm)),
      m_durationMs(std::max<qint64>(1, durationMs)),
      m_label(label ? std::move(label) : Text(&holdToArmText)),
      m_tooltip(tooltip ? std::move(tooltip) : Text(&holdToArmTooltip))
{
    setFixedHeight(fixedHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(&context.language, &WindowLanguage::changed, this, &HoldToArm::retranslate);
    retranslate();
}

double HoldToArm::fill() const
{
    const double elapsed = double(m_context.clock.monotonicMs() - m_sinceMs);
    if (m_holding)
        return std::clamp(m_fillFrom + elapsed / double(m_durationMs), 0.0, 1.0);
    return std::clamp(m_fillFrom - elapsed * returnSpeedup / double(m_durationMs), 0.0, 1.0);
}

QString HoldToArm::label() const
{
    return m_label(m_context.language.s());
}

void HoldToArm::retranslate()
{
    setToolTip(m_tooltip(m_context.language.s()));
    setAccessibleName(label());
    // The size hint depends on the caption's width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize HoldToArm::sizeHint() const
{
    const QFontMetrics metrics(ThemeFonts::text(14, QFont::Medium));
    // Both paddings, the icon, an 8 pixel gap, the caption and 4 spare pixels: a 100 pixel caption
    // asks for 154, which leaves paintEvent room to show it without eliding.
    return {padding * 2 + iconSize + 8 + metrics.horizontalAdvance(label()) + 4, fixedHeight};
}

QSize HoldToArm::minimumSizeHint() const
{
    return sizeHint();
}

void HoldToArm::press()
{
    if (m_holding || !isEnabled())
        return;
    // A press while the band still runs back picks up from where it is.
    m_fillFrom = fill();
    m_sinceMs = m_context.clock.monotonicMs();
    m_holding = true;
    // Only the rest of the band has to be held, rounded to the nearest millisecond: picking up at
    // 0.25 of 1200 ms leaves 900 ms.
    const auto remaining = qint64((1.0 - m_fillFrom) * double(m_durationMs) + 0.5);
    m_completion = m_context.clock.singleShot(remaining, [this] { complete(); });
    m_frames = m_context.clock.periodic(frameMs, [this] { tick(); });
    update();
}

// Does nothing when no hold is running, so the event handlers call it without checking first.
void HoldToArm::release()
{
    if (!m_holding)
        return;
    // The fill has to be read before the time and direction change, since it is computed from
    // both.
    m_fillFrom = fill();
    m_sinceMs = m_context.clock.monotonicMs();
    m_holding = false;
    // Without this the pending one-shot would still arm after an early release. The frame timer
    // keeps going, to show the band running back.
    m_completion.cancel();
    update();
}

void HoldToArm::complete()
{
    // The hold is over before the callback runs, so the button or key coming up afterwards finds
    // nothing to release, and arming again takes a new press.
    m_holding = false;
    m_fillFrom = 0;
    m_sinceMs = m_context.clock.monotonicMs();
    m_completion.cancel();
    m_frames.cancel();
    update();
    // Last: arming may rebuild the dock this control sits in.
    if (m_onArm)
        m_onArm();
}

void HoldToArm::tick()
{
    // Repaints stop once the band has run back to empty; during a hold the timer is left for
    // complete to cancel.
    if (!m_holding && fill() <= 0.0)
        m_frames.cancel();
    update();
}

void HoldToArm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Qt keeps sending mouse events here until the button is up, so sliding off the control does
    // not end the hold.
    press();
}

void HoldToArm::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    release();
}

void HoldToArm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        return QWidget::keyPressEvent(event);
    // Holding a key down produces repeated events. They are swallowed here and in keyReleaseEvent,
    // so that a repeat's release does not cut the hold short.
    if (!event->isAutoRepeat())
        press();
}

void HoldToArm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        return QWidget::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        release();
}

void HoldToArm::focusOutEvent(QFocusEvent* event)
{
    // A key released elsewhere never reaches this control: the hold ends with the focus.
    release();
    QWidget::focusOutEvent(event);
}

void HoldToArm::changeEvent(QEvent* event)
{
    // press refuses a disabled control, but a hold already running has to be ended here or it
    // would still complete.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

void HoldToArm::hideEvent(QHideEvent* event)
{
    // A control the operator can no longer see must not go on to arm.
    release();
    QWidget::hideEvent(event);
}

void HoldToArm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red = isEnabled() ? ThemeColors::danger() : ThemeColors::textDimmed();
    // Half a pixel in on each side, so the one pixel border lies on whole pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 8, 8);
    painter.fillPath(outline, ThemeColors::wash(red));
    const double done = fill();
    if (done > 0) {
        painter.save();
        // The clip gives the band the button's rounded corners; restoring afterwards lets the
        // border and focus ring draw unclipped.
        painter.setClipPath(outline);
        painter.fillRect(QRectF(box.left(), box.top(), box.width() * done, box.height()),
                         ThemeColors::holdFill(red));
        painter.restore();
    }
    painter.setPen(QPen(ThemeColors::washBorder(red), 1));
    painter.drawPath(outline);
    if (hasFocus())
        paintFocusRing(painter, box, 8);

    const QFont font = ThemeFonts::text(14, QFont::Medium);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(label());
    const int contentWidth = iconSize + 8 + textWidth;
    // Icon and caption are centred together: 100 pixels of content in a 200 pixel button start at
    // 50. In a narrow button they start at the padding and the caption is elided.
    const double left = std::max<double>(padding, (width() - contentWidth) / 2.0);
    painter.setFont(font);
    const QRectF textBox(left + iconSize + 8, 0, width() - left - iconSize - 8 - padding, height());
    const QString shown = metrics.elidedText(label(), Qt::ElideRight, int(textBox.width()));
    // Red does not read on the red the hold fills the button with: where the fill has got to,
    // the icon and the caption are bright.
    const QRectF icon(left, (height() - iconSize) / 2.0, iconSize, iconSize);
    const double filledTo = box.left() + box.width() * done;
    // The same icon and caption are drawn twice under clips that meet at the fill's edge, so a
    // letter the edge crosses is split between the two colours.
    const std::pair<QRectF, QColor> parts[] = {
        {QRectF(filledTo, 0, width() - filledTo, height()), red},
        {QRectF(0, 0, filledTo, height()), ThemeColors::textBright()}};
    for (const auto& [clip, colour] : parts) {
        painter.save();
        painter.setClipRect(clip);
        IconProvider::paint(painter, icon, IconGlyph::touchApp, colour);
        painter.setPen(colour);
        painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, shown);
        painter.restore();
    }
}

} // namespace corvane

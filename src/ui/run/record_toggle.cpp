/*
 * A button that shows and flips the state's manual recording switch. A click writes to the state
 * alone; refresh() then reads the switch and the armed state back into m_on, the text, the tooltip
 * and the enabled flag, and paintEvent() draws from those. The look therefore follows the state
 * only as far as refresh() is called, which this class does itself at construction and on a
 * language change.
 */
#include "record_toggle.h"

#include "l10n/run_control_texts.h"
#include "state/app_state.h"
#include "ui/controls/focus_ring.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = 12;
constexpr int dotSize = 16;

} // namespace

RecordToggle::RecordToggle(WindowContext& context, QWidget* parent)
    : QAbstractButton(parent), m_context(context)
{
    setFixedHeight(fixedHeight);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Asks the state itself, since the enabled flag is only as recent as the last refresh().
        // The new value is likewise the opposite of the state's, not of m_on.
        if (!m_context.state.armed())
            m_context.state.setManualRecording(!m_context.state.manualRecording());
    });
    connect(&context.language, &WindowLanguage::changed, this, &RecordToggle::refresh);
    refresh();
}

void RecordToggle::refresh()
{
    const S& s = m_context.language.s();
    const bool armed = m_context.state.armed();
    m_on = m_context.state.manualRecording();
    setText(recordText(s));
    setEnabled(!armed);
    setToolTip(armed  ? recordLockedTooltip(s)
               : m_on ? recordingKeptText(s)
                      : recordingNotKeptText(s));
    // The text sets the width in sizeHint(), so a new language needs a new layout as well as a
    // repaint.
    updateGeometry();
    update();
}

QSize RecordToggle::sizeHint() const
{
    const QFontMetrics metrics(ThemeFonts::text(14, QFont::Medium));
    // Both paddings, the dot, the gap of 8 and 4 to spare: a text 60 wide gives 24 + 16 + 8 + 60 +
    // 4 = 112.
    return {padding * 2 + dotSize + 8 + metrics.horizontalAdvance(text()) + 4, fixedHeight};
}

QSize RecordToggle::minimumSizeHint() const
{
    return sizeHint();
}

void RecordToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red = ThemeColors::danger();
    // Disabled comes before on: while armed, the frame, icon and text are dimmed, yet the filled
    // dot and the wash still tell that recording is on.
    const QColor colour = !isEnabled() ? ThemeColors::textDimmed()
                          : m_on       ? red
                                       : ThemeColors::textMuted();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 8, 8);
    if (m_on)
        painter.fillPath(outline, ThemeColors::wash(isEnabled() ? red : colour));
    painter.setPen(QPen(ThemeColors::washBorder(colour), 1));
    painter.drawPath(outline);
    if (hasFocus())
        paintFocusRing(painter, box, 8);
    IconProvider::paint(painter, QRectF(padding, (height() - dotSize) / 2.0, dotSize, dotSize),
                        m_on ? IconGlyph::fiberManualRecord : IconGlyph::radioButtonUnchecked,
                        colour);
    painter.setFont(ThemeFonts::text(14, QFont::Medium));
    painter.setPen(colour);
    painter.drawText(
        QRectF(padding + dotSize + 8, 0, width() - padding * 2 - dotSize - 8, height()),
        Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace corvane

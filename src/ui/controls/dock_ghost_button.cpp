/*
 * Paints the look of a dimmed dock button on a plain QWidget, which has no click signal and no
 * hover or pressed state. The size is fixed, and the icon and caption are placed as one centred
 * group. DockButtonLabel::fit shrinks or cuts a caption that is too long, on each paint.
 */
#include "dock_ghost_button.h"

#include "dock_button_label.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int iconSize = 18;
constexpr int gap = 8;
constexpr int padding = 12;

} // namespace

DockGhostButton::DockGhostButton(IconGlyph glyph, const QString& caption, QWidget* parent)
    : QWidget(parent), m_glyph(glyph), m_caption(caption)
{
    setFixedSize(fixedWidth, fixedHeight);
    setFont(ThemeFonts::text(13, QFont::DemiBold));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption);
}

void DockGhostButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    // A repaint is enough, since the fixed size does not depend on the caption.
    update();
}

void DockGhostButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, ThemeColors::field());
    painter.setPen(QPen(ThemeColors::border(), 1.0));
    painter.drawPath(path);

    const QColor colour = ThemeColors::textDimmed();
    // That is 172 - 24 - 18 - 8 = 122 px for the caption.
    const int room = fixedWidth - 2 * padding - iconSize - gap;
    const DockButtonLabel::Fitted caption = DockButtonLabel::fit(font(), m_caption, room);
    const double captionWidth = QFontMetricsF(caption.font).horizontalAdvance(caption.text);
    // A 72 px caption gives (172 - 18 - 8 - 72) / 2 = 37 px free on either side of the group.
    const double left = (fixedWidth - iconSize - gap - captionWidth) / 2;
    IconProvider::paint(painter, QRectF(left, (fixedHeight - iconSize) / 2.0, iconSize, iconSize),
                        m_glyph, colour);
    painter.setFont(caption.font);
    painter.setPen(colour);
    // Drawn from the fitted font and text, one pixel wider than measured so that rounding does not
    // clip the end.
    painter.drawText(QRectF(left + iconSize + gap, 0, captionWidth + 1, fixedHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption.text);
}

} // namespace corvane

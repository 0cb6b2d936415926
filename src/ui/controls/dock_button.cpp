/*
 * A button painted entirely by hand: frame, focus ring, then icon and caption as one centred
 * group. QAbstractButton supplies the clicking, the keyboard and the pressed state, and
 * paintEvent() reads these states afresh, so nothing about them is stored here. The setters change
 * one property and ask for a repaint or a new layout. When space is short, the caption is refitted
 * at each paint while the icon keeps its size.
 */
#include "dock_button.h"

#include "dock_button_label.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = 14;
constexpr int gap = 8;
constexpr double radius = 8.0;

} // namespace

DockButton::DockButton(IconGlyph glyph, const QString& caption, const QColor& colour, Look look,
                       QWidget* parent)
    : QAbstractButton(parent), m_glyph(glyph), m_colour(colour), m_look(look)
{
    setText(caption);
    setAccessibleName(caption);
    setFont(ThemeFonts::text(13, QFont::DemiBold));
    setFixedHeight(fixedHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; without it the lit look in paintEvent()
    // could lag behind the pointer.
    setAttribute(Qt::WA_Hover);
}

void DockButton::setCaption(const QString& caption)
{
    setText(caption);
    // The accessible name is a copy of the caption, so it has to be set again with it.
    setAccessibleName(caption);
    updateGeometry();
}

void DockButton::setColour(const QColor& colour)
{
    m_colour = colour;
    // Only a repaint: unlike the caption, a colour has no part in sizeHint().
    update();
}

void DockButton::setGlyph(IconGlyph glyph)
{
    m_glyph = glyph;
    update();
}

QSize DockButton::sizeHint() const
{
    return {padding * 2 + iconSize + gap + fontMetrics().horizontalAdvance(text()), fixedHeight};
}

QSize DockButton::minimumSizeHint() const
{
    // Leaves out the caption and its gap, so a layout may squeeze the button down to its icon.
    return {padding * 2 + iconSize, fixedHeight};
}

void DockButton::paintEvent(QPaintEvent*)
{
    const bool enabled = isEnabled();
    const QColor colour = enabled ? m_colour : ThemeColors::textDimmed();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, radius, radius);
    // isDown() keeps the button lit while it is pressed from the keyboard with the pointer
    // elsewhere. A disabled button is never lit.
    const bool lit = enabled && (underMouse() || isDown());
    // Under the pointer the border turns solid; a filled button keeps its wash, as a stronger
    // tint would sink the caption in its own colour.
    QColor fill = ThemeColors::withAlpha(colour, 0.0);
    // The filled look is tested first, so its wash stays the same whether lit or not.
    if (m_look == Look::filled)
        fill = ThemeColors::wash(colour);
    else if (lit)
        fill = ThemeColors::withAlpha(colour, 0.08);
    painter.fillPath(path, fill);
    painter.setPen(QPen(lit ? colour : ThemeColors::washBorder(colour), 1.0));
    painter.drawPath(path);
    if (hasFocus()) {
        QPainterPath ring;
        // A 2 px pen centred 1.5 px inside the frame covers 0.5 to 2.5 px, starting just where the
        // 1 px border ends. The radius shrinks by the same 1.5 so the corners stay parallel.
        ring.addRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
        painter.setPen(QPen(ThemeColors::accentText(), 2.0));
        painter.drawPath(ring);
    }

    // Icon and caption as one centred group; the caption gives way first.
    const int room = width() - 2 * padding - iconSize - gap;
    const DockButtonLabel::Fitted caption = DockButtonLabel::fit(font(), text(), room);
    // Measured with the font that fit() returned, which is also the one drawn with; the button's
    // own font could give another width and put the group off centre.
    const double captionWidth = QFontMetricsF(caption.font).horizontalAdvance(caption.text);
    // Without a caption the gap goes too, so the icon alone is centred. Otherwise a caption of 80
    // px adds 88 to the icon's size.
    const double groupWidth = iconSize + (caption.text.isEmpty() ? 0 : gap + captionWidth);
    const double left = (width() - groupWidth) / 2;
    IconProvider::paint(painter, QRectF(left, (fixedHeight - iconSize) / 2.0, iconSize, iconSize),
                        m_glyph, colour);
    painter.setFont(caption.font);
    painter.setPen(colour);
    // The extra pixel allows for rounding of the fractional width, so the last letter is not
    // clipped.
    painter.drawText(QRectF(left + iconSize + gap, 0, captionWidth + 1, fixedHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption.text);
}

} // namespace corvane

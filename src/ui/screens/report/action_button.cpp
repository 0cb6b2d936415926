/*
 * Lays out an icon, a caption and an optional arrow as child widgets of a push button whose own
 * text stays empty. For that reason the size hints come from the layout, the accessible name is
 * set by hand, and the colours are applied again when the enabled state changes. Being busy only
 * swaps the icon for the ring; it does not disable the button.
 */
#include "action_button.h"

#include "ui/controls/progress_ring.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

namespace {

constexpr int glyphSide = 18;
constexpr int buttonHeight = 36;

} // namespace

ActionButton::ActionButton(IconGlyph glyph, bool dropDown, QWidget* parent)
    : QPushButton(parent), m_glyph(glyph), m_icon(new QLabel),
      m_ring(new ProgressRing(14, ThemeColors::textMuted())), m_caption(new QLabel)
{
    setFixedHeight(buttonHeight);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, dropDown ? 6 : 14, 0);
    row->setSpacing(8);
    row->addStretch(1);
    m_icon->setFixedSize(glyphSide, glyphSide);
    row->addWidget(m_icon);
    // The ring sits in the icon's square so the caption does not move when work starts.
    auto* ringHolder = new QWidget;
    ringHolder->setFixedSize(glyphSide, glyphSide);
    auto* ringBox = new QHBoxLayout(ringHolder);
    ringBox->setContentsMargins(0, 0, 0, 0);
    ringBox->addWidget(m_ring, 0, Qt::AlignCenter);
    row->addWidget(ringHolder);
    ringHolder->hide();
    m_caption->setFont(ThemeFonts::text(13, QFont::DemiBold));
    m_caption->setTextFormat(Qt::PlainText);
    row->addWidget(m_caption);
    if (dropDown) {
        m_arrow = new QLabel;
        m_arrow->setFixedSize(glyphSide, glyphSide);
        row->addWidget(m_arrow);
    }
    row->addStretch(1);
    // Clicks on the children have to land on the button itself. The search is recursive, so it
    // also reaches the ring inside its holder, and it must come after the last child is added.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintIcons();
}

void ActionButton::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    setAccessibleName(caption);
    // The width hint follows the caption, so the surrounding layout has to ask for it again.
    updateGeometry();
}

QString ActionButton::caption() const
{
    return m_caption->text();
}

void ActionButton::setBusy(bool busy)
{
    m_busy = busy;
    m_icon->setVisible(!busy);
    // The ring's parent is the holder square from the constructor. Hiding the holder rather than
    // the ring gives its place in the row back to the icon.
    m_ring->parentWidget()->setVisible(busy);
}

QSize ActionButton::sizeHint() const
{
    return {layout()->sizeHint().width(), buttonHeight};
}

QSize ActionButton::minimumSizeHint() const
{
    return {layout()->minimumSize().width(), buttonHeight};
}

void ActionButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        paintIcons();
}

void ActionButton::paintIcons()
{
    const QColor colour = isEnabled() ? ThemeColors::textBright() : ThemeColors::textDimmed();
    setTextColour(*m_caption, colour);
    // The colour is drawn into the pixmap, so a change of state needs a new one.
    m_icon->setPixmap(IconProvider::pixmap(m_glyph, glyphSide, colour, devicePixelRatioF()));
    if (m_arrow) {
        m_arrow->setPixmap(
            IconProvider::pixmap(IconGlyph::arrowDropDown, glyphSide, colour, devicePixelRatioF()));
    }
}

} // namespace corvane

/*
 * Shows the name of the connected bench beside a button for leaving it. The card does not close
 * the link itself: a click only emits disconnectRequested, and its owner reports progress back
 * through setDisconnecting. Session changes, language changes and that flag all end in
 * retranslate, which rebuilds the texts, the icon and the ring from the current state.
 */
#include "connected_card.h"

#include "l10n/connection_texts.h"
#include "state/app_state.h"
#include "ui/controls/progress_ring.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace corvane {

ConnectedCard::ConnectedCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_name(new QLabel(this)),
      m_disconnect(new QPushButton(this)),
      m_ring(new ProgressRing(14, ThemeColors::textMuted(), m_disconnect))
{
    auto* mark = new QLabel(this);
    mark->setPixmap(IconProvider::pixmap(IconGlyph::checkCircle, 22, ThemeColors::success(),
                                         devicePixelRatioF()));
    m_name->setFont(ThemeFonts::text(15, QFont::DemiBold));
    // The name comes from the bench, so it is shown literally; QLabel's automatic format could
    // take a name with tags in it for rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    setTextColour(*m_name, ThemeColors::textBright());
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(mark, 0, Qt::AlignVCenter);
    row->addWidget(m_name, 1);
    body()->addLayout(row);

    m_disconnect->setIcon(IconProvider::icon(IconGlyph::linkOff, ThemeColors::textBright(),
                                             ThemeColors::textDimmed()));
    // The ring sits where the icon is while the link closes.
    m_ring->move(14, 10);
    m_ring->hide();
    body()->addWidget(m_disconnect);

    connect(m_disconnect, &QPushButton::clicked, this, &ConnectedCard::disconnectRequested);
    connect(&m_context.state, &AppState::sessionChanged, this, &ConnectedCard::retranslate);
    connect(&m_context.language, &WindowLanguage::changed, this, &ConnectedCard::retranslate);
    retranslate();
}

void ConnectedCard::setDisconnecting(bool disconnecting)
{
    m_disconnecting = disconnecting;
    retranslate();
}

QString ConnectedCard::deviceName() const
{
    return m_name->text();
}

void ConnectedCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(connectedTitle(s));
    m_name->setText(m_context.state.benchName());
    m_disconnect->setText(m_disconnecting ? disconnectingAction(s) : disconnectLabel(s));
    m_disconnect->setEnabled(!m_disconnecting);
    m_disconnect->setIcon(m_disconnecting
                              ? QIcon()
                              : IconProvider::icon(IconGlyph::linkOff, ThemeColors::textBright(),
                                                   ThemeColors::textDimmed()));
    // The ring is a child of the button, so these are button coordinates. The layout can change
    // the button's height after construction, so the centring is worked out on each call: a button
    // 34 high with a ring 14 high gives y = (34 - 14) / 2 = 10.
    m_ring->move(14, (m_disconnect->height() - m_ring->height()) / 2);
    m_ring->setVisible(m_disconnecting);
}

} // namespace corvane

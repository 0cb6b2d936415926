/*
 * Lays cards over a content widget so that they mirror the controller's list. Each changed() runs
 * sync(), which creates cards for new notices, sends dismissed ones out and drops those no longer
 * listed, then has placeCards() stack what remains. Placement also runs on a resize and on every
 * frame of a card's slide. The cards' close and pointer signals go straight to the controller, and
 * a dismissal comes back as another changed().
 */
#include "notice_messenger.h"

#include "notice_card.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QGridLayout>

namespace corvane {

NoticeMessenger::NoticeMessenger(Clock& clock, const S& s, QWidget* content, QWidget* parent)
    : QWidget(parent), m_controller(clock), m_s(&s), m_content(content)
{
    // Only the content is in the layout; the cards are plain children, placed by hand so that they
    // can overlap it.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_content)
        layout->addWidget(m_content, 0, 0);
    connect(&m_controller, &NoticeController::changed, this, &NoticeMessenger::sync);
}

NoticeMessenger::~NoticeMessenger()
{
    // The cards go with this widget; the controller must not announce to them meanwhile.
    m_controller.dispose();
    disconnect(&m_controller, nullptr, this, nullptr);
}

void NoticeMessenger::setCatalogue(const S& s)
{
    // Kept as a pointer for cards made later, so the catalogue must outlive its use here.
    m_s = &s;
    for (const auto& [id, card] : m_cards)
        card->setCatalogue(s);
}

NoticeController* NoticeMessenger::of(const QWidget* widget)
{
    // The walk starts at the widget itself; a null widget yields no controller.
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        // A notice is meant for the page the widget is on, never for one behind it.
        if (auto* messenger = qobject_cast<const NoticeMessenger*>(at))
            return &const_cast<NoticeMessenger*>(messenger)->m_controller;
    }
    return nullptr;
}

NoticeCard* NoticeMessenger::cardOf(int id) const
{
    const auto found = m_cards.find(id);
    return found == m_cards.end() ? nullptr : found->second;
}

void NoticeMessenger::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

void NoticeMessenger::sync()
{
    const QList<Notice> notices = m_controller.notices();
    std::set<int> listed;
    for (const Notice& notice : notices) {
        listed.insert(notice.id);
        NoticeCard* card = cardOf(notice.id);
        if (!card) {
            // Without a card there is nothing to fade out.
            if (notice.dismissed)
                continue;
            card = new NoticeCard(notice, *m_s, this);
            connect(card, &NoticeCard::dismissRequested, &m_controller, &NoticeController::dismiss);
            connect(card, &NoticeCard::pointerRests, &m_controller, &NoticeController::hold);
            connect(card, &NoticeCard::pointerLeft, &m_controller, &NoticeController::release);
            connect(card, &NoticeCard::slid, this, &NoticeMessenger::placeCards);
            m_cards.emplace(notice.id, card);
            card->show();
        }
        if (notice.dismissed)
            card->leave();
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (listed.contains(it->first)) {
            ++it;
            continue;
        }
        // Deletion waits for the event loop, so the card is hidden at once and leaves the map
        // before the cards are placed.
        it->second->deleteLater();
        it->second->hide();
        it = m_cards.erase(it);
    }
    placeCards();
}

void NoticeMessenger::placeCards()
{
    const int available = width() - 2 * edgeMargin;
    // In a window 800 px wide the card is 560 wide with its visible edge at 120; at 400 px it is
    // 376 wide, starting at 12.
    const int cardWidth = std::min(available, NoticeCard::maxWidth);
    if (cardWidth <= 0)
        return;
    const int margin = NoticeCard::shadowMargin;
    const int left = (width() - cardWidth) / 2;
    int top = edgeMargin;
    // Oldest at the top: the controller lists notices in posting order, as do the ids.
    for (const auto& [id, card] : m_cards) {
        // Both the width passed and the height returned include the shadow on either side.
        const int height = card->heightAt(cardWidth + 2 * margin);
        // The slide shifts this card alone; `top` ignores it, so the cards below hold still
        // meanwhile.
        const int y = top + int(std::lround(card->slideOffset()));
        card->setGeometry(left - margin, y - margin, cardWidth + 2 * margin, height);
        card->raise();
        // Steps by the visible height plus the gap: a card 64 px high with shadows moves `top` by
        // 64 - 16 + 8 = 56. A leaving card keeps its place until it is removed.
        top += height - 2 * margin + cardGap;
    }
}

std::optional<int> showNotice(const QWidget* from, const QString& message, NoteTone tone)
{
    NoticeController* controller = NoticeMessenger::of(from);
    if (!controller)
        return std::nullopt;
    return controller->post(message, tone);
}

} // namespace corvane

#include "notice_messenger.h"

#include "notice_card.h"
#include "page_header.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QAbstractButton>
#include <QAbstractScrollArea>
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
    choosePlaceSoon();
}

void NoticeMessenger::choosePlaceSoon()
{
    // Queued behind the layout passes already asked for, so that the controls are where the
    // operator will see them: a notice often comes with the page it is about.
    if (m_choosing)
        return;
    m_choosing = true;
    QMetaObject::invokeMethod(this, &NoticeMessenger::choosePlace, Qt::QueuedConnection);
}

void NoticeMessenger::choosePlace()
{
    m_choosing = false;
    const QRect area = layerArea();
    const int widest = std::min(area.width() - 2 * edgeMargin, NoticeCard::maxWidth);
    if (widest <= 0 || m_cards.empty())
        return;
    QList<int> widths;
    for (int width = widest; width >= std::min(widest, narrowestCard); width -= narrowingStep)
        widths.append(width);
    m_placement = NoticeSpot::choose(
        area, widths, [this](int width) { return stackHeight(width); }, contentControls(),
        edgeMargin);
    placeCards();
}

int NoticeMessenger::stackHeight(int cardWidth) const
{
    const int margin = NoticeCard::shadowMargin;
    int height = -cardGap;
    for (const auto& [id, card] : m_cards)
        height += card->heightAt(cardWidth + 2 * margin) - 2 * margin + cardGap;
    return height;
}

void NoticeMessenger::sync()
{
    const QList<Notice> notices = m_controller.notices();
    std::set<int> listed;
    bool added = false;
    for (const Notice& notice : notices) {
        listed.insert(notice.id);
        NoticeCard* card = cardOf(notice.id);
        if (!card) {
            if (notice.dismissed)
                continue;
            card = new NoticeCard(notice, *m_s, this);
            connect(card, &NoticeCard::dismissRequested, &m_controller, &NoticeController::dismiss);
            connect(card, &NoticeCard::pointerRests, &m_controller, &NoticeController::hold);
            connect(card, &NoticeCard::pointerLeft, &m_controller, &NoticeController::release);
            connect(card, &NoticeCard::slid, this, &NoticeMessenger::placeCards);
            m_cards.emplace(notice.id, card);
            card->show();
            added = true;
        }
        if (notice.dismissed)
            card->leave();
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (listed.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        it->second->hide();
        it = m_cards.erase(it);
    }
    placeCards();
    if (added)
        choosePlaceSoon();
}

void NoticeMessenger::placeCards()
{
    const QRect area = layerArea();
    const int widest = std::min(area.width() - 2 * edgeMargin, NoticeCard::maxWidth);
    if (widest <= 0 || m_cards.empty())
        return;
    const int margin = NoticeCard::shadowMargin;
    // Until a place is chosen for it, a stack is as wide as it may be, at the top centre.
    const int cardWidth = m_placement.width > 0 ? std::min(m_placement.width, widest) : widest;
    const QRect place = NoticeSpot::rect(m_placement.spot, area,
                                         QSize(cardWidth, stackHeight(cardWidth)), edgeMargin);
    int top = place.top();
    // Oldest at the top: the controller lists notices in posting order, as do the ids.
    for (const auto& [id, card] : m_cards) {
        const int height = card->heightAt(cardWidth + 2 * margin);
        const int y = top + int(std::lround(card->slideOffset()));
        card->setGeometry(place.left() - margin, y - margin, cardWidth + 2 * margin, height);
        card->bringToFront();
        top += height - 2 * margin + cardGap;
    }
}

QRect NoticeMessenger::layerArea() const
{
    QRect area = rect();
    if (!m_content)
        return area;
    for (const PageHeader* header : m_content->findChildren<PageHeader*>()) {
        if (header->isVisible())
            area.setTop(std::max(area.top(), header->mapTo(this, QPoint(0, header->height())).y()));
    }
    return area;
}

QList<QRect> NoticeMessenger::contentControls() const
{
    QList<QRect> controls;
    if (!m_content)
        return controls;
    for (const QWidget* widget : m_content->findChildren<QWidget*>()) {
        // Buttons, fields and tiles. A scroll area takes the focus for its keys, but what is
        // clicked are the controls inside it.
        const bool clicked = qobject_cast<const QAbstractButton*>(widget) ||
                             (widget->focusPolicy() & Qt::ClickFocus);
        if (!clicked || !widget->isVisible() || qobject_cast<const QAbstractScrollArea*>(widget))
            continue;
        const QRect shown = widget->visibleRegion().boundingRect();
        if (!shown.isEmpty())
            controls.append(QRect(widget->mapTo(this, shown.topLeft()), shown.size()));
    }
    return controls;
}

std::optional<int> showNotice(const QWidget* from, const QString& message, NoteTone tone)
{
    NoticeController* controller = NoticeMessenger::of(from);
    if (!controller)
        return std::nullopt;
    return controller->post(message, tone);
}

} // namespace corvane

#include "notice_messenger.h"

#include "notice_card.h"
#include "page_header.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <QAbstractScrollArea>
#include <QGridLayout>

namespace corvane {

NoticeMessenger::NoticeMessenger(Clock& clock, const S& s, QWidget* content, QWidget* parent)
    : QWidget(parent), m_controller(clock), m_s(&s), m_content(content)
{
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
    m_s = &s;
    for (const auto& [id, card] : m_cards)
        card->setCatalogue(s);
}

NoticeController* NoticeMessenger::of(const QWidget* widget)
{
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
    m_spotStale = true;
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
            if (notice.dismissed)
                continue;
            card = new NoticeCard(notice, *m_s, this);
            connect(card, &NoticeCard::dismissRequested, &m_controller, &NoticeController::dismiss);
            connect(card, &NoticeCard::pointerRests, &m_controller, &NoticeController::hold);
            connect(card, &NoticeCard::pointerLeft, &m_controller, &NoticeController::release);
            connect(card, &NoticeCard::slid, this, &NoticeMessenger::placeCards);
            m_cards.emplace(notice.id, card);
            card->show();
            m_spotStale = true;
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
}

void NoticeMessenger::placeCards()
{
    const QRect area = layerArea();
    const int cardWidth = std::min(area.width() - 2 * edgeMargin, NoticeCard::maxWidth);
    if (cardWidth <= 0 || m_cards.empty())
        return;
    const int margin = NoticeCard::shadowMargin;
    std::vector<int> heights;
    int stackHeight = -cardGap;
    for (const auto& [id, card] : m_cards) {
        heights.push_back(card->heightAt(cardWidth + 2 * margin));
        stackHeight += heights.back() - 2 * margin + cardGap;
    }
    const QSize stack(cardWidth, stackHeight);
    if (m_spotStale) {
        m_spot = NoticeSpot::choose(area, stack, contentControls(), edgeMargin);
        m_spotStale = false;
    }
    const QRect place = NoticeSpot::rect(m_spot, area, stack, edgeMargin);
    int top = place.top();
    size_t index = 0;
    // Oldest at the top: the controller lists notices in posting order, as do the ids.
    for (const auto& [id, card] : m_cards) {
        const int height = heights[index++];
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
        // A scroll area takes the focus for its keys, but what is clicked are the controls
        // inside it.
        if (!(widget->focusPolicy() & Qt::ClickFocus) || !widget->isVisible() ||
            qobject_cast<const QAbstractScrollArea*>(widget))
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

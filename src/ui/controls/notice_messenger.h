#pragma once

#include "l10n/s.h"
#include "notice_controller.h"
#include "notice_spot.h"

#include <map>
#include <optional>

#include <QWidget>

namespace corvane {

class NoticeCard;

// Shows its content with a layer of notices over it: a stack of cards, oldest at the top, 8 px
// apart, 12 px inside the layer's edges, where it hides none of the content's controls when it
// can (NoticeSpot: the top centre, at most 560 px wide, first). The layer leaves a page's
// header free. The cards let
// every click through. It owns its NoticeController for exactly its own lifetime, and any
// widget below it reaches that controller through of().
class NoticeMessenger : public QWidget {
    Q_OBJECT

public:
    static constexpr int edgeMargin = 12;
    static constexpr int cardGap = 8;
    // A card is narrowed, down to this, in steps of the next, to find room clear of controls.
    static constexpr int narrowestCard = 280;
    static constexpr int narrowingStep = 40;

    NoticeMessenger(Clock& clock, const S& s, QWidget* content, QWidget* parent = nullptr);
    ~NoticeMessenger() override;

    NoticeController& controller() { return m_controller; }
    QWidget* content() const { return m_content; }
    void setCatalogue(const S& s);

    // The controller of the nearest messenger above `widget` (or `widget` itself), or none.
    static NoticeController* of(const QWidget* widget);

    // The card showing the notice, while it is shown.
    NoticeCard* cardOf(int id) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sync();
    void placeCards();
    void choosePlaceSoon();
    void choosePlace();
    // The height of the stack with its cards `cardWidth` wide, their shadows left out.
    int stackHeight(int cardWidth) const;
    // Where the cards may go: the whole messenger but a page header shown at its top.
    QRect layerArea() const;
    // What the operator can click or type into in the content, where it shows.
    QList<QRect> contentControls() const;

    NoticeController m_controller;
    const S* m_s;
    QWidget* m_content;
    std::map<int, NoticeCard*> m_cards;
    NoticeSpot::Placement m_placement;
    // The place is chosen again when a notice comes or the page is resized, never while the
    // cards merely slide, so a stack does not wander under the pointer.
    bool m_choosing = false;
};

// Posts a message to the nearest messenger above `from`; the notice's id, or none when there
// is no messenger (the message is then lost).
std::optional<int> showNotice(const QWidget* from, const QString& message, NoteTone tone);

} // namespace corvane

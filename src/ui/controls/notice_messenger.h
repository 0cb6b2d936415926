#pragma once

#include "l10n/s.h"
#include "notice_controller.h"

#include <map>
#include <optional>

#include <QWidget>

namespace corvane {

class NoticeCard;

// Shows its content with a layer of notices over it: cards 12 px from the left, top and right
// edges, oldest at the top, 8 px apart. It owns its NoticeController for exactly its own
// lifetime, and any widget below it reaches that controller through of().
class NoticeMessenger : public QWidget {
    Q_OBJECT

public:
    static constexpr int edgeMargin = 12;
    static constexpr int cardGap = 8;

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

    NoticeController m_controller;
    const S* m_s;
    QWidget* m_content;
    std::map<int, NoticeCard*> m_cards;
};

// Posts a message to the nearest messenger above `from`; the notice's id, or none when there
// is no messenger (the message is then lost).
std::optional<int> showNotice(const QWidget* from, const QString& message, NoteTone tone);

} // namespace corvane

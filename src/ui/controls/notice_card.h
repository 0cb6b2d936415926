#pragma once

#include "l10n/s.h"
#include "notice.h"

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QToolButton;
class QVariantAnimation;

namespace corvane {

// One notice over the page: the tone's icon, the message (at most four lines) and a close
// button, on the tone's wash. It slides and fades in when shown and out when its notice goes.
// The card never takes the pointer: a click on it lands on what lies beneath. Only its close
// button does, and the pointer resting there holds the notice; the button is a sibling laid
// over the card, since a child of a card that lets the pointer through would let it through
// too.
class NoticeCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxWidth = 560;
    // Room around the card for its shadow; the messenger places the card by its visible edge.
    static constexpr int shadowMargin = 8;
    static constexpr int slideDistance = 12;
    static constexpr int animationMs = 200;

    NoticeCard(const Notice& notice, const S& s, QWidget* parent);
    ~NoticeCard() override;

    int noticeId() const { return m_id; }
    void setCatalogue(const S& s);
    // The notice was dismissed: fade and slide back out.
    void leave();
    bool isLeaving() const { return m_leaving; }
    // How far above its place the card is drawn now, in pixels (0 once it has arrived).
    double slideOffset() const;
    // The height the card needs at `width` (shadow margins included).
    int heightAt(int width);
    QToolButton* closeButton() const;
    // Over every sibling, its close button over the card.
    void bringToFront();

signals:
    void dismissRequested(int id);
    void pointerRests(int id);
    void pointerLeft(int id);
    // An animation frame moved the card; the messenger places it again.
    void slid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void animateTo(double end);
    void fitMessage(int width);
    void placeCloseButton();

    int m_id;
    QString m_message;
    QColor m_toneColour;
    QLabel* m_icon;
    QLabel* m_text;
    QPointer<QToolButton> m_close;
    // The same button, for the event filter: a QPointer of a QToolButton would cast a widget
    // already taken down to one.
    QPointer<QWidget> m_closeWidget;
    QGraphicsOpacityEffect* m_opacity;
    QGraphicsOpacityEffect* m_closeOpacity;
    QVariantAnimation* m_animation;
    double m_progress = 0.0;
    bool m_leaving = false;
};

} // namespace corvane

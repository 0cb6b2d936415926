#pragma once

#include "ui/controls/section_card.h"

class QLabel;
class QPushButton;

namespace corvane {

class ProgressRing;
struct WindowContext;

// The bench on the link, and the way off it.
class ConnectedCard : public SectionCard {
    Q_OBJECT

public:
    explicit ConnectedCard(WindowContext& context, QWidget* parent = nullptr);

    // While the link is being closed the button says so and holds still.
    void setDisconnecting(bool disconnecting);

    QString deviceName() const;
    QPushButton* disconnectButton() const { return m_disconnect; }

signals:
    void disconnectRequested();

private:
    void retranslate();

    WindowContext& m_context;
    bool m_disconnecting = false;
    QLabel* m_name;
    QPushButton* m_disconnect;
    ProgressRing* m_ring;
};

} // namespace corvane

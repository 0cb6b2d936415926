#pragma once

#include "ui/controls/section_card.h"

#include <optional>

#include <QString>

class QLabel;
class QPushButton;

namespace corvane {

class ActionNote;
class ControlCommand;
struct WindowContext;

// Handing the ESC over to a configurator on the bench's USB port, and taking it back. On
// while the state started it or the bench says it is bridging.
class PassthroughCard : public SectionCard {
    Q_OBJECT

public:
    explicit PassthroughCard(WindowContext& context, QWidget* parent = nullptr);

    QPushButton* turnOnButton() const { return m_on; }
    QPushButton* turnOffButton() const { return m_off; }
    // What keeps it from being turned on, as the note shows it; none when nothing does.
    std::optional<QString> blocker() const;
    QString blockerNote() const;
    QString onNote() const;

private:
    void refresh();

    WindowContext& m_context;
    QLabel* m_explained;
    ActionNote* m_blocker;
    ActionNote* m_onNote;
    QPushButton* m_on;
    QPushButton* m_off;
    ControlCommand* m_turnOn;
    ControlCommand* m_turnOff;
};

} // namespace corvane

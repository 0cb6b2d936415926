#pragma once

#include <QToolButton>

class QAction;
class QMenu;

namespace corvane {

struct WindowContext;

// The bench's rarer actions behind one button: forcing the next arm past the firmware's own
// checks, taring the load cell and resetting the ESC. The last two wait for the motor to be
// down. A red shield stands in for the dots while a forced arm is set.
class BenchOptionsMenu : public QToolButton {
    Q_OBJECT

public:
    explicit BenchOptionsMenu(WindowContext& context, QWidget* parent = nullptr);

    void setState(bool forceArm, bool armed);
    bool forceArm() const { return m_forceArm; }

    QAction& forceArmAction() const { return *m_force; }
    QAction& tareAction() const { return *m_tare; }
    QAction& resetEscAction() const { return *m_resetEsc; }

signals:
    void forceArmToggled(bool on);
    void tareRequested();
    void resetEscRequested();

private:
    void retranslate();

    WindowContext& m_context;
    QMenu* m_menu;
    QAction* m_force;
    QAction* m_tare;
    QAction* m_resetEsc;
    bool m_forceArm = false;
    bool m_armed = false;
};

} // namespace corvane

#pragma once

#include "ui/controls/action_dock.h"

namespace corvane {

class DockButton;
class DockLine;
class S;

// The program tab's dock: whether the settings can be run, and the way to the run tab, open
// only when they can.
class ToRunDock : public ActionDock {
    Q_OBJECT

public:
    static constexpr int breakpoint = 560;

    explicit ToRunDock(QWidget* parent = nullptr);

    void setReady(const S& s, bool ready);

    DockLine* line() const { return m_line; }
    DockButton* button() const { return m_button; }

signals:
    void toRun();

private:
    DockLine* m_line;
    DockButton* m_button;
};

} // namespace corvane

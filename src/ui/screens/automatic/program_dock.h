#pragma once

#include "domain/program_stage.h"
#include "program_dock_status.h"
#include "ui/controls/action_dock.h"

class QHBoxLayout;

namespace corvane {

class DockButton;
class RunStatusLine;
class S;
struct WindowContext;

// The run tab's dock: the status line, with its link or dismiss control, and the actions of
// the program stage, the bench options menu last in every stage. The start control and the
// menu are the owner's; the dock only places them and shows the start control when a start
// is offered.
class ProgramDock : public ActionDock {
    Q_OBJECT

public:
    static constexpr int breakpoint = 760;
    static constexpr int startMinimumWidth = 240;

    ProgramDock(WindowContext& context, QWidget* startControl, QWidget* optionsMenu,
                QWidget* parent = nullptr);

    // `armed`: the motor is armed, which decides what an ended program offers.
    void set(const S& s, const ProgramDockStatus& status, ProgramStage stage, bool armed);

    RunStatusLine* line() const { return m_line; }
    DockButton* startBlocked() const { return m_startBlocked; }
    QWidget* startControl() const { return m_start; }
    DockButton* pauseButton() const { return m_pause; }
    DockButton* resumeButton() const { return m_resume; }
    DockButton* abortButton() const { return m_abort; }
    DockButton* disarmButton() const { return m_disarm; }
    DockButton* runAgainButton() const { return m_runAgain; }
    // The actions on offer now, left to right, the options menu included.
    QList<QWidget*> shownActions() const;

signals:
    void dismissRequested(ProgramDockStatus::Dismiss what);
    void pauseRequested();
    void resumeRequested();
    void abortRequested();
    void disarmRequested();
    void runAgainRequested();

private:
    RunStatusLine* m_line;
    DockButton* m_startBlocked;
    QWidget* m_start;
    DockButton* m_pause;
    DockButton* m_resume;
    DockButton* m_abort;
    DockButton* m_disarm;
    DockButton* m_runAgain;
    QWidget* m_menu;
    QList<QWidget*> m_actions;
};

} // namespace corvane

#pragma once

#include "profiles_presenter.h"
#include "ui/controls/action_dock.h"

class QAction;
class QMenu;
class QToolButton;

namespace corvane {

class DockButton;
class DockJump;
class S;
class StatusLine;

// Under an open draft: where it stands against the bench on the left, and what can be done
// with it on the right — the More menu, then Discard, Revert or Set active, then the primary
// action. Below 620 px, or whenever the status would not fit beside them, the actions go under
// the status line.
class ProfileDock : public ActionDock {
    Q_OBJECT

public:
    static constexpr int breakpoint = 620;
    static constexpr int gap = 12;

    explicit ProfileDock(QWidget* parent = nullptr);

    void set(const S& s, const ProfileStatus& status, const ProfileActions& actions);

    StatusLine* statusLine() const { return m_line; }
    DockJump* connectionButton() const { return m_jump; }
    QToolButton* moreButton() const { return m_more; }
    QMenu* moreMenu() const { return m_menu; }
    QAction* duplicateAction() const { return m_duplicate; }
    QAction* exportAction() const { return m_export; }
    QAction* removeAction() const { return m_remove; }
    DockButton* secondaryButton() const { return m_secondary; }
    DockButton* primaryButton() const { return m_primary; }
    const ProfileActions& actions() const { return m_actions; }
    bool isStacked() const { return m_stacked; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void duplicateRequested();
    void exportRequested();
    void removeRequested();
    void connectionRequested();
    void secondaryClicked(corvane::ProfileActions::Secondary action);
    void primaryClicked(corvane::ProfileActions::Primary action);

private:
    // Whether the status line needs a row of its own at this width.
    bool needsOwnRow(int width) const;
    void arrange(bool stacked);

    DockJump* m_jump;
    StatusLine* m_line;
    QToolButton* m_more;
    QMenu* m_menu;
    QAction* m_duplicate;
    QAction* m_export;
    QAction* m_remove;
    DockButton* m_secondary;
    DockButton* m_primary;
    QWidget* m_row;
    bool m_stacked = false;
    bool m_arranged = false;
    ProfileActions m_actions;
};

} // namespace corvane

#pragma once

#include "app_tab.h"
#include "layout_size.h"

#include <functional>

#include <QWidget>

class QBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace corvane {

class MobileHeader;
class NoticeMessenger;
class RunTaskBar;
class ShellFacts;
class StatusBar;
class TabBar;
struct WindowContext;

// The frame around every screen: the status bar and the run task bar on top (the bench
// strip, which a page pushed over the shell may borrow); the eight screens as a stack that
// keeps each one's state while another shows; the tab rail beside them from 720 px, the mobile
// header and the bottom tab bar below that. Notices posted from a screen appear over the body,
// under the bars. Ctrl+1 … Ctrl+8 go to a tab unless it is closed.
class AppShell : public QWidget {
    Q_OBJECT

public:
    explicit AppShell(WindowContext& context, QWidget* parent = nullptr);
    ~AppShell() override;

    LayoutSize layoutSize() const { return m_size; }
    QWidget* screen(AppTab tab) const;
    TabBar& rail() const { return *m_rail; }
    TabBar& bottomBar() const { return *m_bottomBar; }
    MobileHeader& header() const { return *m_header; }
    StatusBar& statusBar() const { return *m_statusBar; }
    // Moves the bench strip (the status bar, its rule and the run task bar) to the end of
    // `slot`, read just before `page`, for a page pushed over the shell.
    void lendBenchStrip(QBoxLayout& slot, QWidget& page);
    // Puts the bench strip back at the top of the shell.
    void takeBackBenchStrip();
    // Where the run task bar sits, above every tab.
    QVBoxLayout& runTaskBarSlot() const { return *m_runTaskBarSlot; }
    RunTaskBar& runTaskBar() const { return *m_runTaskBar; }
    NoticeMessenger& messenger() const { return *m_messenger; }
    ShellFacts& facts() const { return *m_facts; }

    // Goes to the tab unless a lock closes it; whether it went.
    bool tryGo(AppTab tab);
    // True when nothing unsaved would be lost by closing the window now. Otherwise the tab
    // holding the unsaved work comes up and asks the operator, and `proceed` is called once
    // they let the work go.
    bool mayClose(const std::function<void()>& proceed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayoutSize();
    void applyReadingOrder();
    void showCurrentScreen();

    WindowContext& m_context;
    ShellFacts* m_facts;
    LayoutSize m_size = LayoutSize::expanded;
    MobileHeader* m_header;
    StatusBar* m_statusBar;
    QWidget* m_statusRule;
    QVBoxLayout* m_stripSlot;
    QVBoxLayout* m_runTaskBarSlot;
    RunTaskBar* m_runTaskBar;
    TabBar* m_rail;
    QWidget* m_railDivider;
    QStackedWidget* m_screens;
    NoticeMessenger* m_messenger;
    TabBar* m_bottomBar;
};

} // namespace corvane

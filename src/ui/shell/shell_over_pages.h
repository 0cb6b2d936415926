#pragma once

#include <QObject>

class QBoxLayout;
class QWidget;

namespace corvane {

class AppShell;
class PageStack;
class TabNavigator;

// What of the shell stays within reach while a full page (a report, a comparison, the
// diagnostics) is pushed over it. While the bench works (the motor armed, a run recording or
// a program running) the page gets the shell's bench strip above it, so the armed motor, the
// run and its Stop stay in sight. From any page Ctrl+1 … Ctrl+8 go to a tab as they do on the
// shell, and a tab asked for from anywhere (the shortcuts, the run bar's title, the status
// bar) closes the pages once it is on show.
class ShellOverPages : public QObject {
    Q_OBJECT

public:
    // `slot` is where the window shows the bench strip above its pages.
    ShellOverPages(AppShell& shell, PageStack& pages, TabNavigator& navigator, QBoxLayout& slot,
                   QObject* parent = nullptr);

    // Whether the page on show has the bench strip above it.
    bool lendsBenchStrip() const { return m_lent; }

private:
    void follow();
    void reachTabsFrom(QWidget& page);

    AppShell& m_shell;
    PageStack& m_pages;
    QBoxLayout& m_slot;
    bool m_lent = false;
};

} // namespace corvane

/*
 * Keeps the bench strip and the tab shortcuts in step with the page on top. Page changes and fact
 * changes both lead to follow(), which works out whether the strip should be lent. In the other
 * direction, the navigator reaching a tab pops the pages off the shell.
 */
#include "shell_over_pages.h"

#include "app_shell.h"
#include "page_stack.h"
#include "shell_facts.h"
#include "tab_navigator.h"

#include <QShortcut>

namespace corvane {

namespace {

// Marks a page that already has its shortcuts. follow() meets the same page many times, and a
// second set of the same keys would be ambiguous to Qt, which then activates neither.
const QString tabShortcutName = QStringLiteral("tabShortcut");

} // namespace

ShellOverPages::ShellOverPages(AppShell& shell, PageStack& pages, TabNavigator& navigator,
                               QBoxLayout& slot, QObject* parent)
    : QObject(parent), m_shell(shell), m_pages(pages), m_slot(slot)
{
    connect(&m_pages, &PageStack::currentChanged, this, &ShellOverPages::follow);
    connect(&m_shell.facts(), &ShellFacts::changed, this, &ShellOverPages::follow);
    connect(&navigator, &TabNavigator::reached, &m_pages, &PageStack::popToBottom);
    follow();
}

void ShellOverPages::follow()
{
    QWidget* page = m_pages.top();
    const bool overShell = page && page != &m_shell;
    if (overShell)
        reachTabsFrom(*page);
    const bool lend = overShell && m_shell.facts().workingTab().has_value();
    // Facts also change without moving the strip, so it is moved on a difference only.
    if (lend == m_lent)
        return;
    m_lent = lend;
    if (lend)
        m_shell.lendBenchStrip(m_slot, *page);
    else
        m_shell.takeBackBenchStrip();
}

void ShellOverPages::reachTabsFrom(QWidget& page)
{
    // The shell's own shortcuts sleep while it is hidden; the page's go with it.
    if (page.findChild<QShortcut*>(tabShortcutName, Qt::FindDirectChildrenOnly))
        return;
    // Qt's digit keys are consecutive: index 0 gives Ctrl+1, index 7 Ctrl+8.
    for (const AppTab tab : allAppTabs) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + tabIndex(tab))), &page);
        shortcut->setObjectName(tabShortcutName);
        connect(shortcut, &QShortcut::activated, this, [this, tab] { m_shell.tryGo(tab); });
    }
}

} // namespace corvane

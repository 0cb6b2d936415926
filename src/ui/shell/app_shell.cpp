/*
 * Builds the frame of the window and decides which screen and which bars show. A tab change asked
 * for through tryGo() goes to the navigator, whose changed signal leads to showCurrentScreen() and
 * so to the stack. A resize leads to applyLayoutSize(), which swaps the rail for the header and
 * bottom bar or back. The bench strip is one set of widgets that moves between the shell and a
 * borrower's layout, so the shell lacks it until takeBackBenchStrip() runs.
 */
#include "app_shell.h"

#include "breakpoints.h"
#include "mobile_header.h"
#include "run_task_bar.h"
#include "shell_facts.h"
#include "status_bar.h"
#include "storage_notices.h"
#include "tab_bar.h"
#include "tab_navigator.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/hairline.h"
#include "ui/controls/notice_messenger.h"
#include "ui/screens/automatic/auto_mode_screen.h"
#include "ui/screens/connection/connection_screen.h"
#include "ui/screens/logs/logs_screen.h"
#include "ui/screens/manual/manual_mode_screen.h"
#include "ui/screens/profiles/profiles_screen.h"
#include "ui/screens/program/program_screen.h"
#include "ui/screens/results/results_screen.h"
#include "ui/screens/settings/settings_screen.h"
#include "untared_start_notice.h"
#include "window_context.h"
#include "window_language.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QStackedWidget>

namespace corvane {

namespace {

// The screen is made without a parent, so the caller must give it an owner; the constructor does
// so by adding it to the stack.
QWidget* makeScreen(WindowContext& context, AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return new ConnectionScreen(context);
    case AppTab::profile:
        return new ProfilesScreen(context);
    case AppTab::manual:
        return new ManualModeScreen(context);
    case AppTab::program:
        return new ProgramScreen(context);
    case AppTab::automatic:
        return new AutoModeScreen(context);
    case AppTab::results:
        return new ResultsScreen(context);
    case AppTab::logs:
        return new LogsScreen(context);
    case AppTab::settings:
        return new SettingsScreen(context);
    }
    Q_UNREACHABLE();
    return nullptr;
}

// A widget given a new parent is hidden until shown again; it keeps whether it showed.
void moveInto(QBoxLayout& layout, QWidget& widget)
{
    // isHidden() asks about the widget itself. isVisible() is also false when just a parent is not
    // shown, and the widget would then stay hidden after the move.
    const bool shown = !widget.isHidden();
    layout.addWidget(&widget);
    widget.setVisible(shown);
}

} // namespace

// Members are initialised in the order the header declares them, and some need earlier ones: both
// tab bars take *m_facts, and m_messenger wraps m_screens. Moving those declarations could hand
// over pointers that are not set yet.
AppShell::AppShell(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_facts(new ShellFacts(context.state, this)),
      m_header(new MobileHeader(context, this)), m_statusBar(new StatusBar(context, this)),
      m_statusRule(new Hairline(Qt::Horizontal, this)), m_stripSlot(new QVBoxLayout),
      m_runTaskBarSlot(new QVBoxLayout),
      m_rail(new TabBar(context, *m_facts, TabButton::Shape::rail, this)),
      m_railDivider(new Hairline(Qt::Vertical, this)), m_screens(new QStackedWidget),
      m_messenger(new NoticeMessenger(context.clock, context.language.s(), m_screens, this)),
      m_bottomBar(new TabBar(context, *m_facts, TabButton::Shape::bottom, this))
{
    // Adding the screens in the order of allAppTabs makes tabIndex() the index in the stack, which
    // screen() and showCurrentScreen() rely on.
    for (const AppTab tab : allAppTabs)
        m_screens->addWidget(makeScreen(context, tab));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    m_stripSlot->setContentsMargins(0, 0, 0, 0);
    m_stripSlot->setSpacing(0);
    m_stripSlot->addWidget(m_statusBar);
    m_stripSlot->addWidget(m_statusRule);
    column->addLayout(m_stripSlot);
    m_runTaskBarSlot->setContentsMargins(0, 0, 0, 0);
    m_runTaskBarSlot->setSpacing(0);
    // Not set in the initialiser list, so it has to be made before applyReadingOrder() below uses
    // it.
    m_runTaskBar = new RunTaskBar(context, this);
    m_runTaskBarSlot->addWidget(m_runTaskBar);
    column->addLayout(m_runTaskBarSlot);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_rail);
    row->addWidget(m_railDivider);
    row->addWidget(m_messenger, 1);
    column->addLayout(row, 1);
    column->addWidget(m_bottomBar);
    applyReadingOrder();

    for (const AppTab tab : allAppTabs) {
        // The key is counted from Key_1: AppTab::program has index 3, which gives Key_4 and so
        // Ctrl+4.
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + tabIndex(tab))), this);
        connect(shortcut, &QShortcut::activated, this, [this, tab] { tryGo(tab); });
    }
    new StorageNotices(context, m_messenger->controller(), this);
    new UntaredStartNotice(context, m_messenger->controller(), this);
    connect(&m_context.navigator, &TabNavigator::changed, this, &AppShell::showCurrentScreen);
    connect(&m_context.language, &WindowLanguage::changed, this,
            [this] { m_messenger->setCatalogue(m_context.language.s()); });
    // The signals report later changes only, so the first screen and the first layout are set
    // here.
    showCurrentScreen();
    applyLayoutSize();
}

AppShell::~AppShell() = default;

void AppShell::lendBenchStrip(QBoxLayout& slot, QWidget& page)
{
    // The widget that `slot` belongs to becomes the parent of the strip and would delete it along
    // with itself, so the strip must be taken back before that widget goes.
    moveInto(slot, *m_statusBar);
    moveInto(slot, *m_statusRule);
    moveInto(slot, *m_runTaskBar);
    setReadingOrder({m_statusBar, m_runTaskBar, &page});
}

void AppShell::takeBackBenchStrip()
{
    // The three strip widgets move together, so the parent of the status bar tells where all of
    // them are. When the strip is already home the call changes nothing.
    if (m_statusBar->parentWidget() == this)
        return;
    moveInto(*m_stripSlot, *m_statusBar);
    moveInto(*m_stripSlot, *m_statusRule);
    moveInto(*m_runTaskBarSlot, *m_runTaskBar);
    applyReadingOrder();
}

void AppShell::applyReadingOrder()
{
    // The run task bar is made last but reads under the status bar.
    setReadingOrder({m_header, m_statusBar, m_runTaskBar, m_rail, m_messenger, m_bottomBar});
}

QWidget* AppShell::screen(AppTab tab) const
{
    return m_screens->widget(tabIndex(tab));
}

bool AppShell::tryGo(AppTab tab)
{
    // The lock is judged for the wanted tab as seen from the current one. A refusal leaves the
    // navigator untouched, so the screen stays as it was.
    if (m_facts->lockOf(tab, m_context.navigator.current()))
        return false;
    m_context.navigator.go(tab);
    return true;
}

bool AppShell::mayClose(const std::function<void()>& proceed)
{
    // The cast relies on makeScreen() giving the profile tab a ProfilesScreen; with another class
    // there it would yield null.
    auto& profiles = *qobject_cast<ProfilesScreen*>(screen(AppTab::profile));
    if (profiles.mayDropDraft(proceed))
        return true;
    // The question is about the draft: it is asked where the draft can be seen and, should the
    // operator keep it, edited on.
    tryGo(AppTab::profile);
    // False tells the caller not to close now but to wait for `proceed`. On true the caller goes
    // on by itself, as CorvaneApp does by calling closeNow().
    return false;
}

void AppShell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyLayoutSize();
}

void AppShell::applyLayoutSize()
{
    // Goes by the shell's own width: at 719 px the header and bottom bar show, at 720 px the rail
    // and its divider.
    m_size = Breakpoints::of(width());
    const bool compact = m_size == LayoutSize::compact;
    m_header->setVisible(compact);
    m_bottomBar->setVisible(compact);
    m_rail->setVisible(!compact);
    m_railDivider->setVisible(!compact);
}

void AppShell::showCurrentScreen()
{
    m_screens->setCurrentIndex(tabIndex(m_context.navigator.current()));
}

} // namespace corvane

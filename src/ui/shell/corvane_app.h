#pragma once

#include "tab_navigator.h"
#include "window_context.h"
#include "window_language.h"

#include <QWidget>

namespace corvane {

class AppComposition;
class AppShell;
class ControlCommand;
class DesktopShare;
class FileDialogs;
class NoticeMessenger;
class PageStack;
class SafeExit;
class ShellOverPages;
class WindowQuestions;

// The window: the shell as its home page with full pages pushed over it (the shell's bench
// strip above them while the bench works), the title and the language of the operator's
// choice (or the system's, English first), the size and place it had last time, the
// operator's questions as dialogs, and Escape, which disarms the motor from anywhere in the
// window. Closing it puts the bench down first: a running program stops
// and keeps its report, the motor is disarmed and the bench's answer awaited; a second close
// while that happens closes at once. Then a tab holding unsaved work asks about it, and the
// window stays when the operator keeps it.
class CorvaneApp : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 800;
    static constexpr int minimumWidth = 400;
    static constexpr int minimumHeight = 480;

    CorvaneApp(AppComposition& app, Preferences& preferences, Clock& clock,
               QWidget* parent = nullptr);
    // Files are asked for through `dialogs` and written ones handed on through `share`
    // rather than the desktop's own.
    CorvaneApp(AppComposition& app, Preferences& preferences, Clock& clock, FileDialogs& dialogs,
               DesktopShare& share, QWidget* parent = nullptr);
    ~CorvaneApp() override;

    WindowContext& context() { return m_context; }
    AppShell& shell() const { return *m_shell; }
    PageStack& pages() const { return *m_pages; }
    ShellOverPages& overPages() const { return *m_overPages; }

    SafeExit& safeExit() const { return *m_safeExit; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void followLocale();
    void retranslate();
    void restoreGeometryFromPreferences();
    void saveGeometryToPreferences();
    void disarmFromKeyboard();
    // The disarm Escape asks for; a failure, the bench's silence included, becomes a notice.
    QCoro::Task<void> disarming();

    Preferences& m_preferences;
    TabNavigator m_navigator;
    WindowLanguage m_language;
    PageStack* m_pages;
    WindowContext m_context;
    NoticeMessenger* m_messenger;
    AppShell* m_shell;
    ShellOverPages* m_overPages;
    ControlCommand* m_disarming;
    WindowQuestions* m_questions;
    SafeExit* m_safeExit;
    bool m_mayClose = false;
};

} // namespace corvane

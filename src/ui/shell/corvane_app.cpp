#include "corvane_app.h"

#include "app_shell.h"
#include "l10n/session_texts.h"
#include "l10n/shell_texts.h"
#include "page_stack.h"
#include "platform/preferences.h"
#include "qt_own_translation.h"
#include "safe_exit.h"
#include "shell_over_pages.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/locale_provider.h"
#include "state/operator_error_of.h"
#include "state/virtual_bench_choice.h"
#include "ui/commands/control_command.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"
#include "window_questions.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString geometryKey = QStringLiteral("windowGeometry");

const S& catalogueOf(const LocaleProvider& locale)
{
    return lookupS(locale.resolve(QLocale::system()));
}

} // namespace

CorvaneApp::CorvaneApp(AppComposition& app, Preferences& preferences, Clock& clock, QWidget* parent)
    : CorvaneApp(app, preferences, clock, FileDialogs::system(), DesktopShare::system(), parent)
{
}

CorvaneApp::CorvaneApp(AppComposition& app, Preferences& preferences, Clock& clock,
                       FileDialogs& dialogs, DesktopShare& share, QWidget* parent)
    : QWidget(parent), m_preferences(preferences), m_language(catalogueOf(app.localeProvider())),
      m_pages(new PageStack), m_context{app.appState(),
                                        app.scan(),
                                        app.localeProvider(),
                                        app.exportSettings(),
                                        preferences,
                                        clock,
                                        m_navigator,
                                        m_language,
                                        *m_pages,
                                        app.virtualBench(),
                                        app.seriesSelection(),
                                        app.unitSettings(),
                                        app.loadCellCheck(),
                                        dialogs,
                                        share},
      m_messenger(new NoticeMessenger(clock, m_language.s(), new QWidget, this)),
      m_shell(new AppShell(m_context)), m_disarming(new ControlCommand(
                                            *this, [this]() -> const S& { return m_language.s(); },
                                            ControlCommand::Runs::overlapping)),
      m_questions(new WindowQuestions(app.appState(), m_language, *this, this)),
      m_safeExit(new SafeExit(app.appState(), clock, this))
{
    new QtOwnTranslation(m_language, this);
    m_pages->push(m_shell);
    auto* body = new QVBoxLayout(m_messenger->content());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* overPagesSlot = new QVBoxLayout;
    overPagesSlot->setSpacing(0);
    body->addLayout(overPagesSlot);
    body->addWidget(m_pages, 1);
    m_overPages = new ShellOverPages(*m_shell, *m_pages, m_navigator, *overPagesSlot, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_messenger);
    setMinimumSize(minimumWidth, minimumHeight);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &CorvaneApp::disarmFromKeyboard);
    connect(&app.localeProvider(), &LocaleProvider::changed, this, &CorvaneApp::followLocale);
    connect(&m_language, &WindowLanguage::changed, this, &CorvaneApp::retranslate);
    connect(m_safeExit, &SafeExit::standingDown, this, [this] {
        showNotice(m_shell, stoppingBeforeClosing(m_language.s()), NoteTone::warning);
    });
    connect(m_safeExit, &SafeExit::disarmUnconfirmed, this, [this] {
        showNotice(m_shell, closingDisarmUnconfirmed(m_language.s()), NoteTone::danger);
    });
    // Queued: a close from inside the close event that asked for it would be ignored.
    // Unsaved work on a tab is asked about once the bench is down, never before: a close that
    // a signal asked for must not leave the motor turning while a question waits. When the
    // operator lets the work go the window closes.
    connect(
        m_safeExit, &SafeExit::mayExit, this,
        [this] {
            const auto closeNow = [this] {
                m_mayClose = true;
                close();
            };
            if (m_shell->mayClose(closeNow))
                closeNow();
        },
        Qt::QueuedConnection);
    retranslate();
    restoreGeometryFromPreferences();
    m_shell->setFocus();
}

CorvaneApp::~CorvaneApp()
{
    // An open question resolves as its safe answer now, while every widget can still take
    // what the state does next; then the pages go while the navigator and the language they
    // hold on to are still there.
    delete m_questions;
    // It follows the pages, and must not watch them being taken down.
    delete m_overPages;
    delete m_messenger;
}

void CorvaneApp::followLocale()
{
    m_language.set(catalogueOf(m_context.locale));
}

void CorvaneApp::retranslate()
{
    const S& s = m_language.s();
    setWindowTitle(s.windowTitle());
    m_messenger->setCatalogue(s);
}

void CorvaneApp::disarmFromKeyboard()
{
    // Escape means "stop the motor" and nothing else: with the motor down it sends nothing.
    // Pressed again while a disarm is under way, it sends another.
    AppState& state = m_context.state;
    if (!state.armed())
        return;
    m_disarming->run(
        [&state] { return state.disarm(); },
        [this](const QString& error) { showNotice(m_shell, error, NoteTone::danger); });
}

void CorvaneApp::restoreGeometryFromPreferences()
{
    const std::optional<QString> stored = m_preferences.value(geometryKey);
    // A missing value and one that restoreGeometry rejects both fall through to the default size.
    // Base64 carries the binary geometry through a string preference.
    if (stored && restoreGeometry(QByteArray::fromBase64(stored->toLatin1())))
        return;
    QSize size(defaultWidth, defaultHeight);
    // On a screen with 1366 by 728 available, the 1280 by 800 default becomes 1280 by 728.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

void CorvaneApp::saveGeometryToPreferences()
{
    m_preferences.setValue(geometryKey, QString::fromLatin1(saveGeometry().toBase64()));
}

void CorvaneApp::closeEvent(QCloseEvent* event)
{
    // Each close before mayExit arrives goes to request() again, so SafeExit hears of repeated
    // attempts.
    if (!m_mayClose) {
        event->ignore();
        m_safeExit->request();
        return;
    }
    // Geometry is saved only on the close that goes through.
    saveGeometryToPreferences();
    QWidget::closeEvent(event);
}

} // namespace corvane

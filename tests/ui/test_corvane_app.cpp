/*
 * Runs the whole application window against a virtual bench and checks what the operator sees
 * beside what the motor really does. Window joins the two; app.run() gives the bench time to work
 * and answer, while Qt's own events are handled by processEvents() or the waiting macros. Most
 * page tests first store a short session, leave the bench in a chosen state and open the report
 * over the shell. The later tests cover language, window size and closing, where a disarm must be
 * confirmed before the window goes by itself.
 */
#include "l10n/status_bar_texts.h"
#include "state/locale_provider.h"
#include "ui/controls/notice_card.h"
#include "ui/controls/status_dot.h"
#include "ui/screens/report/report_screen.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/run_task_bar.h"
#include "ui/shell/safe_exit.h"
#include "ui/shell/shell_over_pages.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/tab_bar.h"
#include "ui/shell/tab_navigator.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Counts through the log, where a frame that was sent has the level tx.
qsizetype framesSent(const AppState& state)
{
    return std::count_if(state.logs().cbegin(), state.logs().cend(),
                         [](const LogEntry& entry) { return entry.level == LogLevel::tx; });
}

qsizetype disarmsSent(const AppState& state)
{
    return std::count_if(state.logs().cbegin(), state.logs().cend(), [](const LogEntry& entry) {
        // The quotes belong to the match, so the word counts as a whole quoted string and not as
        // part of a longer one.
        return entry.level == LogLevel::tx && entry.message.contains(u"\"disarm\"");
    });
}

// Whether a notice over the window says `text`.
bool noticeSays(const QWidget& window, const QString& text)
{
    for (const NoticeCard* card : window.findChildren<NoticeCard*>()) {
        for (const QLabel* label : card->findChildren<QLabel*>()) {
            // Cards that are hidden may still be children of the window, so the text counts only
            // on a visible card. The whole label must match.
            if (card->isVisible() && label->text() == text)
                return true;
        }
    }
    return false;
}

// The order of the members matters: the window is built from the app's composition, preferences
// and clock, and is destroyed before them.
struct Window {
    AppOnVirtualBench app;
    CorvaneApp window{app.composition(), app.preferences(), app.clock};

    // Key presses and focus depend on the window being active, so tests that use them wait here
    // first. Returns false if that does not happen in time.
    bool showActive()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

// What the bench does while the operator reads a report.
enum class Work { none, armed, recording, programRunning };

// The report of a short manual session, stored, and the bench left doing `work`; the run bar
// has taken it in and opened.
StoredRun storeASessionThen(Window& w, Work work)
{
    // QVERIFY returns without a value and cannot be used in this function. A step that fails gives
    // a null run instead, which the callers check.
    AppState& state = w.app.state();
    if (!w.app.connect() || !w.app.arm())
        return nullptr;
    state.startManualRun();
    w.app.run(2'000);
    // Disarming ends the manual session, and the run appears in runs() after it. The probe keeps
    // the task while the bench is given time to answer.
    TaskProbe<void> disarming(state.disarm());
    w.app.run(300);
    if (!disarming.succeeded() || state.runs().empty())
        return nullptr;
    const StoredRun stored = state.heldRun(*state.runs().front());
    if (!stored)
        return nullptr;
    // The motor is down at this point, so every case in which the bench works arms it again first.
    switch (work) {
    case Work::none:
        break;
    case Work::armed:
        if (!w.app.arm())
            return nullptr;
        break;
    case Work::recording:
        if (!w.app.arm())
            return nullptr;
        state.startManualRun();
        break;
    case Work::programRunning:
        if (!w.app.arm())
            return nullptr;
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        break;
    }
    // Waits out the opening of the run bar, with one frame to spare. Positions measured earlier
    // could be those of a bar still moving.
    w.app.run(1'000 + RunTaskBar::foldMs + RunTaskBar::frameMs);
    return stored;
}

// The report page over the shell, opened from the reports tab, laid out.
ReportScreen* openReport(Window& w, const StoredRun& run)
{
    // Makes the reports tab the current one under the page. Tests that close the page, or are
    // refused another tab, rely on it.
    w.window.context().navigator.go(AppTab::results);
    ReportScreen* page = ReportScreen::open(w.window.context(), run);
    // Handling a layout event can post further ones, so one pass may leave widgets at their old
    // places.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    return page;
}

// Compares the lower edge of one with the upper edge of the other in window coordinates, so they
// may have different parents but must share a window. Touching counts: a bar from 0 to 40 is above
// a page that begins at 40.
bool isAbove(const QWidget& upper, const QWidget& lower)
{
    const QWidget* window = upper.window();
    return upper.mapTo(window, QPoint(0, upper.height())).y() <= lower.mapTo(window, QPoint()).y();
}

} // namespace

Q_DECLARE_METATYPE(Work)

class TestCorvaneApp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void escapeDisarmsAnArmedMotor();
    void escapeWithTheMotorDownSendsNothing();
    void escapeWorksOverAPushedPage();
    void benchStripStaysOverAPageWhileTheBenchWorks_data();
    void benchStripStaysOverAPageWhileTheBenchWorks();
    void stopAndEscapeOverAPagePutTheMotorDown_data();
    void stopAndEscapeOverAPagePutTheMotorDown();
    void aTabAskedForOverAPageClosesIt_data();
    void aTabAskedForOverAPageClosesIt();
    void runBarTitleOverAPageClosesIt();
    void titleAndTabsFollowTheLanguage();
    void remembersItsSizeAndPlace();
    void closingWhileArmedPutsTheMotorDownFirst();
    void aSecondCloseWhileStandingDownClosesAtOnce();
    void aLostDisarmIsNeverTakenForOne();
};

// Qt Test calls this once before the other slots, so every window is laid out with the theme's
// style.
void TestCorvaneApp::initTestCase()
{
    ThemeStyle::apply(*qApp);
}

void TestCorvaneApp::escapeDisarmsAnArmedMotor()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.app.run(500);
    // The state is what the application believes, the firmware is what the motor does. Checking
    // both catches a screen that says disarmed over a motor that is not.
    QVERIFY(!w.app.state().armed());
    QVERIFY(!w.app.firmware().motor().isArmed());
}

void TestCorvaneApp::escapeWithTheMotorDownSendsNothing()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    // Lets the traffic of connecting come to rest before the frames are counted.
    w.app.run(2'000);
    const qsizetype before = framesSent(w.app.state());
    // The measure sees what connecting sent.
    QVERIFY(before > 0);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QCOMPARE(framesSent(w.app.state()), before);
}

void TestCorvaneApp::escapeWorksOverAPushedPage()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    auto* page = new QWidget;
    w.window.pages().push(page);
    // The shell is hidden under the page, so Escape has to work without the shell receiving the
    // key.
    QVERIFY(!w.window.shell().isVisible());
    QTest::keyClick(page, Qt::Key_Escape);
    w.app.run(500);
    QVERIFY(!w.app.state().armed());
}

void TestCorvaneApp::benchStripStaysOverAPageWhileTheBenchWorks_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<bool>("inSight");

    QTest::newRow("motor down: the page has the window") << Work::none << false;
    QTest::newRow("motor armed") << Work::armed << true;
    QTest::newRow("a manual session recording") << Work::recording << true;
    QTest::newRow("a program running") << Work::programRunning << true;
}

void TestCorvaneApp::benchStripStaysOverAPageWhileTheBenchWorks()
{
    QFETCH(Work, work);
    QFETCH(bool, inSight);

    Window w;
    QVERIFY(w.showActive());
    const StoredRun run = storeASessionThen(w, work);
    QVERIFY(run);
    ReportScreen* page = openReport(w, run);
    QCOMPARE(w.window.pages().top(), page);
    QVERIFY(page->isVisible());
    QVERIFY(!w.window.shell().isVisible());

    // The strip is made of the shell's own widgets, lent to the page and given back. These
    // references therefore stay good through both moves.
    AppShell& shell = w.window.shell();
    StatusBar& status = shell.statusBar();
    RunTaskBar& bar = shell.runTaskBar();
    QCOMPARE(w.window.overPages().lendsBenchStrip(), inSight);
    QCOMPARE(status.isVisible(), inSight);
    QCOMPARE(bar.isVisible(), inSight);
    // With the motor down nothing is lent, and the order of the strip has no meaning.
    if (!inSight)
        return;
    QVERIFY(bar.stopButton().isVisible());
    QVERIFY(bar.stopButton().isEnabled());
    // The motor is armed in all three remaining rows, also while recording or running a program.
    QCOMPARE(status.dot().toolTip(), motorArmedDot(S::english()));
    QVERIFY(isAbove(status, bar));
    QVERIFY(isAbove(bar, *page));
    // Tab goes from the strip into the page.
    QWidget* last = &bar.stopButton();
    QVERIFY(last->nextInFocusChain() != nullptr);
    QVERIFY(page->isAncestorOf(last->nextInFocusChain()));

    // Back on the shell the strip is the shell's again, above its tabs.
    w.window.pages().pop();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(!w.window.overPages().lendsBenchStrip());
    QCOMPARE(status.parentWidget(), &shell);
    QCOMPARE(bar.parentWidget(), &shell);
    QVERIFY(bar.isVisible());
    // Having the shell as parent does not yet give the bar a place in its layout; indexOf() is -1
    // for a widget the layout does not hold.
    QVERIFY(shell.runTaskBarSlot().indexOf(&bar) >= 0);
    QVERIFY(isAbove(bar, *shell.screen(AppTab::results)));
}

void TestCorvaneApp::stopAndEscapeOverAPagePutTheMotorDown_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<bool>("escape");

    QTest::newRow("Stop, motor armed") << Work::armed << false;
    QTest::newRow("Stop, a program running") << Work::programRunning << false;
    QTest::newRow("Escape, motor armed") << Work::armed << true;
    QTest::newRow("Escape, a session recording") << Work::recording << true;
}

void TestCorvaneApp::stopAndEscapeOverAPagePutTheMotorDown()
{
    QFETCH(Work, work);
    QFETCH(bool, escape);

    Window w;
    QVERIFY(w.showActive());
    const StoredRun run = storeASessionThen(w, work);
    QVERIFY(run);
    ReportScreen* page = openReport(w, run);
    QVERIFY(w.window.overPages().lendsBenchStrip());

    // Escape is sent to the page, while Stop is clicked on the shell's own button, which lies over
    // the page at this moment.
    if (escape)
        QTest::keyClick(page, Qt::Key_Escape);
    else
        QTest::mouseClick(&w.window.shell().runTaskBar().stopButton(), Qt::LeftButton);
    // Time for the disarm to be answered and for the program or session to end with it.
    w.app.run(1'000);
    QVERIFY(!w.app.state().armed());
    QVERIFY(!w.app.firmware().motor().isArmed());
    QVERIFY(!w.app.state().recording());
    // The motor is down: the strip goes back to the shell and the page stays where it was.
    QVERIFY(!w.window.overPages().lendsBenchStrip());
    QCOMPARE(w.window.pages().top(), page);
    QVERIFY(!w.window.shell().statusBar().isVisible());
}

void TestCorvaneApp::aTabAskedForOverAPageClosesIt_data()
{
    QTest::addColumn<int>("ctrlDigit");
    // The tab expected to be current afterwards, not the one asked for: Ctrl+1 is refused while
    // armed, so its row names the reports tab.
    QTest::addColumn<AppTab>("tab");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Ctrl+3: direct control, the working tab") << 3 << AppTab::manual << true;
    QTest::newRow("Ctrl+6: the reports tab under the page") << 6 << AppTab::results << true;
    QTest::newRow("Ctrl+7: the log") << 7 << AppTab::logs << true;
    QTest::newRow("Ctrl+1: closed while armed, the page stays") << 1 << AppTab::results << false;
}

void TestCorvaneApp::aTabAskedForOverAPageClosesIt()
{
    QFETCH(int, ctrlDigit);
    QFETCH(AppTab, tab);
    QFETCH(bool, closes);

    Window w;
    QVERIFY(w.showActive());
    const StoredRun run = storeASessionThen(w, Work::armed);
    QVERIFY(run);
    ReportScreen* page = openReport(w, run);
    // The digit keys follow one another in Qt::Key, so Key_0 + 3 is Key_3.
    QTest::keyClick(page, Qt::Key(Qt::Key_0 + ctrlDigit), Qt::ControlModifier);
    QCOMPARE(w.window.context().navigator.current(), tab);
    // The shell is the bottom entry of the stack: depth 2 is the shell with the report over it, 1
    // is the shell alone.
    QCOMPARE(w.window.pages().depth(), closes ? 1 : 2);
    QCOMPARE(w.window.shell().isVisible(), closes);
    QCOMPARE(w.window.shell().screen(tab)->isVisible(), closes);
    // The motor stays as it was: going to a tab stops nothing.
    QVERIFY(w.app.state().armed());
    // Holds in every row: the bar is in the shell when the page has closed, and lent to the page
    // when it has stayed.
    QVERIFY(w.window.shell().runTaskBar().isVisible());
}

void TestCorvaneApp::runBarTitleOverAPageClosesIt()
{
    Window w;
    QVERIFY(w.showActive());
    const StoredRun run = storeASessionThen(w, Work::recording);
    QVERIFY(run);
    openReport(w, run);
    QTest::mouseClick(&w.window.shell().runTaskBar().titleButton(), Qt::LeftButton);
    // The recording is a manual session, so the title leads to direct control. Going there must
    // leave the recording on.
    QCOMPARE(w.window.context().navigator.current(), AppTab::manual);
    QCOMPARE(w.window.pages().depth(), 1);
    QVERIFY(w.window.shell().screen(AppTab::manual)->isVisible());
    QVERIFY(w.app.state().recording());
}

void TestCorvaneApp::titleAndTabsFollowTheLanguage()
{
    Window w;
    // The title is read straight after each change, so the window has to take the new language
    // within the call.
    w.app.composition().localeProvider().setLocale(QLocale(QStringLiteral("en")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    w.app.composition().localeProvider().setLocale(QLocale(QStringLiteral("ru")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Corvane — стенд испытания моторов"));
    QCOMPARE(w.window.shell().rail().button(AppTab::device)->toolTip(),
             QStringLiteral("Подключение"));
    // Back to the system's language.
    w.app.composition().localeProvider().setLocale(std::nullopt);
    // The expected text is worked out from the language of the machine, so the check holds
    // wherever the test runs.
    const S& system = lookupS(w.app.composition().localeProvider().resolve(QLocale::system()));
    QCOMPARE(w.window.windowTitle(), system.windowTitle());
}

void TestCorvaneApp::remembersItsSizeAndPlace()
{
    // Outlives both windows, whose only link is these preferences. The first window is destroyed
    // before the second is made.
    AppOnVirtualBench app;
    {
        CorvaneApp window(app.composition(), app.preferences(), app.clock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(913, 655);
        window.close();
        QTRY_VERIFY(window.isHidden());
    }
    CorvaneApp again(app.composition(), app.preferences(), app.clock);
    QCOMPARE(again.size(), QSize(913, 655));
}

void TestCorvaneApp::closingWhileArmedPutsTheMotorDownFirst()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    w.window.close();
    QCoreApplication::processEvents();
    // Still open: the disarm has been sent and its answer is awaited.
    QVERIFY(w.window.isVisible());
    QVERIFY(w.window.safeExit().isStandingDown());
    w.app.run(500);
    // The answer has come, but the closing itself may still need turns of the event loop, so this
    // waits for it.
    QTRY_VERIFY(w.window.isHidden());
    QVERIFY(!w.app.firmware().motor().isArmed());
    QVERIFY(!w.app.state().armed());
}

void TestCorvaneApp::aSecondCloseWhileStandingDownClosesAtOnce()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    w.window.close();
    QCoreApplication::processEvents();
    QVERIFY(w.window.isVisible());
    // The bench has been given no time since the first close, so the disarm is still unanswered.
    // The second close must not wait for it.
    w.window.close();
    QTRY_VERIFY(w.window.isHidden());
}

// The bench loses disarms: Escape says so and may be pressed again, and closing keeps the
// window open, then asks before it tries again.
void TestCorvaneApp::aLostDisarmIsNeverTakenForOne()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    BenchFaults faults;
    faults.droppedCommands = {QStringLiteral("disarm")};
    w.app.bench().setFaults(faults);

    QTest::keyClick(&w.window, Qt::Key_Escape);
    // Long enough for the application to give up waiting for the answer and put up its notice.
    w.app.run(6'000);
    QVERIFY(w.app.state().armed());
    QVERIFY(noticeSays(w.window, QStringLiteral("The bench did not confirm the disarm: the motor "
                                                "is still armed. Disarm again, or switch the "
                                                "bench off.")));
    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.app.run(6'000);
    // One frame for each press: the first loss does not block the second try, and nothing is sent
    // again unasked.
    QCOMPARE(disarmsSent(w.app.state()), qsizetype(2));
    QVERIFY(w.app.state().armed());

    w.window.close();
    // Closing waits for the disarm up to SafeExit::capMs; the extra 500 takes the test past that
    // limit.
    w.app.run(SafeExit::capMs + 500);
    QCoreApplication::processEvents();
    QVERIFY(w.window.isVisible());
    QVERIFY(!w.window.safeExit().isStandingDown());
    // The wording differs from the notice after Escape, and the whole text is compared, so the
    // earlier notice cannot satisfy this check.
    QVERIFY(noticeSays(w.window, QStringLiteral("The bench did not confirm the disarm: the motor "
                                                "is still armed, so the window stays open. Close "
                                                "it again to retry, or switch the bench off.")));

    // Closing again asks; the safe way out tries the disarm again, now that the bench hears.
    w.app.bench().setFaults(BenchFaults());
    w.window.close();
    QCoreApplication::processEvents();
    // Dialogs that are not showing may also be among the children, so the visible one is looked
    // for.
    QuestionDialog* question = nullptr;
    for (QuestionDialog* dialog : w.window.findChildren<QuestionDialog*>())
        if (dialog->isVisible())
            question = dialog;
    QVERIFY(question);
    // As the default button it is also what Enter would press, so the quick answer is the one that
    // disarms first.
    QVERIFY(question->preferredButton().isDefault());
    QTest::mouseClick(&question->preferredButton(), Qt::LeftButton);
    w.app.run(1'000);
    // The window may close now because this disarm was answered. The checks below confirm it in
    // the firmware and in the state.
    QTRY_VERIFY(w.window.isHidden());
    QVERIFY(!w.app.firmware().motor().isArmed());
    QVERIFY(!w.app.state().armed());
}

QTEST_MAIN(TestCorvaneApp)
#include "test_corvane_app.moc"

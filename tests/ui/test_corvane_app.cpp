#include "state/locale_provider.h"
#include "ui/controls/notice_card.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/safe_exit.h"
#include "ui/shell/tab_bar.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

namespace {

qsizetype framesSent(const AppState& state)
{
    return std::count_if(state.logs().cbegin(), state.logs().cend(),
                         [](const LogEntry& entry) { return entry.level == LogLevel::tx; });
}

qsizetype disarmsSent(const AppState& state)
{
    return std::count_if(state.logs().cbegin(), state.logs().cend(), [](const LogEntry& entry) {
        return entry.level == LogLevel::tx && entry.message.contains(u"\"disarm\"");
    });
}

// Whether a notice over the window says `text`.
bool noticeSays(const QWidget& window, const QString& text)
{
    for (const NoticeCard* card : window.findChildren<NoticeCard*>()) {
        for (const QLabel* label : card->findChildren<QLabel*>()) {
            if (card->isVisible() && label->text() == text)
                return true;
        }
    }
    return false;
}

struct Window {
    AppOnVirtualBench app;
    CorvaneApp window{app.composition(), app.preferences(), app.clock};

    bool showActive()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class TestCorvaneApp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void escapeDisarmsAnArmedMotor();
    void escapeWithTheMotorDownSendsNothing();
    void escapeWorksOverAPushedPage();
    void titleAndTabsFollowTheLanguage();
    void remembersItsSizeAndPlace();
    void closingWhileArmedPutsTheMotorDownFirst();
    void aSecondCloseWhileStandingDownClosesAtOnce();
    void aLostDisarmIsNeverTakenForOne();
};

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
    QVERIFY(!w.app.state().armed());
    QVERIFY(!w.app.firmware().motor().isArmed());
}

void TestCorvaneApp::escapeWithTheMotorDownSendsNothing()
{
    Window w;
    QVERIFY(w.showActive());
    QVERIFY(w.app.connect());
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
    QVERIFY(!w.window.shell().isVisible());
    QTest::keyClick(page, Qt::Key_Escape);
    w.app.run(500);
    QVERIFY(!w.app.state().armed());
}

void TestCorvaneApp::titleAndTabsFollowTheLanguage()
{
    Window w;
    w.app.composition().localeProvider().setLocale(QLocale(QStringLiteral("en")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    w.app.composition().localeProvider().setLocale(QLocale(QStringLiteral("ru")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Corvane — стенд испытания моторов"));
    QCOMPARE(w.window.shell().rail().button(AppTab::device)->toolTip(),
             QStringLiteral("Подключение"));
    // Back to the system's language.
    w.app.composition().localeProvider().setLocale(std::nullopt);
    const S& system = lookupS(w.app.composition().localeProvider().resolve(QLocale::system()));
    QCOMPARE(w.window.windowTitle(), system.windowTitle());
}

void TestCorvaneApp::remembersItsSizeAndPlace()
{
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
    w.app.run(6'000);
    QVERIFY(w.app.state().armed());
    QVERIFY(noticeSays(w.window, QStringLiteral("The bench did not confirm the disarm: the motor "
                                                "is still armed. Disarm again, or switch the "
                                                "bench off.")));
    QTest::keyClick(&w.window, Qt::Key_Escape);
    w.app.run(6'000);
    QCOMPARE(disarmsSent(w.app.state()), qsizetype(2));
    QVERIFY(w.app.state().armed());

    w.window.close();
    w.app.run(SafeExit::capMs + 500);
    QCoreApplication::processEvents();
    QVERIFY(w.window.isVisible());
    QVERIFY(!w.window.safeExit().isStandingDown());
    QVERIFY(noticeSays(w.window, QStringLiteral("The bench did not confirm the disarm: the motor "
                                                "is still armed, so the window stays open. Close "
                                                "it again to retry, or switch the bench off.")));

    // Closing again asks; the safe way out tries the disarm again, now that the bench hears.
    w.app.bench().setFaults(BenchFaults());
    w.window.close();
    QCoreApplication::processEvents();
    QuestionDialog* question = nullptr;
    for (QuestionDialog* dialog : w.window.findChildren<QuestionDialog*>())
        if (dialog->isVisible())
            question = dialog;
    QVERIFY(question);
    QVERIFY(question->preferredButton().isDefault());
    QTest::mouseClick(&question->preferredButton(), Qt::LeftButton);
    w.app.run(1'000);
    QTRY_VERIFY(w.window.isHidden());
    QVERIFY(!w.app.firmware().motor().isArmed());
    QVERIFY(!w.app.state().armed());
}

QTEST_MAIN(TestCorvaneApp)
#include "test_corvane_app.moc"

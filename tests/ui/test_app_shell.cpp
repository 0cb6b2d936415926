/*
 * Drives a simulated bench through the rig's app and checks that the shell around the tabs follows
 * it. The tests build an AppShell over the rig's context, change the bench, navigator or language
 * through the rig, and then read the result back from the shell's tab bars, screens, shortcuts and
 * notices. Bench time passes when a test calls run() on the app, so a state change has to be given
 * time before it is checked. Where order matters, the shell exists before the change, which shows
 * that it reacts to changes and doesn't just read the state once.
 */
#include "protocol/analizer_status.h"
#include "support/faulty_file_writer.h"
#include "support/file_size_limit.h"
#include "ui/controls/notice_messenger.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/breakpoints.h"
#include "ui/shell/mobile_header.h"
#include "ui/shell/tab_bar.h"
#include "ui/shell/tab_lock.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QShortcut>
#include <QTest>

using namespace corvane;
using corvane::testing::FaultyFileWriter;
using corvane::testing::FileSizeLimit;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

namespace {

// Where the bench stands when the operator looks at the tabs.
enum class Situation {
    idle,
    programRunning,
    armedBeforeAnyRun,
    armedAfterAProgram,
    bridged,
    faulted
};

// A fault has to be in the configuration before the rig is built; the other situations start from
// the default bench and are reached by what bringAbout does after connecting.
VirtualBenchConfig benchFor(Situation situation)
{
    VirtualBenchConfig config;
    if (situation == Situation::faulted)
        config.faults.startupSensorErrors = AnalizerStatus::Hx711Error;
    return config;
}

// Connects and then drives the bench into the situation. False means that a step was refused or
// the state was not reached, so the caller fails at the setup and not later at a puzzling list of
// locks.
bool bringAbout(WindowRig& rig, Situation situation)
{
    AppState& state = rig.app.state();
    if (!rig.app.connect())
        return false;
    switch (situation) {
    case Situation::idle:
    case Situation::faulted:
        return true;
    case Situation::programRunning:
        if (!rig.app.arm())
            return false;
        // startCurrentProcedure takes no mode, so the mode is set before it.
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        rig.app.run(2'000);
        // The sweep must still be going after the 2 seconds; had it ended, the bench would be in
        // another situation with other locks.
        return state.analyzing();
    case Situation::armedBeforeAnyRun: {
        if (!rig.app.arm())
            return false;
        // The direct control screen records a manual session on arming; without one the
        // motor is armed with no run started.
        return state.armed() && !state.recording();
    }
    case Situation::armedAfterAProgram:
        if (!rig.app.arm())
            return false;
        state.setMode(AnalyzeMode::sweep);
        state.startCurrentProcedure();
        rig.app.run(2'000);
        state.stopAnalysis();
        rig.app.run(2'000);
        // A recording still open here would mean the stopped program has not finished, which is
        // not the situation wanted.
        if (state.recording())
            return false;
        // Ends armed whether or not the stop left the motor armed: arm() is called just when it
        // did not.
        return state.armed() || rig.app.arm();
    case Situation::bridged: {
        // The probe holds the started task while the bench runs, because its outcome is known only
        // after some bench time. Success of the task and the resulting state are both required.
        TaskProbe<void> bridging(state.startEscPassthrough());
        rig.app.run(300);
        return bridging.succeeded() && state.escPassthrough();
    }
    }
    // Reached only by a value outside the enum, since each case above returns. With no default
    // label, a compiler can warn when a new situation is left out.
    return false;
}

// Locks are compared as words so that a failed comparison prints something readable. An open tab
// gives "-", and a value outside the enum gives an empty string, which matches no expected entry.
QString lockName(std::optional<TabShut> lock)
{
    if (!lock)
        return QStringLiteral("-");
    switch (*lock) {
    case TabShut::working:
        return QStringLiteral("working");
    case TabShut::faulted:
        return QStringLiteral("faulted");
    case TabShut::passthrough:
        return QStringLiteral("passthrough");
    }
    return {};
}

} // namespace

class TestAppShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storageTroubleIsANoticeOverAnyPage();
    void locks_data();
    void locks();
    void escapeIsNotAShellShortcut();
    void layoutFollowsTheWidth_data();
    void layoutFollowsTheWidth();
    void screensKeepTheirPlaceAcrossTabs();
    void languageSwitchRewritesTheTabs();
};

void TestAppShell::initTestCase()
{
    ThemeStyle::apply(*qApp);
}

// Ctrl with a digit aims at the tab in that position of the list, counted from 1. In the idle row
// Ctrl+6 aims at the sixth entry, which is open, so the reports come up; where the aimed entry is
// locked, afterCtrl equals current.
void TestAppShell::locks_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<AppTab>("current");
    // The lock of each tab in tab order.
    QTest::addColumn<QStringList>("locks");
    QTest::addColumn<int>("ctrlDigit");
    QTest::addColumn<AppTab>("afterCtrl");

    const QString w = QStringLiteral("working"), f = QStringLiteral("faulted"),
                  p = QStringLiteral("passthrough"), o = QStringLiteral("-");
    QTest::newRow("idle: every tab open, Ctrl+6 goes to the reports")
        << Situation::idle << AppTab::device << QStringList{o, o, o, o, o, o, o, o} << 6
        << AppTab::results;
    QTest::newRow("a program runs: only its tab and the reading tabs open; Ctrl+1 stays")
        << Situation::programRunning << AppTab::automatic << QStringList{w, w, w, w, o, o, o, o}
        << 1 << AppTab::automatic;
    // The tab in view is the logs, yet the third entry is the open one: the working tab follows
    // from what the bench is doing, not from where the operator is.
    QTest::newRow("armed before any run: direct control is the working tab, open from logs")
        << Situation::armedBeforeAnyRun << AppTab::logs << QStringList{w, w, o, w, w, o, o, o} << 3
        << AppTab::manual;
    QTest::newRow("armed after a program: the program run tab stays the working tab")
        << Situation::armedAfterAProgram << AppTab::results << QStringList{w, w, w, w, o, o, o, o}
        << 5 << AppTab::automatic;
    QTest::newRow("bridged: everything but the connection tab; Ctrl+6 does nothing")
        << Situation::bridged << AppTab::device << QStringList{o, p, p, p, p, p, p, p} << 6
        << AppTab::device;
    QTest::newRow("a fault closes direct control and both program tabs, not the profiles")
        << Situation::faulted << AppTab::device << QStringList{o, o, f, f, f, o, o, o} << 2
        << AppTab::profile;
    // Same locks as the row above, but the third entry is "faulted" where the second was open, so
    // this time the shortcut has no effect.
    QTest::newRow("a fault: Ctrl+3 does nothing")
        << Situation::faulted << AppTab::device << QStringList{o, o, f, f, f, o, o, o} << 3
        << AppTab::device;
}

// The shell is built and shown before the bench is brought into the situation, so the locks must
// follow the state as it changes.
void TestAppShell::locks()
{
    QFETCH(Situation, situation);
    QFETCH(AppTab, current);
    QFETCH(QStringList, locks);
    QFETCH(int, ctrlDigit);
    QFETCH(AppTab, afterCtrl);

    WindowRig rig(benchFor(situation));
    AppShell shell(rig.context);
    shell.resize(1000, 700);
    shell.show();
    // Qt delivers shortcuts to the active window, so the Ctrl check at the end needs more than a
    // window that is merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&shell));
    QVERIFY(bringAbout(rig, situation));
    rig.navigator.go(current);

    QStringList shown;
    for (const AppTab tab : allAppTabs) {
        const TabButton* rail = shell.rail().button(tab);
        const TabButton* bottom = shell.bottomBar().button(tab);
        shown.append(lockName(rail->lock()));
        // At this width only the rail is visible, but the hidden bottom bar has to carry the same
        // locks, ready for a narrower window.
        QCOMPARE(lockName(bottom->lock()), lockName(rail->lock()));
        QCOMPARE(rail->selected(), tab == current);
        // A locked tab explains in its tooltip why it is shut; an open one shows its name.
        const QString tooltip =
            rail->lock() ? tabShutReason(S::english(), *rail->lock()) : tabLabel(S::english(), tab);
        QCOMPARE(rail->toolTip(), tooltip);
    }
    QCOMPARE(shown, locks);

    // A click on a closed tab does nothing, as the shortcut does.
    for (const AppTab tab : allAppTabs) {
        // Open tabs are skipped because a click there would navigate away, and the shortcut below
        // has to start from `current`.
        if (!shell.rail().button(tab)->lock())
            continue;
        QTest::mouseClick(shell.rail().button(tab), Qt::LeftButton);
        QCOMPARE(rig.navigator.current(), current);
    }
    // Qt's digit keys have consecutive codes, so Key_0 + 6 is Key_6.
    QTest::keyClick(&shell, Qt::Key(Qt::Key_0 + ctrlDigit), Qt::ControlModifier);
    QCOMPARE(rig.navigator.current(), afterCtrl);
    QCOMPARE(shell.screen(afterCtrl)->isVisible(), true);
}

void TestAppShell::escapeIsNotAShellShortcut()
{
    // Escape disarms from anywhere in the window, pages pushed over the shell included, so
    // the window holds it; the shell must not take it first.
    WindowRig rig;
    AppShell shell(rig.context);
    const QList<QShortcut*> shortcuts = shell.findChildren<QShortcut*>();
    // The count, one shortcut for each of the eight tabs, also keeps the loop below from passing
    // on an empty list.
    QCOMPARE(shortcuts.size(), 8);
    for (const QShortcut* shortcut : shortcuts)
        QVERIFY(shortcut->key() != QKeySequence(Qt::Key_Escape));
}

// 719 and 720 stand on either side of the switch between layouts, so moving the breakpoint by one
// pixel breaks a row.
void TestAppShell::layoutFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    QTest::newRow("400") << 400 << true;
    QTest::newRow("719") << 719 << true;
    QTest::newRow("720") << 720 << false;
    QTest::newRow("1120") << 1120 << false;
    QTest::newRow("2560") << 2560 << false;
}

void TestAppShell::layoutFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, compact);
    WindowRig rig;
    AppShell shell(rig.context);
    shell.resize(width, 700);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QCOMPARE(shell.layoutSize() == LayoutSize::compact, compact);
    QCOMPARE(shell.header().isVisible(), compact);
    QCOMPARE(shell.bottomBar().isVisible(), compact);
    QCOMPARE(shell.rail().isVisible(), !compact);
    // Checked in both layouts, so the rail keeps its width even while hidden.
    QCOMPARE(shell.rail().width(), TabBar::thickness);
    if (compact) {
        QCOMPARE(shell.bottomBar().height(), TabBar::thickness);
        QCOMPARE(shell.header().height(), MobileHeader::stripHeight);
        // The eight tabs share the width evenly.
        const int share = shell.bottomBar().button(AppTab::device)->width();
        // One pixel of difference is allowed because a width need not divide by eight: 719 is 8 ×
        // 89 + 7, so some tabs may get 90 pixels and others 89.
        for (const AppTab tab : allAppTabs)
            QVERIFY(qAbs(shell.bottomBar().button(tab)->width() - share) <= 1);
    }
}

void TestAppShell::screensKeepTheirPlaceAcrossTabs()
{
    WindowRig rig;
    AppShell shell(rig.context);
    shell.resize(900, 700);
    shell.show();
    // The pointer is kept from before the first visit. Finding the same widget after a round trip
    // shows that the screen was hidden and not rebuilt, so what it held is still there.
    QWidget* logs = shell.screen(AppTab::logs);
    rig.navigator.go(AppTab::logs);
    QVERIFY(logs->isVisible());
    rig.navigator.go(AppTab::settings);
    QVERIFY(!logs->isVisible());
    rig.navigator.go(AppTab::logs);
    QCOMPARE(shell.screen(AppTab::logs), logs);
    QVERIFY(logs->isVisible());
}

void TestAppShell::languageSwitchRewritesTheTabs()
{
    WindowRig rig;
    AppShell shell(rig.context);
    // With an idle bench no lock reason takes the place of the name in the tooltip.
    QCOMPARE(shell.rail().button(AppTab::program)->toolTip(), QStringLiteral("Program"));
    rig.language.set(S::russian());
    QCOMPARE(shell.rail().button(AppTab::program)->toolTip(), QStringLiteral("Выбор программы"));
    QCOMPARE(shell.bottomBar().button(AppTab::automatic)->accessibleName(),
             QStringLiteral("Работа по программе"));
}

// Two separate storage faults in one run: first the journal cannot grow, then the report cannot be
// written. The first recovers by itself and must say so; the second leaves the samples in the
// journal.
void TestAppShell::storageTroubleIsANoticeOverAnyPage()
{
    FaultyFileWriter writer;
    // The writer is declared before the rig and so outlives it; the test changes its fault later,
    // while the rig is using it.
    WindowRig rig({}, std::nullopt, writer);
    AppShell shell(rig.context);
    shell.resize(1280, 800);
    shell.show();
    // Dismissed notices are left out, so a test sees just those still standing in the given tone.
    const auto noticesIn = [&shell](NoteTone tone) {
        QStringList texts;
        for (const Notice& notice : shell.messenger().controller().notices())
            if (notice.tone == tone && !notice.dismissed)
                texts << notice.message;
        return texts;
    };
    AppState& state = rig.app.state();
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());
    state.startManualRun();
    rig.app.run(1'000);
    {
        // Caps file size at 4096 bytes for the length of this block, so the growing journal runs
        // into it. The cap must be gone before the recovery below can happen.
        const FileSizeLimit full(4096);
        // Stops at the first fault, and gives up after 20 simulated seconds so that a fault that
        // never comes fails the check instead of hanging the test.
        for (int second = 0; second < 20 && !state.recordingFault(); ++second)
            rig.app.run(1'000);
        QVERIFY(state.recordingFault());
    }
    // No bench time has passed since the cap was lifted, so the fault still stands and its text
    // can be read for the expected message.
    QCOMPARE(noticesIn(NoteTone::danger),
             QStringList{QStringLiteral("Samples are not reaching the disk: %1. They are kept in "
                                        "memory and written as soon as the disk takes them again.")
                             .arg(*state.recordingFault())});
    rig.app.run(500);
    QVERIFY(!state.recordingFault());
    QCOMPARE(noticesIn(NoteTone::success),
             QStringList{
                 QStringLiteral("Samples reach the disk again: the journal holds the whole run.")});

    writer.setFault(FaultyFileWriter::Fault::refuse);
    // Disarming ends the run and with it starts the save of the report, which the writer now
    // refuses.
    TaskProbe<void> disarming(state.disarm());
    rig.app.run(300);
    // A save must exist and have failed; the journal path read below belongs to that save.
    QVERIFY(state.taskSave() && !state.taskSave()->saved());
    QVERIFY(noticesIn(NoteTone::danger)
                .contains(QStringLiteral("The report was not saved: No space left on device. Its "
                                         "samples are kept in the journal %1, to be recovered at "
                                         "the next start.")
                              .arg(*state.taskSave()->journalPath)));
}

QTEST_MAIN(TestAppShell)
#include "test_app_shell.moc"

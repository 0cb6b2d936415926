/*
 * Builds a StatusBar on a fresh WindowRig in each test of the bar, changes the application's
 * state, language or size around it, and reads back what the items, the dot and the disconnect
 * button show. Expected texts come from the same text functions given an explicit language, so the
 * tests check which text is chosen and not its wording. Most comparisons follow a change directly,
 * so the bar has to update within the call that makes the change. Disconnecting is different: a
 * test starts it by a click or a TaskProbe, then runs rig.app before it checks the outcome.
 */
#include "l10n/archive_window_texts.h"
#include "l10n/program_texts.h"
#include "l10n/question_texts.h"
#include "l10n/status_bar_texts.h"
#include "state/archive_keeper.h"
#include "state/virtual_bench_choice.h"
#include "ui/controls/status_dot.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/status_bar.h"
#include "ui/shell/status_item.h"
#include "ui/shell/window_questions.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace corvane;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

namespace {

// How far bringAbout takes a fresh rig. The steps build on each other: armed connects first and
// then arms.
enum class Stand { disconnected, connected, armed };

// The bar in a window of its own, with the window's questions, at `width`.
struct BarWindow {
    // The questions get the rig's state and language, so a disconnection asked for through the bar
    // can open its dialog over this window.
    BarWindow(WindowRig& rig, int width)
        : bar(new StatusBar(rig.context, &window)), questions(rig.app.state(), rig.language, window)
    {
        // The layout ties the bar's width to the window's, so a test resizes the bar by resizing
        // the window. The stretch takes the height left below the bar.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(bar);
        column->addStretch(1);
        window.resize(width, 300);
        window.show();
    }

    // Must stay the first member: the bar and the questions are both built from it, and it is
    // destroyed after the questions. It owns the bar as a child widget, which is why nothing
    // deletes that pointer.
    QWidget window;
    StatusBar* bar;
    WindowQuestions questions;
};

// Returns false when a step fails, so callers wrap it in QVERIFY. Arming is not tried if
// connecting failed.
bool bringAbout(WindowRig& rig, Stand stand)
{
    switch (stand) {
    case Stand::disconnected:
        return true;
    case Stand::connected:
        return rig.app.connect();
    case Stand::armed:
        return rig.app.connect() && rig.app.arm();
    }
    // Reached only by a value outside the enumeration, since each named case returns.
    return false;
}

} // namespace

// Lets the type travel in a QVariant, which addColumn and QFETCH rely on. The macro has to stand
// at global scope, hence its place between the anonymous namespace and the class.
Q_DECLARE_METATYPE(Stand)

class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the others, and a slot
    // ending in _data fills the rows for the test it is named after. A renamed test needs its
    // _data slot renamed with it.
    void initTestCase();
    void itemsJoinAtTheBarsOwnWidth_data();
    void itemsJoinAtTheBarsOwnWidth();
    void dotTellsWhereTheBenchStands_data();
    void dotTellsWhereTheBenchStands();
    void itemsNameWhatIsChosen();
    void itemsGoToTheirTab_data();
    void itemsGoToTheirTab();
    void languageSwitchRewritesTheBar();
    void virtualBenchIsMarked_data();
    void virtualBenchIsMarked();
    void disconnectWhileArmedAsksFirst_data();
    void disconnectWhileArmedAsksFirst();
    void disconnectingCannotBePressedAgain();
    void disconnectWithNothingAtStakeAsksNothing();
    void archiveStateShowsWhenItMatters_data();
    void archiveStateShowsWhenItMatters();
    void archiveStateSaysWhyAndLeadsToSettings();
};

namespace {

// ready and waiting use the same usable file; waiting then adds a count of 3 reports. unchecked
// leaves the keeper as the rig made it.
enum class ArchiveStand { unchecked, ready, unreachable, waiting };

// Puts the application's archive where `stand` wants it: a file in `folder`, or a path under
// a file, where none can be made.
void standArchive(AppState& state, ArchiveStand stand, const QTemporaryDir& folder)
{
    ArchiveKeeper& keeper = state.archiveKeeper();
    if (stand == ArchiveStand::unchecked)
        return;
    if (stand == ArchiveStand::unreachable) {
        // Opening for writing creates the file on disk. It stays there after this object closes
        // it, and that is what makes "file/a.sqlite" impossible to create.
        QFile blocker(folder.filePath("file"));
        blocker.open(QIODevice::WriteOnly);
        keeper.setLocation(ArchiveLocation::parse("sqlite:" + folder.filePath("file/a.sqlite")));
    } else {
        keeper.setLocation(ArchiveLocation::parse("sqlite:" + folder.filePath("a.sqlite")));
    }
    // The check has to follow setLocation, since it is the new place that is to be judged. The
    // waiting count is set last, on an archive already checked.
    keeper.check();
    if (stand == ArchiveStand::waiting)
        keeper.setWaiting(3);
}

} // namespace

Q_DECLARE_METATYPE(ArchiveStand)

void TestStatusBar::archiveStateShowsWhenItMatters_data()
{
    // The rows pin two rules. A ready or unchecked archive is shown only in a wide bar, with the
    // step between 1099 and 1100; an unreachable archive or waiting reports are shown even at 400.
    QTest::addColumn<int>("width");
    QTest::addColumn<ArchiveStand>("stand");
    QTest::addColumn<bool>("shown");
    QTest::newRow("narrow, ready") << 800 << ArchiveStand::ready << false;
    QTest::newRow("narrow, not checked") << 800 << ArchiveStand::unchecked << false;
    QTest::newRow("narrow, unreachable") << 400 << ArchiveStand::unreachable << true;
    QTest::newRow("narrow, reports waiting") << 400 << ArchiveStand::waiting << true;
    QTest::newRow("1099, ready") << 1099 << ArchiveStand::ready << false;
    QTest::newRow("1100, ready") << 1100 << ArchiveStand::ready << true;
    QTest::newRow("wide, not checked") << 1280 << ArchiveStand::unchecked << true;
}

void TestStatusBar::archiveStateShowsWhenItMatters()
{
    QFETCH(int, width);
    QFETCH(ArchiveStand, stand);
    QFETCH(bool, shown);
    WindowRig rig;
    QWidget window;
    window.resize(2000, 200);
    StatusBar bar(rig.context, &window);
    window.show();
    // The window has no layout, so the width set here stays as given.
    bar.setGeometry(0, 0, width, StatusBar::barHeight);
    QTemporaryDir folder;
    // The bar follows the archive's state as it changes, not only as it starts.
    standArchive(rig.app.state(), stand, folder);

    QCOMPARE(!bar.archiveItem().isHidden(), shown);
    // QRect::right() is left + width - 1, so an item ending flush with a bar 400 wide gives 399
    // and passes, while one pixel more gives 400 and fails.
    if (shown)
        QVERIFY(bar.archiveItem().geometry().right() < width);
}

void TestStatusBar::archiveStateSaysWhyAndLeadsToSettings()
{
    WindowRig rig;
    QWidget window;
    StatusBar bar(rig.context, &window);
    // At 1280 the archive item is on show whatever its state, so it can be read before the check
    // and clicked at the end.
    window.resize(1280, 100);
    bar.setGeometry(0, 0, 1280, StatusBar::barHeight);
    window.show();
    const S& s = S::english();
    QCOMPARE(bar.archiveItem().value(), archiveNotCheckedYet(s));
    QCOMPARE(bar.archiveItem().emphasis(), StatusItem::Emphasis::dimmed);

    QTemporaryDir folder;
    standArchive(rig.app.state(), ArchiveStand::unreachable, folder);
    QCOMPARE(bar.archiveItem().caption(), archiveStatusCaption(s));
    QCOMPARE(bar.archiveItem().value(), archiveUnreachable(s));
    QCOMPARE(bar.archiveItem().emphasis(), StatusItem::Emphasis::strong);
    QVERIFY2(bar.archiveItem().toolTip().contains(folder.filePath("file/a.sqlite")),
             qPrintable(bar.archiveItem().toolTip()));
    // The count arrives while the archive is still unreachable; the tag must appear without a new
    // check.
    rig.app.state().archiveKeeper().setWaiting(2);
    QCOMPARE(bar.archiveItem().tag(), archiveWaitingTag(s, 2));

    QTest::mouseClick(&bar.archiveItem(), Qt::LeftButton);
    QCOMPARE(rig.navigator.current(), AppTab::settings);
}

void TestStatusBar::initTestCase()
{
    // Applied to the whole application before any widget exists, so sizes are measured with the
    // program's own style.
    ThemeStyle::apply(*qApp);
}

void TestStatusBar::itemsJoinAtTheBarsOwnWidth_data()
{
    // Widths come in pairs around each step: 559 and 560 for the profile and program items, 859
    // and 860 for the test item. The bench item has no column because it is expected at each
    // width.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("profileAndProgram");
    QTest::addColumn<bool>("test");
    QTest::newRow("400") << 400 << false << false;
    QTest::newRow("559") << 559 << false << false;
    QTest::newRow("560") << 560 << true << false;
    QTest::newRow("859") << 859 << true << false;
    QTest::newRow("860") << 860 << true << true;
    QTest::newRow("1280") << 1280 << true << true;
}

void TestStatusBar::itemsJoinAtTheBarsOwnWidth()
{
    QFETCH(int, width);
    QFETCH(bool, profileAndProgram);
    QFETCH(bool, test);
    WindowRig rig;
    // A window far wider than the bar: only the bar's own width counts.
    QWidget window;
    window.resize(2000, 200);
    StatusBar bar(rig.context, &window);
    window.show();
    bar.setGeometry(0, 0, width, StatusBar::barHeight);

    QVERIFY(!bar.benchItem().isHidden());
    QCOMPARE(!bar.profileItem().isHidden(), profileAndProgram);
    QCOMPARE(!bar.programItem().isHidden(), profileAndProgram);
    QCOMPARE(!bar.testItem().isHidden(), test);
    // Whatever shows fits the bar.
    for (const StatusItem* item :
         {&bar.benchItem(), &bar.profileItem(), &bar.programItem(), &bar.testItem()}) {
        // Hidden items are skipped, as their geometry says nothing about whether the visible ones
        // fit.
        if (!item->isHidden())
            QVERIFY(item->geometry().right() < width);
    }
}

void TestStatusBar::dotTellsWhereTheBenchStands_data()
{
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("tooltip");
    // English is expected because a new rig starts in it; tests that need Russian set it
    // themselves.
    const S& s = S::english();
    QTest::newRow("disconnected") << Stand::disconnected << ThemeColors::textDimmed()
                                  << notConnectedDot(s);
    QTest::newRow("connected") << Stand::connected << ThemeColors::success()
                               << benchConnectedDot(s);
    QTest::newRow("armed") << Stand::armed << ThemeColors::danger() << motorArmedDot(s);
}

void TestStatusBar::dotTellsWhereTheBenchStands()
{
    QFETCH(Stand, stand);
    QFETCH(QColor, colour);
    QFETCH(QString, tooltip);
    WindowRig rig;
    // Built before the state is brought about, so the bar has to follow the changes and not just
    // read the state once.
    StatusBar bar(rig.context);
    QVERIFY(bringAbout(rig, stand));

    QCOMPARE(bar.dot().colour(), colour);
    QCOMPARE(bar.dot().toolTip(), tooltip);
    // isHidden reads the button's own flag. isVisible would be false in each row, since this bar
    // is never shown.
    QCOMPARE(bar.disconnectButton().isHidden(), stand == Stand::disconnected);
    if (stand != Stand::disconnected)
        QCOMPARE(bar.disconnectButton().toolTip(),
                 disconnectFrom(S::english(), rig.app.state().benchName()));
}

void TestStatusBar::itemsNameWhatIsChosen()
{
    WindowRig rig;
    AppState& state = rig.app.state();
    StatusBar bar(rig.context);
    const S& s = S::english();

    QCOMPARE(bar.benchItem().value(), noBenchValue(s));
    QCOMPARE(bar.testItem().value(), unnamedTestValue(s));
    QCOMPARE(bar.testItem().emphasis(), StatusItem::Emphasis::dimmed);

    QVERIFY(rig.app.connect());
    QCOMPARE(bar.benchItem().value(), state.benchName());
    QCOMPARE(bar.benchItem().emphasis(), StatusItem::Emphasis::strong);
    // Ends the test before the optional is dereferenced below if no profile is active.
    QVERIFY(state.activeProfileName().has_value());
    QCOMPARE(bar.profileItem().value(), *state.activeProfileName());
    QCOMPARE(bar.profileItem().emphasis(), StatusItem::Emphasis::plain);

    state.setMode(AnalyzeMode::thermal);
    QCOMPARE(bar.programItem().value(), procedureTitle(s, AnalyzeMode::thermal));
    state.setTestName(QStringLiteral("Prop A vs B"));
    QCOMPARE(bar.testItem().value(), QStringLiteral("Prop A vs B"));
    QCOMPARE(bar.testItem().emphasis(), StatusItem::Emphasis::plain);

    // Disconnecting is a task that needs the application to run; the probe holds it while run
    // carries it forward.
    TaskProbe<bool> leaving(state.disconnect());
    rig.app.run(1'000);
    QVERIFY(!state.isConnected());
    QCOMPARE(bar.benchItem().value(), noBenchValue(s));
}

void TestStatusBar::itemsGoToTheirTab_data()
{
    // An index into the array of items that the test builds, so both lists must keep the order
    // bench, profile, program, test. For example, i = 3 gives "test, clicked" and "test, Space",
    // both expecting AppTab::program.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<AppTab>("tab");
    const std::pair<const char*, AppTab> items[] = {{"bench", AppTab::device},
                                                    {"profile", AppTab::profile},
                                                    {"program", AppTab::program},
                                                    {"test", AppTab::program}};
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s, clicked", items[i].first) << i << false << items[i].second;
        QTest::addRow("%s, Space", items[i].first) << i << true << items[i].second;
    }
}

void TestStatusBar::itemsGoToTheirTab()
{
    QFETCH(int, item);
    QFETCH(bool, byKeyboard);
    QFETCH(AppTab, tab);
    WindowRig rig;
    QWidget window;
    StatusBar bar(rig.context, &window);
    window.resize(1280, 100);
    bar.setGeometry(0, 0, 1280, StatusBar::barHeight);
    window.show();
    // Input is sent only once the window is really on screen; a timeout fails the test here and
    // not at a later comparison.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start on a tab none of the items lead to.
    rig.navigator.go(AppTab::logs);

    StatusItem* items[] = {&bar.benchItem(), &bar.profileItem(), &bar.programItem(),
                           &bar.testItem()};
    StatusItem& target = *items[item];
    QVERIFY(!target.accessibleName().isEmpty());
    if (byKeyboard) {
        // Masked, because a policy such as Qt::StrongFocus holds the Tab bit together with others.
        QCOMPARE(target.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_Space);
    } else {
        QTest::mouseClick(&target, Qt::LeftButton);
    }
    QCOMPARE(rig.navigator.current(), tab);
}

void TestStatusBar::languageSwitchRewritesTheBar()
{
    WindowRig rig;
    StatusBar bar(rig.context);
    QVERIFY(rig.app.connect());
    const S& ru = S::russian();
    // The language changes after the bar is built and connected, so the texts must be rewritten in
    // place.
    rig.language.set(ru);

    QCOMPARE(bar.benchItem().caption(), benchCaption(ru));
    QCOMPARE(bar.profileItem().caption(), profileCaption(ru));
    QCOMPARE(bar.programItem().value(), procedureTitle(ru, rig.app.state().mode()));
    QCOMPARE(bar.testItem().value(), unnamedTestValue(ru));
    QCOMPARE(bar.dot().toolTip(), benchConnectedDot(ru));
    QCOMPARE(bar.disconnectButton().toolTip(), disconnectFrom(ru, rig.app.state().benchName()));
    // Guards the comparisons above: if both languages gave the same caption, they could pass
    // without any rewriting.
    QVERIFY(bar.benchItem().caption() != benchCaption(S::english()));
}

void TestStatusBar::virtualBenchIsMarked_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("from the start") << true;
    QTest::newRow("chosen later") << false;
}

// Figures from the simulated motor must not pass for a real one's: while the session runs on
// the virtual bench the connected bench carries a mark, in the window's language.
void TestStatusBar::virtualBenchIsMarked()
{
    QFETCH(bool, fromTheStart);
    WindowRig rig;
    VirtualBenchChoice& choice = rig.context.virtualBench;
    // Counts calls of the callback, to show that choosing the virtual bench puts it on air exactly
    // once.
    int putOnAir = 0;
    if (fromTheStart)
        choice.markInUse();
    else
        choice.setPutOnAir([&putOnAir] { ++putOnAir; });
    // Comes after markInUse in the first row, so there the bar must pick up a choice made before
    // it existed; in the second row it must notice the later one.
    BarWindow shown(rig, 800);
    StatusItem& bench = shown.bar->benchItem();
    const S& s = S::english();

    QVERIFY(rig.app.connect());
    if (!fromTheStart) {
        // A real bench's name carries no mark.
        QVERIFY(bench.tag().isEmpty());
        QVERIFY(!bench.toolTip().contains(virtualBenchExplanation(s)));
        // Called while a bench is connected: the mark has to appear without a new connection.
        choice.use();
        QCOMPARE(putOnAir, 1);
    }
    QCOMPARE(bench.value(), rig.app.state().benchName());
    QCOMPARE(bench.tag(), virtualBenchTag(s));
    QVERIFY(bench.toolTip().contains(virtualBenchExplanation(s)));
    QVERIFY(bench.accessibleDescription().contains(virtualBenchExplanation(s)));
    // The mark stays whole in a narrow bar: the value is what gives way.
    shown.window.resize(400, 300);
    // Lets pending layout events through, so that the geometry read below belongs to the narrow
    // bar.
    QCoreApplication::processEvents();
    QLabel* mark = nullptr;
    // The mark is found by its text among the item's child labels. If none matches, the pointer
    // stays null, which the next check tests before using it.
    for (QLabel* label : bench.findChildren<QLabel*>())
        if (label->text() == bench.tag())
            mark = label;
    QVERIFY(mark && mark->isVisible());
    QVERIFY(mark->geometry().right() < bench.width());
    // A label at least as wide as its size hint has its text uncut.
    QVERIFY(mark->width() >= mark->sizeHint().width());

    rig.language.set(S::russian());
    QCOMPARE(bench.tag(), virtualBenchTag(S::russian()));
    QVERIFY(bench.tag() != virtualBenchTag(s));
    QVERIFY(bench.toolTip().contains(virtualBenchExplanation(S::russian())));
    // Taken while the mark is on show. After disconnecting, the minimum must be smaller, which
    // proves the mark gives its room back and does not just turn blank.
    const int markedMinimum = bench.minimumSizeHint().width();

    TaskProbe<bool> leaving(rig.app.state().disconnect());
    rig.app.run(1'000);
    QCOMPARE(bench.value(), noBenchValue(S::russian()));
    QVERIFY(bench.tag().isEmpty());
    QVERIFY(!bench.toolTip().contains(virtualBenchExplanation(S::russian())));
    QVERIFY(bench.minimumSizeHint().width() < markedMinimum);
}

void TestStatusBar::disconnectWhileArmedAsksFirst_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("stay connected") << false;
    QTest::newRow("disconnect") << true;
}

void TestStatusBar::disconnectWhileArmedAsksFirst()
{
    QFETCH(bool, leave);
    WindowRig rig;
    AppState& state = rig.app.state();
    BarWindow shown(rig, 1280);
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());
    StatusBar& bar = *shown.bar;

    QTest::mouseClick(&bar.disconnectButton(), Qt::LeftButton);
    rig.app.run(100);
    const QList<QuestionDialog*> asked = shown.questions.openDialogs();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first()->title(), leaveTitle(S::english()));
    QCOMPARE(asked.first()->text(), leaveArmedText(S::english()));
    // Nothing is left while the operator thinks.
    rig.app.run(2'000);
    QVERIFY(state.isConnected());

    // The danger button agrees to disconnect, the safe button keeps the connection.
    QTest::mouseClick(leave ? &asked.first()->dangerButton() : &asked.first()->safeButton(),
                      Qt::LeftButton);
    rig.app.run(1'000);
    // With leave true the session ends and the button goes; with leave false the session and the
    // button both stay.
    QCOMPARE(state.isConnected(), !leave);
    QVERIFY(!bar.isDisconnecting());
    QCOMPARE(bar.disconnectButton().isHidden(), leave);
    // Declining must undo what the press did: the motor is still armed, and the button is enabled
    // again with its usual tool tip.
    if (!leave) {
        QVERIFY(state.armed());
        QVERIFY(bar.disconnectButton().isEnabled());
        QCOMPARE(bar.disconnectButton().toolTip(), disconnectFrom(S::english(), state.benchName()));
    }
}

void TestStatusBar::disconnectingCannotBePressedAgain()
{
    WindowRig rig;
    AppState& state = rig.app.state();
    BarWindow shown(rig, 800);
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());
    StatusBar& bar = *shown.bar;
    QToolButton& button = bar.disconnectButton();

    QTest::mouseClick(&button, Qt::LeftButton);
    // The question comes first: nothing is being closed until the operator agrees.
    QVERIFY(!bar.isDisconnecting());
    QCOMPARE(button.toolTip(), disconnectFrom(S::english(), state.benchName()));
    // The button is already disabled while the question is open, although isDisconnecting() is
    // still false.
    QVERIFY(!button.isEnabled());
    // A second press neither asks again nor starts a second disconnection.
    QTest::mouseClick(&button, Qt::LeftButton);
    // Tries the other way in: click() goes past the mouse events, but does nothing on a disabled
    // button.
    bar.disconnectButton().click();
    QCOMPARE(shown.questions.openDialogs().size(), 1);

    // What the bar shows while the link closes (over at once on the virtual bench), and
    // whether the question was still open then.
    QStringList whileClosing;
    // The closing state is too brief to look at after the click, so it is recorded from inside the
    // signal. Qt calls slots in the order they were connected, so this one runs after those
    // connected when the bar was built.
    QObject::connect(&state, &AppState::sessionChanged, &bar, [&] {
        if (state.isDisconnecting())
            whileClosing << QStringLiteral("%1 enabled=%2 asked=%3")
                                .arg(button.toolTip())
                                .arg(button.isEnabled())
                                .arg(shown.questions.openDialogs().size());
    });
    QTest::mouseClick(&shown.questions.openDialogs().first()->dangerButton(), Qt::LeftButton);
    // Without this, an empty list would let the loop below pass with nothing compared.
    QVERIFY(!whileClosing.isEmpty());
    // Booleans are written as numbers, so a disabled button with the dialog already gone reads
    // "enabled=0 asked=0" after the closing text.
    for (const QString& shownThen : std::as_const(whileClosing))
        QCOMPARE(shownThen, disconnectingText(S::english()) + QStringLiteral(" enabled=0 asked=0"));
    rig.app.run(1'000);
    QVERIFY(!state.isConnected());
    QVERIFY(!bar.isDisconnecting());
    QVERIFY(button.isHidden());
}

void TestStatusBar::disconnectWithNothingAtStakeAsksNothing()
{
    WindowRig rig;
    BarWindow shown(rig, 800);
    // Connected but not armed, which is the case where a press may disconnect without a question.
    QVERIFY(rig.app.connect());

    QTest::mouseClick(&shown.bar->disconnectButton(), Qt::LeftButton);
    // Looked at before any time runs, then the disconnection is carried to its end below.
    QVERIFY(shown.questions.openDialogs().isEmpty());
    rig.app.run(1'000);
    QVERIFY(!rig.app.state().isConnected());
    QVERIFY(!shown.bar->isDisconnecting());
    QVERIFY(shown.bar->disconnectButton().isHidden());
}

// Creates the QApplication and runs the slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestStatusBar)
#include "test_status_bar.moc"

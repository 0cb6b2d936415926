/*
 * Drives the manual mode tab against a virtual bench and checks what the operator sees and can
 * press, from a bench not yet connected to a session saved, refused or cut. Each test builds its
 * own Screen, so neither bench nor app state passes from one test to the next. The usual path is
 * to connect, arm through armByHolding(), act on the tab, then compare AppState with the status
 * line's text and colour. Commands take bench time to be answered, so rig.app.run() with a span in
 * milliseconds stands between an action and the check of its result.
 */
#include "domain/motor_profile.h"
#include "l10n/s.h"
#include "state/app_state.h"
#include "state/series_selection.h"
#include "support/faulty_file_writer.h"
#include "support/task_probe.h"
#include "ui/charts/run_chart_card.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_dismiss.h"
#include "ui/controls/dock_jump.h"
#include "ui/run/bench_options_menu.h"
#include "ui/run/hold_to_arm.h"
#include "ui/run/metric_preview_rail.h"
#include "ui/run/metric_preview_tile.h"
#include "ui/run/record_toggle.h"
#include "ui/run/test_name_card.h"
#include "ui/run/throttle_bar.h"
#include "ui/run/throttle_control.h"
#include "ui/screens/manual/manual_mode_screen.h"
#include "ui/screens/program/program_screen.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/window_questions.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// Lets a Fault travel in a QVariant, which is how Qt Test keeps the columns of a data table. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(corvane::testing::FaultyFileWriter::Fault)

namespace {

// The tab on the virtual bench, shown at a desktop size.
struct Screen {
    // Leaves the bench unconnected: a test calls rig.app.connect() itself, so the blocked stage
    // can be checked too. The writer comes in by reference, and a test passing its own declares it
    // before the Screen so that it is destroyed after it.
    explicit Screen(VirtualBenchConfig config = {},
                    const FileWriter& reportWriter = FileWriter::standard())
        : rig(std::move(config), std::nullopt, reportWriter), screen(rig.context)
    {
        screen.resize(1280, 800);
        screen.show();
    }
    // Reads through the rig, so a test compares the same state the tab was built on.
    AppState& state() { return rig.app.state(); }
    // Arms as the operator does: Space held on the focused control for the full hold.
    bool armByHolding()
    {
        // The hold control is on offer only when the tab is ready for a plain arm. In another
        // stage armControl() is a different button, and the helper returns false without sending a
        // key.
        HoldToArm& hold = screen.holdToArm();
        if (screen.armControl() != &hold)
            return false;
        hold.setFocus();
        QTest::keyPress(&hold, Qt::Key_Space);
        // The key stays down for exactly the hold time the screen itself declares, so changing
        // that constant needs no change here. The 500 ms after the release give the arm command
        // time to be answered before armed() is read.
        rig.app.run(ManualModeScreen::holdMs);
        QTest::keyRelease(&hold, Qt::Key_Space);
        rig.app.run(500);
        return state().armed();
    }
    // The rig must stay declared above the screen. Members are built in declaration order and
    // destroyed in reverse, so the context the screen takes exists first and goes last.
    WindowRig rig;
    ManualModeScreen screen;
};

// Builds a bench with a single profile whose current limit a test can exceed on purpose; the tests
// pass 8 A and then ask for full throttle. The tare refusal is always included, which gives
// limitCutOutranksTheRefusal() a second complaint to rank against the cut.
VirtualBenchConfig benchCuttingAt(double maxCurrent)
{
    VirtualBenchConfig config;
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.maxCurrent = maxCurrent;
    config.profiles = {profile};
    // The key is the command's name and the value is the cause the bench gives. Both turn up word
    // for word in the status line, as "Bench refused tare_thrust: load cell busy".
    config.faults.refusedCommands.insert(QStringLiteral("tare_thrust"),
                                         QStringLiteral("load cell busy"));
    return config;
}

} // namespace

class TestManualScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test, so every screen is built with the theme
    // already applied.
    void initTestCase() { ThemeStyle::apply(*qApp); }
    void withoutABenchTheStageLinksToTheConnectionTab();
    void armByHoldingThenDriveAndSaveTheSession();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row. Renaming one without the other breaks the pair.
    void aSessionWhoseReportIsNotSavedSaysWhy_data();
    void aSessionWhoseReportIsNotSavedSaysWhy();
    void aRecordedSessionWithoutSamplesSavesNothing();
    void aSessionNotRecordedJustDisarms();
    void theArmedMessageGoesWhenTheMotorIsPutDownElsewhere();
    void limitCutOutranksTheRefusal();
    void theLiveCutNamesTheLimitAndItsValue();
    void aPackStayingLowWarnsAndLeavesTheThrottle();
    void aDisarmTheBenchLosesLeavesDisarmToPressAgain();
    void forcedArmIsAskedFirst_data();
    void forcedArmIsAskedFirst();
    void benchActionsWaitForTheMotorToBeDown();
    void sessionAndProgramAreNamedApart();
    void railTilesToggleTheSharedSelection();
    void readsInRussian();
};

void TestManualScreen::withoutABenchTheStageLinksToTheConnectionTab()
{
    Screen s;
    // With no bench the tab offers the plain arm button, disabled, in place of the hold control.
    // The status line carries the link that leads out of this state.
    QCOMPARE(s.screen.stage(), ManualStage::blocked);
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Connect a bench to arm or run a test."));
    QVERIFY(s.screen.statusLine().linkButton().isVisible());
    QCOMPARE(s.screen.armControl(), &s.screen.armButton());
    QVERIFY(!s.screen.armButton().isEnabled());
    ThrottleBar& bar = s.screen.throttle().bar();
    QVERIFY(!bar.isEnabled());
    QCOMPARE(bar.caption(), QStringLiteral("Connect a bench and pick a profile."));
    // The link only changes the tab; the connection is made separately below. The same screen
    // object must then move to readyToArm by itself and drop the link.
    QTest::mouseClick(&s.screen.statusLine().linkButton(), Qt::LeftButton);
    QCOMPARE(s.rig.navigator.current(), AppTab::device);

    QVERIFY(s.rig.app.connect());
    QCOMPARE(s.screen.stage(), ManualStage::readyToArm);
    QCOMPARE(s.screen.statusLine().text(),
             QStringLiteral("Manual mode — arm the motor — Telemetry is kept from arming until "
                            "disarm"));
    QVERIFY(!s.screen.statusLine().linkButton().isVisible());
    QCOMPARE(s.screen.throttle().bar().caption(),
             QStringLiteral("Arm the motor to move the throttle"));
}

void TestManualScreen::armByHoldingThenDriveAndSaveTheSession()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    // The count is taken before arming and compared as a difference, so the test doesn't depend on
    // how many runs the rig starts with.
    const size_t before = s.state().runs().size();
    QVERIFY(s.armByHolding());
    QVERIFY(s.state().recording());
    QCOMPARE(s.screen.message(), std::optional(QStringLiteral("Motor armed. Throttle is live.")));
    QCOMPARE(s.screen.armControl(), &s.screen.disarmButton());
    // Name and recording choice are settled before arming: while the motor is armed the name card
    // is hidden and the toggle is disabled.
    QVERIFY(!s.screen.testName().isVisible());
    QVERIFY(!s.screen.recordToggle().isEnabled());

    // Shift with the right arrow moves the throttle by 5 points. The expected value is counted
    // from armThrottlePercent(), because arming may leave the throttle above zero.
    QTest::keyClick(&s.screen.throttle().bar(), Qt::Key_Right, Qt::ShiftModifier);
    s.rig.app.run(1'000);
    QCOMPARE(s.state().throttlePercent(), s.state().armThrottlePercent() + 5);
    // Nothing in flight means the bench has answered the throttle command, so the percentage
    // compared above is a settled one.
    QVERIFY(!s.screen.throttle().inFlight());
    // The chart and the tiles follow the live feed.
    QVERIFY(s.screen.chart().showsChart());
    QVERIFY(s.screen.rail().tiles().front()->latest().has_value());

    QTest::mouseClick(&s.screen.disarmButton(), Qt::LeftButton);
    s.rig.app.run(1'000);
    QVERIFY(!s.state().armed());
    // The disarm is what closes the session and turns it into a report, so exactly one run is
    // added.
    QCOMPARE(s.state().runs().size(), before + 1);
    QCOMPARE(s.screen.message(), std::optional(QStringLiteral("Session saved as a report")));
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Session saved as a report"));
    // Dismissing the message brings the stage back.
    QTest::mouseClick(&s.screen.statusLine().dismissButton(), Qt::LeftButton);
    QCOMPARE(s.screen.stage(), ManualStage::readyToArm);
    QVERIFY(s.screen.statusLine().text().startsWith(QStringLiteral("Manual mode — arm")));
}

void TestManualScreen::aSessionWhoseReportIsNotSavedSaysWhy_data()
{
    QTest::addColumn<FaultyFileWriter::Fault>("fault");
    // The cause is a piece of a regular expression, not plain text. The torn row needs that, since
    // its byte counts vary; the refused row has no special characters and matches itself.
    QTest::addColumn<QString>("cause");
    QTest::newRow("refused") << FaultyFileWriter::Fault::refuse
                             << QStringLiteral("No space left on device");
    QTest::newRow("torn") << FaultyFileWriter::Fault::tear
                          << QStringLiteral("only \\d+ of its \\d+ bytes reached the disk");
}

void TestManualScreen::aSessionWhoseReportIsNotSavedSaysWhy()
{
    QFETCH(FaultyFileWriter::Fault, fault);
    QFETCH(QString, cause);
    FaultyFileWriter writer;
    Screen s({}, writer);
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    s.rig.app.run(1'000);
    // The fault is set only now, after a second of recording, so the session arms and gathers
    // samples normally and the failure falls on the report written at disarm.
    writer.setFault(fault);
    QTest::mouseClick(&s.screen.disarmButton(), Qt::LeftButton);
    s.rig.app.run(1'000);
    QVERIFY(!s.state().armed());

    // The journal must outlive the failed save, as it holds the only copy of the samples the
    // message promises. Its name is read from the folder to build the expected path.
    const QStringList journals = s.rig.app.files(QStringLiteral("*.jsonl"));
    QCOMPARE(journals.size(), 1);
    // The fixed parts are escaped because full stops and the folder's path would otherwise act as
    // pattern syntax. The cause is left unescaped so that its \d+ still stands for digits.
    const QRegularExpression said(
        QRegularExpression::escape(QStringLiteral("The report was not saved: ")) + cause +
        QRegularExpression::escape(
            QStringLiteral(". Its samples are kept in the journal %1, to be recovered at the next "
                           "start.")
                .arg(QDir(s.rig.app.folder()).filePath(journals.front()))));
    // Checks that there is a message before the next lines dereference the optional.
    QVERIFY(s.screen.message());
    QVERIFY2(said.match(*s.screen.message()).hasMatch(), qPrintable(*s.screen.message()));
    QCOMPARE(s.screen.statusLine().text(), *s.screen.message());
    QCOMPARE(s.screen.statusLine().colour(), ThemeColors::danger());
    QVERIFY(!s.screen.statusLine().text().contains(QStringLiteral("saved as a report")));
}

void TestManualScreen::aRecordedSessionWithoutSamplesSavesNothing()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    const size_t before = s.state().runs().size();
    // Disarmed the moment the session starts, before a sample of it comes in.
    bool disarmed = false;
    // Passing the screen as context ends the connection when the screen is destroyed. The flag is
    // set before disarm() is called, so a runChanged raised by the disarm itself can't call it a
    // second time.
    QObject::connect(&s.state(), &AppState::runChanged, &s.screen, [&] {
        if (s.state().recording() && !disarmed) {
            disarmed = true;
            s.screen.disarm();
        }
    });
    // A false result is expected here: the motor is already down again when the helper reads
    // armed() after its last wait.
    QVERIFY(!s.armByHolding());
    s.rig.app.run(1'000);
    // Tells this case from an arm that never happened, which would also make the helper return
    // false. The flag is set only once recording had begun.
    QVERIFY(disarmed);
    QCOMPARE(s.state().runs().size(), before);
    QCOMPARE(s.screen.message(),
             std::optional(QStringLiteral("Nothing was recorded, so nothing was saved")));
}

void TestManualScreen::aSessionNotRecordedJustDisarms()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    // Recording is on by default, so one click turns it off. It has to come before arming, since
    // the toggle is locked while the motor is armed.
    QTest::mouseClick(&s.screen.recordToggle(), Qt::LeftButton);
    QVERIFY(!s.state().manualRecording());
    QVERIFY(s.armByHolding());
    QVERIFY(!s.state().recording());
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Motor armed. Throttle is live."));
    // The arm message covers the stage text. Dismissing it uncovers the line that says the session
    // is not being recorded.
    QTest::mouseClick(&s.screen.statusLine().dismissButton(), Qt::LeftButton);
    QCOMPARE(s.screen.statusLine().text(),
             QStringLiteral("Armed, not recording — the throttle is yours"));
    // With no recording there is no report to announce, so the result is a plain "Motor disarmed."
    // and not the "Nothing was recorded" of a recorded session that got no samples.
    s.screen.disarm();
    s.rig.app.run(1'000);
    QCOMPARE(s.screen.message(), std::optional(QStringLiteral("Motor disarmed.")));
    // A message still shown is said again in the language the operator switches to.
    s.rig.language.set(S::russian());
    QCOMPARE(s.screen.message(), std::optional(QStringLiteral("Взвод снят.")));
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Взвод снят."));
    s.rig.language.set(S::english());
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Motor disarmed."));
}

void TestManualScreen::theArmedMessageGoesWhenTheMotorIsPutDownElsewhere()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    QCOMPARE(s.screen.message(), std::optional(QStringLiteral("Motor armed. Throttle is live.")));
    // Escape, the run bar's Stop and closing the window all put the motor down past this tab.
    TaskProbe<> disarm(s.state().disarm());
    s.rig.app.run(1'000);
    QVERIFY(disarm.succeeded());
    QVERIFY(!s.state().armed());
    // The disarm went to AppState directly, so the tab has no result of its own to report. It must
    // still withdraw its claim that the motor is armed, leaving no message where screen.disarm()
    // would have left one.
    QCOMPARE(s.screen.message(), std::nullopt);
    QVERIFY(s.screen.statusLine().text().startsWith(QStringLiteral("Manual mode — arm")));
}

void TestManualScreen::limitCutOutranksTheRefusal()
{
    Screen s(benchCuttingAt(8));
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    // Full throttle draws more than the 8 A limit, and five seconds are enough for the bench to
    // cut the motor. No disarm is sent from here.
    s.screen.sendThrottle(100);
    s.rig.app.run(5'000);
    QVERIFY(!s.state().armed());
    QVERIFY(s.state().limitCut() != 0);
    // The bench refuses the tare while its cut stands.
    s.screen.tare();
    s.rig.app.run(1'000);
    QVERIFY(s.state().lastRefusal().has_value());

    // Three things now want the line: the cut, the bench's refusal and the screen's own message.
    // The line shows the highest of them, and each dismissal uncovers the next, so the order of
    // the checks below is the order of rank.
    RunStatusLine& line = s.screen.statusLine();
    QCOMPARE(line.colour(), ThemeColors::danger());
    QVERIFY(!line.text().startsWith(QStringLiteral("Bench refused")));
    QVERIFY(line.dismissButton().isVisible());
    QTest::mouseClick(&line.dismissButton(), Qt::LeftButton);
    // Dismissing clears the cut in AppState itself, not just its text on the line. The refusal
    // comes into view only after that.
    QCOMPARE(s.state().limitCut(), quint32(0));
    QCOMPARE(line.text(), QStringLiteral("Bench refused tare_thrust: load cell busy"));
    QTest::mouseClick(&line.dismissButton(), Qt::LeftButton);
    // Then the screen's own message: the tare failed, and it says so.
    QCOMPARE(line.text(), QStringLiteral("The bench refused: load cell busy"));
}

void TestManualScreen::theLiveCutNamesTheLimitAndItsValue()
{
    Screen s(benchCuttingAt(8));
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    s.screen.sendThrottle(100);
    s.rig.app.run(5'000);
    QVERIFY(!s.state().armed());
    const QString text = s.screen.statusLine().text();
    // The limit is fixed by the profile, so 8 must read as "8.00". The last reading depends on the
    // simulated motor, so only its two decimals are checked. The pattern is anchored at the start
    // alone, which lets more text follow.
    QVERIFY2(QRegularExpression(QStringLiteral("^Over current \\(limit 8\\.00 A, last reading "
                                               "\\d+\\.\\d\\d A\\) — the bench put the motor "
                                               "down itself"))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
    QCOMPARE(s.screen.statusLine().colour(), ThemeColors::danger());
}

void TestManualScreen::aPackStayingLowWarnsAndLeavesTheThrottle()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    s.screen.sendThrottle(40);
    s.rig.app.run(2'000);
    BenchFaults sagging;
    // The sag is brought in while the motor runs at 40 percent, so the warning comes from a pack
    // that drops in use. The wait that follows must be long enough for the voltage to count as
    // staying low and not as a brief dip.
    sagging.packSagVolts = 6.0;
    s.rig.app.bench().setFaults(sagging);
    s.rig.app.run(1'500);

    const QString text = s.screen.statusLine().text();
    // The two figures belong together: 3.30 V per cell over six cells gives 19.80 V. They change
    // with the profile's cell count.
    QVERIFY2(text.startsWith(QStringLiteral("The pack has stayed below 19.80 V (3.30 V per cell). "
                                            "Nothing has been stopped")),
             qPrintable(text));
    QCOMPARE(s.screen.statusLine().colour(), ThemeColors::warning());
    // A low pack only warns. Unlike a limit cut, it must leave the motor armed and the throttle at
    // the 40 percent that was asked for.
    QVERIFY(s.state().armed());
    QCOMPARE(s.state().throttlePercent(), 40.0);

    // An empty set of faults replaces the sagging one, and the warning must go by itself once the
    // voltage is back, without being dismissed.
    s.rig.app.bench().setFaults(BenchFaults{});
    s.rig.app.run(500);
    QVERIFY(!s.screen.statusLine().text().startsWith(QStringLiteral("The pack has stayed")));
}

// The bench loses the disarm: the tab keeps showing an armed motor, says the disarm was not
// confirmed, and Disarm can be pressed again.
void TestManualScreen::aDisarmTheBenchLosesLeavesDisarmToPressAgain()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    BenchFaults faults;
    // A dropped command gets no answer at all, unlike one in refusedCommands, which is answered
    // with a cause. The app can learn of the loss only by waiting.
    faults.droppedCommands = {QStringLiteral("disarm")};
    s.rig.app.bench().setFaults(faults);

    QTest::mouseClick(&s.screen.disarmButton(), Qt::LeftButton);
    // Eight seconds outlast the app's wait for a confirmation. With a shorter run the failure
    // message might not be there yet.
    s.rig.app.run(8'000);
    QVERIFY(s.state().armed());
    QCOMPARE(s.screen.stage(), ManualStage::armed);
    QCOMPARE(s.screen.armControl(), &s.screen.disarmButton());
    QVERIFY(s.screen.disarmButton().isEnabled());
    QCOMPARE(s.screen.message(),
             std::optional(QStringLiteral("Disarm failed: The bench did not confirm the disarm: "
                                          "the motor is still armed. Disarm again, or switch the "
                                          "bench off.")));
    QCOMPARE(s.screen.statusLine().colour(), ThemeColors::danger());

    // Clears the dropped command, so the second press reaches the bench.
    s.rig.app.bench().setFaults(BenchFaults());
    QTest::mouseClick(&s.screen.disarmButton(), Qt::LeftButton);
    s.rig.app.run(1'000);
    QVERIFY(!s.state().armed());
    // Asks the simulated firmware as well, because state().armed() is only what the app believes.
    // After a lost disarm the two must be seen to agree.
    QVERIFY(!s.rig.app.firmware().motor().isArmed());
    QCOMPARE(s.screen.stage(), ManualStage::readyToArm);
}

void TestManualScreen::forcedArmIsAskedFirst_data()
{
    QTest::addColumn<bool>("goAhead");
    QTest::newRow("cancel") << false;
    QTest::newRow("force arm") << true;
}

void TestManualScreen::forcedArmIsAskedFirst()
{
    QFETCH(bool, goAhead);
    Screen s;
    // Opens the dialogs for questions raised through the state; without it the forced arm would
    // have nobody to ask. Declared after the Screen, it is destroyed before the state it refers
    // to.
    WindowQuestions questions(s.state(), s.rig.language, s.screen);
    QVERIFY(s.rig.app.connect());
    s.screen.benchOptions().forceArmAction().trigger();
    QVERIFY(s.screen.forceArm());
    QVERIFY(!s.screen.benchOptions().icon().isNull());

    // Calls arm() directly instead of holding the control, as the question is under test and not
    // the gesture. The motor stays down until the dialog is answered.
    s.screen.arm();
    s.rig.app.run(100);
    QCOMPARE(questions.openDialogs().size(), 1);
    QuestionDialog* dialog = questions.openDialogs().first();
    QCOMPARE(dialog->title(), QStringLiteral("Arm with the checks bypassed?"));
    QTest::mouseClick(goAhead ? &dialog->dangerButton() : &dialog->safeButton(), Qt::LeftButton);
    s.rig.app.run(1'000);
    // One flag covers both rows: going ahead arms, records and leaves a message, while cancelling
    // does none of the three.
    QCOMPARE(s.state().armed(), goAhead);
    QCOMPARE(s.state().recording(), goAhead);
    QCOMPARE(s.screen.message().has_value(), goAhead);
    if (!goAhead)
        return;
    // A disarm clears the force for the next arm.
    s.screen.disarm();
    s.rig.app.run(1'000);
    // Both the screen's flag and the menu's check mark must be cleared, or the menu would show a
    // force that no longer applies.
    QVERIFY(!s.screen.forceArm());
    QVERIFY(!s.screen.benchOptions().forceArmAction().isChecked());
}

void TestManualScreen::benchActionsWaitForTheMotorToBeDown()
{
    Screen s;
    QVERIFY(s.rig.app.connect());
    // The same menu object is kept across the arm, so the checks below also show that its actions
    // are updated in place.
    BenchOptionsMenu& options = s.screen.benchOptions();
    QVERIFY(options.tareAction().isEnabled());
    QVERIFY(options.resetEscAction().isEnabled());
    QVERIFY(s.armByHolding());
    QVERIFY(!options.tareAction().isEnabled());
    QVERIFY(!options.resetEscAction().isEnabled());
    QCOMPARE(options.tareAction().text(), QStringLiteral("Tare load cell — disarm first"));
    QCOMPARE(options.resetEscAction().text(), QStringLiteral("Reset ESC — disarm first"));
    QCOMPARE(s.screen.recordToggle().toolTip(),
             QStringLiteral("Stand the motor down to change this"));
}

void TestManualScreen::sessionAndProgramAreNamedApart()
{
    Screen s;
    // Both screens are built on one context and so share one AppState. That makes the test
    // meaningful: a name typed on one tab could otherwise reach the other.
    ProgramScreen program(s.rig.context);
    QVERIFY(s.rig.app.connect());
    QTest::keyClicks(&s.screen.testName().field(), QStringLiteral("hover check"));
    QCOMPARE(s.state().manualTestName(), QStringLiteral("hover check"));
    // The program's name is not the session's.
    QVERIFY(s.state().testName().isEmpty());
    QVERIFY(program.testName()->field().text().isEmpty());

    QVERIFY(s.armByHolding());
    s.rig.app.run(2'000);
    s.screen.disarm();
    s.rig.app.run(1'000);
    // The newest run is the last in the list, and it must carry the session's mode and name even
    // though the program screen is open too.
    QCOMPARE(s.state().runs().back()->mode(), AnalyzeMode::manual);
    QCOMPARE(s.state().runs().back()->name(), QStringLiteral("hover check"));

    // A program started now is named by its own field, empty here, and reads by its procedure.
    TaskProbe<ArmOutcome> starting(s.state().armAndStartProgram());
    // The program must be running before its run is read. Its empty name proves that "hover check"
    // was not carried over from the session.
    s.rig.app.run(500);
    QVERIFY(starting.succeeded());
    QVERIFY(s.state().analyzing());
    QVERIFY(s.state().currentRun()->name().isEmpty());
    TaskProbe<> stopping(s.state().abort());
    s.rig.app.run(1'000);

    // Named there, the program leaves the session's name as it was.
    QTest::keyClicks(&program.testName()->field(), QStringLiteral("Sweep B"));
    QCOMPARE(s.state().testName(), QStringLiteral("Sweep B"));
    QCOMPARE(s.state().manualTestName(), QStringLiteral("hover check"));
    QCOMPARE(s.screen.testName().field().text(), QStringLiteral("hover check"));
}

void TestManualScreen::railTilesToggleTheSharedSelection()
{
    Screen s;
    // No bench is needed here: the selection lives in the shared context and works before a
    // connection.
    MetricPreviewRail& rail = s.screen.rail();
    QCOMPARE(rail.countText(), QStringLiteral("3 on chart"));
    MetricPreviewTile* voltage = rail.tiles().at(1);
    QCOMPARE(voltage->series(), MetricSeries::voltage);
    QTest::mouseClick(voltage, Qt::LeftButton);
    QVERIFY(voltage->isChecked());
    // The click must reach the shared selection and not just the tile's own check mark. The count
    // goes from 3 to 4 because voltage was not among the series chosen at the start.
    QVERIFY(s.rig.context.seriesSelection.contains(AnalyzeMode::manual, MetricSeries::voltage));
    QCOMPARE(rail.countText(), QStringLiteral("4 on chart"));
    // Everything of() returns is switched on, so toggling each one switches it off. The tile must
    // follow a change made behind its back, just as the selection followed the click.
    for (MetricSeries series : s.rig.context.seriesSelection.of(AnalyzeMode::manual))
        s.rig.context.seriesSelection.toggle(AnalyzeMode::manual, series);
    QCOMPARE(rail.countText(), QStringLiteral("None on chart"));
    QVERIFY(!voltage->isChecked());
    // Width alone decides the number of columns, and the growth stops at some point: 576 gives 2,
    // or 288 for each, yet 5000 gives 8 and not the 17 that this share would allow.
    QCOMPARE(MetricPreviewRail::columnsFor(280), 1);
    QCOMPARE(MetricPreviewRail::columnsFor(576), 2);
    QCOMPARE(MetricPreviewRail::columnsFor(5000), 8);
}

void TestManualScreen::readsInRussian()
{
    Screen s;
    // The language changes after the screen is built, so every text below must be retranslated in
    // place.
    s.rig.language.set(S::russian());
    QCOMPARE(s.screen.statusLine().text(),
             QStringLiteral("Подключите стенд, чтобы взвести мотор или запустить испытание."));
    QCOMPARE(s.screen.statusLine().linkButton().text(), QStringLiteral("Подключение"));
    QCOMPARE(s.screen.throttle().bar().caption(),
             QStringLiteral("Подключите стенд и выберите профиль."));
    QCOMPARE(s.screen.holdToArm().label(), QStringLiteral("Удерживайте для взвода"));
    QCOMPARE(s.screen.rail().title(), QStringLiteral("Ручной режим"));
    QCOMPARE(s.screen.rail().countText(), QStringLiteral("3 на графике"));
    QVERIFY(s.rig.app.connect());
    QVERIFY(s.armByHolding());
    QCOMPARE(s.screen.statusLine().text(), QStringLiteral("Мотор взведён. Газ активен."));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestManualScreen)
#include "test_manual_screen.moc"

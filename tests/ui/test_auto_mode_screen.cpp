/*
 * Drives the automatic mode screen against a virtual bench and checks what the dock says and
 * offers at each stage of a program. A test configures a WindowRig, usually connects it, builds
 * the screen on the rig's context and then alternates user actions with rig.app.run, which lets
 * the given milliseconds pass for application and bench. Results are read from AppState and from
 * the dock, which must agree. Bench configuration goes in before the rig is built, except where
 * faults are set on the connected bench.
 */
#include "domain/motor_profile.h"
#include "l10n/s.h"
#include "protocol/analizer_status.h"
#include "state/app_state.h"
#include "ui/charts/run_chart_card.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_dismiss.h"
#include "ui/controls/dock_jump.h"
#include "ui/controls/dock_line.h"
#include "ui/controls/dock_row.h"
#include "ui/run/bench_options_menu.h"
#include "ui/run/run_status_line.h"
#include "ui/screens/automatic/auto_mode_screen.h"
#include "ui/screens/automatic/program_dock.h"
#include "ui/screens/automatic/program_summary_card.h"
#include "ui/screens/program/param_field.h"
#include "ui/screens/program/param_grid.h"
#include "ui/screens/program/program_screen.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_questions.h"
#include "ui/theme/theme_fonts.h"
#include "window_rig.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using corvane::testing::WindowRig;

namespace {

// Anything other than "ru" gives the English catalogue, so a mistyped language in a data row would
// go unnoticed here.
const S& catalogue(const QString& language)
{
    return language == QLatin1String("ru") ? S::russian() : S::english();
}

// The active profile is chosen by name, so the name is taken from the same profile that is put in
// the list.
VirtualBenchConfig benchWithProfile(const MotorProfile& profile)
{
    VirtualBenchConfig config;
    config.profiles = {profile};
    config.activeProfile = profile.name;
    return config;
}

// Leaves the controls that depend on the stage, in the order shown, so tests can compare the whole
// list and catch an extra button too. The dock must show at least one action, since removeLast()
// may not be called on an empty list.
QList<QWidget*> actions(const AutoModeScreen& screen)
{
    QList<QWidget*> shown = screen.dock()->shownActions();
    shown.removeLast(); // the options menu, in every stage
    return shown;
}

// The sweep's defaults take 63 s; a second more lets the last sample in.
constexpr qint64 sweepMs = 64'000;

} // namespace

class TestAutoModeScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the fonts are loaded before a screen
    // measures its text.
    void initTestCase() { ThemeFonts::load(); }

    void blockedWithoutABench()
    {
        WindowRig rig;
        AutoModeScreen screen(rig.context);
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Connect a bench to arm or run a test."));
        // isHidden() is used because the screen is never shown here: isVisible() would be false
        // for every child, whether or not the dock had hidden it.
        QVERIFY(!(&screen.dock()->line()->linkButton())->isHidden());
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startBlocked()});
        QVERIFY(!screen.dock()->startBlocked()->isEnabled());
        // Starts from another tab, so that ending on the device tab shows that the link did the
        // navigating.
        rig.navigator.go(AppTab::automatic);
        QTest::mouseClick((&screen.dock()->line()->linkButton()), Qt::LeftButton);
        QCOMPARE(rig.navigator.current(), AppTab::device);
    }

    void aNarrowTabStacksTheDock()
    {
        WindowRig rig;
        AutoModeScreen screen(rig.context);
        screen.resize(400, 700);
        screen.show();
        // A minimum width above 400 would widen the screen, and the next check would then no
        // longer be about a narrow tab.
        QCOMPARE(screen.width(), 400);
        QVERIFY(screen.dock()->findChild<DockRow*>()->isStacked());
        screen.resize(1000, 700);
        QVERIFY(!screen.dock()->findChild<DockRow*>()->isStacked());
    }

    void aBadValueBlocksTheRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("link");
        QTest::newRow("en") << "en"
                            << "Check Step"
                            << "Program";
        QTest::newRow("ru") << "ru"
                            << "Проверьте: Шаг"
                            << "Программа";
    }

    void aBadValueBlocksTheRun()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(QString, link);
        WindowRig rig;
        rig.language.set(catalogue(language));
        QVERIFY(rig.app.connect());
        // Both screens share the rig's context: the value is typed on this one, and its effect is
        // read from the dock of the other.
        ProgramScreen setup(rig.context);
        AutoModeScreen screen(rig.context);
        // The starting point: connected and with valid values the dock offers the start control,
        // so the later block comes from the bad value alone.
        QCOMPARE(screen.dock()->shownActions().first(), screen.dock()->startControl());

        ParamField* step = setup.params()->field(QStringLiteral("step"));
        // Selecting the text first makes the typed letters replace the old number instead of being
        // added to it.
        step->edit()->selectAll();
        QTest::keyClicks(step->edit(), QStringLiteral("abc"));

        QCOMPARE(screen.dock()->line()->text(), line);
        QCOMPARE((&screen.dock()->line()->linkButton())->text(), link);
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startBlocked()});
        // The handler refuses too, whatever calls it.
        screen.start();
        // Gives an arm command, had one been sent, a second to take effect before the motor is
        // checked.
        rig.app.run(1'000);
        QVERIFY(!rig.app.state().armed());
        QTest::mouseClick((&screen.dock()->line()->linkButton()), Qt::LeftButton);
        QCOMPARE(rig.navigator.current(), AppTab::program);
    }

    void sweepRunsToItsEndAndAgain()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        screen.resize(1000, 700);
        screen.show();
        QVERIFY(!screen.summary()->changeButton()->isHidden());
        // The plan's 1 m 03 s is the 63 s that sweepMs allows for. The non-breaking spaces are
        // part of the expected text, so plain spaces would not match.
        QCOMPARE(screen.summary()->plan(),
                 QStringLiteral("21\u00A0points · about\u00A01\u00A0m\u00A003\u00A0s"));

        auto* hold = screen.dock()->startControl();
        // A hold let go after 1,100 ms must not start anything. The 2,000 ms that follow would
        // reveal a start that was merely delayed.
        QTest::mousePress(hold, Qt::LeftButton);
        rig.app.run(1'100);
        QTest::mouseRelease(hold, Qt::LeftButton);
        rig.app.run(2'000);
        QVERIFY(!state.armed());
        QVERIFY(!state.analyzing());

        // 100 ms longer is enough, so the two presses pin the hold time between 1,100 and 1,200
        // ms.
        QTest::mousePress(hold, Qt::LeftButton);
        rig.app.run(1'200);
        QTest::mouseRelease(hold, Qt::LeftButton);
        rig.app.run(500);
        QVERIFY(state.armed());
        QVERIFY(state.analyzing());
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Program running — the bench is driving the throttle"));
        QCOMPARE(actions(screen),
                 (QList<QWidget*>{screen.dock()->pauseButton(), screen.dock()->abortButton()}));
        QVERIFY(screen.summary()->changeButton()->isHidden());
        QVERIFY(screen.chart()->showsChart());

        rig.app.run(5'000);
        QTest::mouseClick(screen.dock()->pauseButton(), Qt::LeftButton);
        QCOMPARE(state.programStage(), ProgramStage::paused);
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("Program paused"));
        QCOMPARE(actions(screen),
                 (QList<QWidget*>{screen.dock()->resumeButton(), screen.dock()->abortButton()}));
        // A pause has no time limit within these 30 s and the program must not advance by itself.
        // They add nothing to the sweep, which resumes where it stopped about 5 s in.
        rig.app.run(30'000);
        QCOMPARE(state.programStage(), ProgramStage::paused);

        QTest::mouseClick(screen.dock()->resumeButton(), Qt::LeftButton);
        QCOMPARE(state.programStage(), ProgramStage::running);
        // Time for a whole sweep, which is more than the part left after the pause.
        rig.app.run(sweepMs);
        QCOMPARE(state.programStage(), ProgramStage::finished);
        // Finishing leaves the motor armed, which is why the dock now offers disarming next to
        // another run.
        QVERIFY(state.armed());
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Program finished — run it again or stand the motor down"));
        QCOMPARE(actions(screen),
                 (QList<QWidget*>{screen.dock()->disarmButton(), screen.dock()->runAgainButton()}));
        QVERIFY(!screen.summary()->changeButton()->isHidden());
        // Kept as a baseline, so that the second sweep can be shown to add exactly one run.
        const size_t reports = state.runs().size();

        QTest::mouseClick(screen.dock()->runAgainButton(), Qt::LeftButton);
        // No time passes between the click and this check: the motor is still armed, so the
        // program starts without waiting for the bench to arm.
        QCOMPARE(state.programStage(), ProgramStage::running);
        rig.app.run(sweepMs);
        QCOMPARE(state.programStage(), ProgramStage::finished);
        QCOMPARE(state.runs().size(), reports + 1);

        QTest::mouseClick(screen.dock()->disarmButton(), Qt::LeftButton);
        rig.app.run(500);
        QVERIFY(!state.armed());
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("Motor disarmed."));
        QVERIFY(!(&screen.dock()->line()->dismissButton())->isHidden());
        // The disarm message lies over the program's outcome. Dismissing it brings the outcome
        // back, though the motor is now disarmed, so the dock offers the start control and not the
        // run again button.
        QTest::mouseClick((&screen.dock()->line()->dismissButton()), Qt::LeftButton);
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Program finished — run it again or stand the motor down"));
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startControl()});
    }

    void abortMidway()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        // Calls the handler directly and skips the hold gesture, which the sweep test covers.
        screen.start();
        rig.app.run(10'000);
        QVERIFY(state.analyzing());

        QTest::mouseClick(screen.dock()->abortButton(), Qt::LeftButton);
        rig.app.run(500);
        QVERIFY(!state.armed());
        QVERIFY(!state.analyzing());
        QCOMPARE(state.programStage(), ProgramStage::aborted);
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Program aborted — run it again or stand the motor down"));
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startControl()});
        // An aborted run is kept as well, marked as not completed. back() relies on that, since it
        // needs a list that isn't empty.
        QVERIFY(!state.runs().back()->completed());
    }

    void forcedStartAsksBeforeClearingTheLastOutcome_data()
    {
        QTest::addColumn<bool>("goAhead");
        QTest::newRow("cancel") << false;
        QTest::newRow("force arm") << true;
    }

    void forcedStartAsksBeforeClearingTheLastOutcome()
    {
        QFETCH(bool, goAhead);
        WindowRig rig;
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        // Shows the questions raised through the state as dialogs, which lets the test find the
        // one start() causes and answer it.
        WindowQuestions questions(state, rig.language, screen);
        // An ordinary run is started and aborted first, so there is an earlier outcome that the
        // forced start could wrongly clear.
        screen.start();
        rig.app.run(5'000);
        QTest::mouseClick(screen.dock()->abortButton(), Qt::LeftButton);
        rig.app.run(500);
        const QString aborted =
            QStringLiteral("Program aborted — run it again or stand the motor down");
        QCOMPARE(screen.dock()->line()->text(), aborted);
        const size_t reports = state.runs().size();

        // Switched on through the menu's action, so the link from the options menu to forceArm()
        // is tested too.
        screen.optionsMenu()->forceArmAction().trigger();
        QVERIFY(screen.forceArm());
        screen.start();
        rig.app.run(100);
        QCOMPARE(questions.openDialogs().size(), 1);
        QuestionDialog* dialog = questions.openDialogs().first();
        QCOMPARE(dialog->title(), QStringLiteral("Arm with the checks bypassed?"));
        // While the operator thinks, the last run's outcome stays on show.
        QVERIFY(state.runTask().has_value());
        QCOMPARE(screen.dock()->line()->text(), aborted);

        // The danger button goes ahead and the safe button cancels. Both lead to the same checks
        // below, where armed and analyzing must equal the answer given.
        QTest::mouseClick(goAhead ? &dialog->dangerButton() : &dialog->safeButton(),
                          Qt::LeftButton);
        rig.app.run(500);
        QCOMPARE(state.armed(), goAhead);
        QCOMPARE(state.analyzing(), goAhead);
        if (goAhead) {
            QCOMPARE(screen.dock()->line()->text(),
                     QStringLiteral("Program running — the bench is driving the throttle"));
            return;
        }
        // A "no" clears nothing: the outcome is still there, and nothing new was started.
        QVERIFY(state.runTask().has_value());
        QCOMPARE(screen.dock()->line()->text(), aborted);
        // With the count unchanged, the refused start has not left an empty run behind.
        QCOMPARE(state.runs().size(), reports);
    }

    void benchActionsSayTheirMessageAtOnce()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        AutoModeScreen screen(rig.context);
        screen.tare();
        // Before the bench has answered, as on direct control.
        QCOMPARE(screen.message(), QStringLiteral("Load cell tared."));
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("Load cell tared."));
        screen.resetEsc();
        QCOMPARE(screen.message(), QStringLiteral("ESC reset."));
        // A second later the bench has had time to answer, and the message must still be standing.
        rig.app.run(1'000);
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("ESC reset."));
    }

    void aMessageIsSaidAgainAfterALanguageSwitch()
    {
        WindowRig rig;
        QVERIFY(rig.app.connect());
        AutoModeScreen screen(rig.context);
        screen.tare();
        // The message is worded from the catalogue in use, so the switch has to reach both
        // message() and the dock line. Text stored when tare() was called would stay English.
        rig.language.set(S::russian());
        QCOMPARE(screen.message(), QStringLiteral("Тензодатчик обнулён."));
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("Тензодатчик обнулён."));
        rig.language.set(S::english());
        QCOMPARE(screen.dock()->line()->text(), QStringLiteral("Load cell tared."));
    }

    void theBenchsLimitCutsTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("stopped");
        // Both name the limit with its value and the reading the cut came with, which the
        // model's noise decides.
        QTest::newRow("en")
            << "en"
            << R"(^Over current \(limit 8\.00 A, last reading \d+\.\d\d A\) — the bench put )"
               R"(the motor down itself\. Arming again clears the warning\.$)"
            << R"(^Stopped: Current went past the limit set for this device and the bench put )"
               R"(the motor down itself \(limit 8\.00 A, last reading \d+\.\d\d A, at .+\)$)";
        QTest::newRow("ru")
            << "ru"
            << R"(^Превышение тока \(предел 8\.00 А, последнее показание \d+\.\d\d А\) — )"
               R"(стенд сам остановил мотор\. Повторный взвод сбрасывает предупреждение\.$)"
            << R"(^Остановлено: Ток — выход за предел, заданный для этого устройства, и стенд )"
               R"(сам остановил мотор \(предел 8\.00 А, последнее показание \d+\.\d\d А, на )"
               R"(.+\)$)";
    }

    void theBenchsLimitCutsTheProgram()
    {
        QFETCH(QString, language);
        QFETCH(QString, cut);
        QFETCH(QString, stopped);
        MotorProfile profile = VirtualBenchConfig::sensibleProfile();
        // Low enough for the sweep to exceed it on the way up. It has to be set before the rig is
        // built, because the profile is copied into the bench's configuration.
        profile.maxCurrent = 8;
        WindowRig rig(benchWithProfile(profile));
        rig.language.set(catalogue(language));
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        screen.start();
        rig.app.run(sweepMs);
        QCOMPARE(state.programStage(), ProgramStage::aborted);
        // limitCut() is a set of warning bits, so the over-current bit is tested with a mask and
        // other bits may be set beside it.
        QVERIFY(state.limitCut() & AnalizerStatus::WarnOverCurrent);

        // The bench's own cut first, red, dismissible; then why the program stopped.
        const S& s = catalogue(language);
        const auto matches = [](const QString& text, const QString& pattern) {
            return QRegularExpression(pattern).match(text).hasMatch();
        };
        QVERIFY2(matches(screen.dock()->line()->text(), cut),
                 qPrintable(screen.dock()->line()->text()));
        // The status is worked out directly from the state, because the line's text does not
        // reveal its tone. The message passed in is empty and its tone is info, so danger can only
        // come from the state.
        QCOMPARE(ProgramDockStatus::of(s, DisplayUnits{}, state, {}, NoteTone::info).tone,
                 NoteTone::danger);
        QVERIFY(!(&screen.dock()->line()->dismissButton())->isHidden());
        QTest::mouseClick((&screen.dock()->line()->dismissButton()), Qt::LeftButton);
        // Dismissing clears the cut in the state itself and not just on the line, which lets the
        // reason for the stop come through from beneath it.
        QCOMPARE(state.limitCut(), quint32(0));
        QVERIFY2(matches(screen.dock()->line()->text(), stopped),
                 qPrintable(screen.dock()->line()->text()));
        QCOMPARE(ProgramDockStatus::of(s, DisplayUnits{}, state, {}, NoteTone::info).tone,
                 NoteTone::danger);
        // The shield marks a stop by a limit; a refused command gets the error glyph in the next
        // test.
        QCOMPARE(ProgramDockStatus::of(s, DisplayUnits{}, state, {}, NoteTone::info).glyph,
                 IconGlyph::shield);
        // The bench has put the motor down: starting again arms first.
        QVERIFY(!state.armed());
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startControl()});
    }

    void theBenchRefusesTheThrottle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("stopped");
        QTest::newRow("en") << "en"
                            << "Bench refused set_throttle: Throttle locked"
                            << "Stopped: bench refused throttle";
        QTest::newRow("ru") << "ru"
                            << "Стенд отклонил set_throttle: Throttle locked"
                            << "Остановлено: стенд отклонил команду газа";
    }

    void theBenchRefusesTheThrottle()
    {
        QFETCH(QString, language);
        QFETCH(QString, refused);
        QFETCH(QString, stopped);
        VirtualBenchConfig config = benchWithProfile(VirtualBenchConfig::sensibleProfile());
        // Maps a command's name to the reason the bench gives. Both appear unchanged in the
        // expected line, even inside the Russian sentence.
        config.faults.refusedCommands.insert(QStringLiteral("set_throttle"),
                                             QStringLiteral("Throttle locked"));
        WindowRig rig(config);
        rig.language.set(catalogue(language));
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        // Arming is not refused, so the start gets as far as the first throttle command and fails
        // there.
        screen.start();
        rig.app.run(sweepMs);
        QCOMPARE(state.programStage(), ProgramStage::aborted);
        QVERIFY(!state.armed());

        // The bench's refusal first, then why the program stopped: never "Program finished".
        const S& s = catalogue(language);
        QCOMPARE(screen.dock()->line()->text(), refused);
        QTest::mouseClick((&screen.dock()->line()->dismissButton()), Qt::LeftButton);
        QCOMPARE(screen.dock()->line()->text(), stopped);
        // Taken after the refusal was dismissed, so tone and glyph belong to the reason for the
        // stop.
        const ProgramDockStatus status =
            ProgramDockStatus::of(s, DisplayUnits{}, state, {}, NoteTone::info);
        QCOMPARE(status.tone, NoteTone::danger);
        QCOMPARE(status.glyph, IconGlyph::error);
        QCOMPARE(actions(screen), QList<QWidget*>{screen.dock()->startControl()});
        // The run cut short by the refusal is recorded, but must not pass for a completed one.
        QVERIFY(!state.runs().back()->completed());
    }

    // A sensor gives out mid-run: the window stops the program without being asked, keeps
    // the samples with the fault as why, and puts the motor down.
    void aFaultMidRunStopsTheProgram()
    {
        VirtualBenchConfig config = benchWithProfile(VirtualBenchConfig::sensibleProfile());
        // Counted from arming, not from the start of the test. The check after 5 s therefore falls
        // before the failure, and the one after 12 s falls about 2 s behind it.
        config.faults.sensorFailsAfterArmMs = 10'000;
        WindowRig rig(config);
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        screen.start();
        rig.app.run(5'000);
        QCOMPARE(state.programStage(), ProgramStage::running);
        rig.app.run(7'000);
        QVERIFY(state.benchFaulted());
        QCOMPARE(state.programStage(), ProgramStage::aborted);
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Stopped: the bench reported a fault"));
        rig.app.run(1'000);
        QVERIFY(!state.armed());
        // Asks the simulated firmware as well, since state.armed() is just the window's view and
        // could differ from what the motor does.
        QVERIFY(!rig.app.firmware().motor().isArmed());
        QCOMPARE(state.runs().size(), size_t(1));
        QVERIFY(!state.runs().back()->completed());
        // The right side is wrapped in an optional because endReason() may hold nothing; a run
        // without a reason fails the comparison.
        QCOMPARE(state.runs().back()->endReason(), std::optional(RunEndReason::benchFault));
        // With the fault standing nothing starts again.
        screen.start();
        rig.app.run(2'000);
        QVERIFY(!state.armed());
        QVERIFY(!state.analyzing());
        QCOMPARE(state.runs().size(), size_t(1));
    }

    void holdToStartStartsWhenTheAnswerCarriesNoWords_data()
    {
        QTest::addColumn<qint64>("lateAnswerMs");
        QTest::newRow("the answer before the sample") << qint64(0);
        // Samples come every 100 ms: an answer a quarter second late follows one.
        QTest::newRow("the sample before the answer") << qint64(250);
    }

    void holdToStartStartsWhenTheAnswerCarriesNoWords()
    {
        QFETCH(qint64, lateAnswerMs);
        VirtualBenchConfig config = benchWithProfile(VirtualBenchConfig::sensibleProfile());
        // The answer to arm then does not carry the status that tells of an armed motor, so the
        // start must cope with learning it from a sample, in whichever order the two arrive.
        config.answersCarryStatusWords = false;
        config.faults.lateAnswerMs = lateAnswerMs;
        WindowRig rig(config);
        QVERIFY(rig.app.connect());
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        screen.start();
        // Covers the late answer of 250 ms and leaves time for the program to begin.
        rig.app.run(1'000);
        QVERIFY(state.armed());
        QCOMPARE(state.programStage(), ProgramStage::running);
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("Program running — the bench is driving the throttle"));
    }

    void holdToStartSaysSoWhenTheMotorNeverArms()
    {
        WindowRig rig(benchWithProfile(VirtualBenchConfig::sensibleProfile()));
        QVERIFY(rig.app.connect());
        BenchFaults faults;
        faults.droppedCommands = {QStringLiteral("arm")};
        // Set once the connection stands, so connecting is not affected and just the arm command
        // gets lost.
        rig.app.bench().setFaults(faults);
        AppState& state = rig.app.state();
        AutoModeScreen screen(rig.context);
        screen.start();
        // Long enough for the start to give up waiting. The line must then explain why nothing
        // runs, instead of leaving the operator with a dock that seems to have ignored the hold.
        rig.app.run(10'000);
        QVERIFY(!state.analyzing());
        QCOMPARE(screen.dock()->line()->text(),
                 QStringLiteral("The bench never reported the motor armed, so the program did "
                                "not start. A disarm was sent in case it armed late; check the "
                                "bench before you try again."));
    }
};

// Widgets need a full application object, so this is QTEST_MAIN and not the guiless variant.
QTEST_MAIN(TestAutoModeScreen)
#include "test_auto_mode_screen.moc"

/*
 * Drives the program screen with key presses and clicks, and checks what it shows and what reaches
 * the shared application state. Apart from the picker's column test, a test builds a WindowRig,
 * then a ProgramScreen on the rig's context, and compares the fields, the plan strip, the dock or
 * the picker with what is expected. Typed text goes through the fields to the state, and the
 * dock's button follows whether that text can be run. Mode, language and units are often changed
 * with the screen already open, so the tests also cover live updates.
 */
#include "domain/procedure_spec.h"
#include "l10n/program_screen_texts.h"
#include "l10n/s.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_line.h"
#include "ui/controls/section_card.h"
#include "ui/run/metric_choice.h"
#include "ui/run/metric_choice_grid.h"
#include "ui/screens/program/param_field.h"
#include "ui/screens/program/param_grid.h"
#include "ui/screens/program/procedure_option.h"
#include "ui/screens/program/procedure_picker.h"
#include "ui/screens/program/program_plan_strip.h"
#include "ui/screens/program/program_screen.h"
#include "ui/screens/program/to_run_dock.h"
#include "ui/shell/tab_navigator.h"
#include "ui/theme/theme_fonts.h"
#include "window_rig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using corvane::testing::WindowRig;

namespace {

const S& catalogue(const QString& language)
{
    return language == QLatin1String("ru") ? S::russian() : S::english();
}

// Replaces the field's text the way an operator does: select all, type.
void type(ParamField* field, const QString& text)
{
    QVERIFY(field);
    field->edit()->setFocus();
    field->edit()->selectAll();
    // keyClicks() sends no key for an empty string and would leave the selected text in place, so
    // clearing takes a Backspace.
    if (text.isEmpty())
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(field->edit(), text);
}

QStringList textsOf(const ParamGrid* grid)
{
    QStringList texts;
    for (const ParamField* field : grid->fields())
        texts << field->text();
    return texts;
}

// A field without an error adds an empty string, so count(QString()) on the result gives the
// number of clean fields.
QStringList errorsOf(const ParamGrid* grid)
{
    QStringList errors;
    for (const ParamField* field : grid->fields())
        errors << field->error();
    return errors;
}

} // namespace

class TestProgramScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ThemeFonts::load(); }

    void planLineAndStrip_data()
    {
        QTest::addColumn<AnalyzeMode>("mode");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("points");
        // The default sweep goes from 0 to 100 in steps of 5, which is 21 points; at 3 s each that
        // makes 63 s, or 1 m 03 s.
        QTest::newRow("sweep") << AnalyzeMode::sweep << "en"
                               << "21 points · about 1 m 03 s"
                               << "≈ 1 m 03 s"
                               << "21";
        // Russian picks the noun's form by the number: 21 takes the singular точка, while the 5 of
        // the ir row takes точек.
        QTest::newRow("sweep ru") << AnalyzeMode::sweep << "ru"
                                  << "21 точка · около 1 м 03 с"
                                  << "≈ 1 м 03 с"
                                  << "21";
        // An endurance run has a length but no count of points, so the plan line leaves that part
        // out and the strip shows a dash.
        QTest::newRow("endurance") << AnalyzeMode::endurance << "en"
                                   << "about 2 m 00 s"
                                   << "≈ 2 m 00 s"
                                   << "—";
        QTest::newRow("endurance ru") << AnalyzeMode::endurance << "ru"
                                      << "около 2 м 00 с"
                                      << "≈ 2 м 00 с"
                                      << "—";
        QTest::newRow("ir") << AnalyzeMode::ir << "en"
                            << "5 points · about 25 s"
                            << "≈ 25 s"
                            << "5";
        QTest::newRow("ir ru") << AnalyzeMode::ir << "ru"
                               << "5 точек · около 25 с"
                               << "≈ 25 с"
                               << "5";
    }

    void planLineAndStrip()
    {
        QFETCH(AnalyzeMode, mode);
        QFETCH(QString, language);
        QFETCH(QString, plan);
        QFETCH(QString, duration);
        QFETCH(QString, points);
        // The rig is declared before the screen built on its context, so it is destroyed after it.
        WindowRig rig;
        rig.language.set(catalogue(language));
        ProgramScreen screen(rig.context);
        // The mode is set after the screen is built, so in the endurance and ir rows the strip has
        // to follow the state rather than show what it read at the start.
        rig.app.state().setMode(mode);

        const AppState& state = rig.app.state();
        const QString shown =
            runPlan(catalogue(language), state.procedureSpec(), state.procedureParams());
        // The plan line holds non-breaking spaces, while the table is written with plain ones. A
        // copy is converted for this comparison; the loop below needs the original, where a plain
        // space inside a part is an error.
        QCOMPARE(QString(shown).replace(QChar::Nbsp, QLatin1Char(' ')), plan);
        // A narrow line breaks between the parts, never inside a count or a length of time.
        for (const QString& part : shown.split(QStringLiteral(" · ")))
            QVERIFY2(!part.contains(QLatin1Char(' ')), qPrintable(part));
        QCOMPARE(screen.planStrip()->duration(), duration);
        QCOMPARE(screen.planStrip()->points(), points);
    }

    void planFollowsTheParameters()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        // Nothing but the typing triggers the update: no Enter, no button and no move to another
        // field.
        type(screen.params()->field(QStringLiteral("step")), QStringLiteral("10"));
        // 0, 10, … 100 at 3 s each.
        QCOMPARE(screen.planStrip()->points(), QStringLiteral("11"));
        QCOMPARE(screen.planStrip()->duration(), QStringLiteral("≈ 33 s"));
    }

    void lettersBlockTheRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("line");
        QTest::newRow("en") << "en"
                            << "Not a number"
                            << "Fix the settings above before this can be run.";
        QTest::newRow("ru") << "ru"
                            << "Не число"
                            << "Исправьте настройки выше, иначе программу не запустить.";
    }

    void lettersBlockTheRun()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        QFETCH(QString, line);
        WindowRig rig;
        rig.language.set(catalogue(language));
        ProgramScreen screen(rig.context);
        // With the defaults the button is enabled, so finding it disabled later is the effect of
        // the typed letters.
        QVERIFY(screen.dock()->button()->isEnabled());

        ParamField* step = screen.params()->field(QStringLiteral("step"));
        type(step, QStringLiteral("abc"));

        QCOMPARE(step->error(), error);
        QCOMPARE(step->helperLabel()->text(), error);
        QCOMPARE(screen.dock()->line()->text(), line);
        QVERIFY(!screen.dock()->button()->isEnabled());
        QVERIFY(!rig.app.state().procedureReady());
        // The other fields stay clean.
        QCOMPARE(errorsOf(screen.params()).count(QString()), 3);

        type(step, QStringLiteral("5"));
        QCOMPARE(step->error(), QString());
        QVERIFY(screen.dock()->button()->isEnabled());
    }

    void defaultsClearEveryError()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        ParamGrid* grid = screen.params();
        type(grid->field(QStringLiteral("minThrottle")), QStringLiteral("x"));
        type(grid->field(QStringLiteral("maxThrottle")), QStringLiteral("400"));
        type(grid->field(QStringLiteral("dwellTime")), QStringLiteral("8"));
        // Two of the four fields are clean: step was not touched, and 8 lies within the dwell
        // time's range of 0.5 to 120. The letter and the 400 give the two errors.
        QCOMPARE(errorsOf(grid).count(QString()), 2);

        QTest::mouseClick(screen.defaultsButton(), Qt::LeftButton);

        QCOMPARE(textsOf(grid), (QStringList{"0.0", "100.0", "5.0", "3.0"}));
        // QStringList(4) is a list of four empty strings, one for each field.
        QCOMPARE(errorsOf(grid), QStringList(4));
        // The 8 was valid and had no error to clear, so this shows that the button resets values
        // too, in the state as well as in the fields.
        QCOMPARE(rig.app.state().procedureParams().value(QStringLiteral("dwellTime"))->toDouble(),
                 3.0);
        QVERIFY(screen.dock()->button()->isEnabled());
        QCOMPARE(screen.dock()->line()->text(), programToRunReady(S::english()));
    }

    void typedTextIsKeptPerKind()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        ParamGrid* grid = screen.params();
        // The trailing zero matters: text rebuilt from the stored number 2.5 would lose it, so
        // finding 2.50 again proves that the typed text itself was kept.
        type(grid->field(QStringLiteral("step")), QStringLiteral("2.50"));
        QTest::mouseClick(screen.picker()->option(AnalyzeMode::endurance), Qt::LeftButton);
        QCOMPARE(rig.app.state().mode(), AnalyzeMode::endurance);
        QVERIFY(!grid->field(QStringLiteral("step")));
        ParamField* duration = grid->field(QStringLiteral("duration"));
        // An exponent without digits is not a number, so this text could not be brought back from
        // a parsed value.
        type(duration, QStringLiteral("1e"));
        QVERIFY(!duration->error().isEmpty());

        QTest::mouseClick(screen.picker()->option(AnalyzeMode::sweep), Qt::LeftButton);
        QCOMPARE(grid->field(QStringLiteral("step"))->text(), QStringLiteral("2.50"));
        QCOMPARE(rig.app.state().procedureParams().value(QStringLiteral("step"))->toDouble(), 2.5);
        QVERIFY(screen.dock()->button()->isEnabled());

        QTest::mouseClick(screen.picker()->option(AnalyzeMode::endurance), Qt::LeftButton);
        // Looked up again because the grid's fields changed with the program; the pointer from the
        // earlier visit may no longer be the field on show.
        duration = grid->field(QStringLiteral("duration"));
        QCOMPARE(duration->text(), QStringLiteral("1e"));
        QCOMPARE(duration->error(), QStringLiteral("Not a number"));
        QVERIFY(!screen.dock()->button()->isEnabled());
    }

    void wholeNumberFieldsTakeDigitsOnly()
    {
        WindowRig rig;
        rig.app.state().setMode(AnalyzeMode::ir);
        ProgramScreen screen(rig.context);
        ParamField* steps = screen.params()->field(QStringLiteral("currentSteps"));
        QCOMPARE(steps->text(), QStringLiteral("5"));
        // The letter and the point are refused key by key while the digits around them go in: 1, 2
        // and 5 are left as 125.
        type(steps, QStringLiteral("1x2.5"));
        QCOMPARE(steps->text(), QStringLiteral("125"));
        // A decimal field has no validator, so letters do get in and are reported as an error, as
        // lettersBlockTheRun relies on.
        QCOMPARE(screen.params()->field(QStringLiteral("dwellTime"))->edit()->validator(), nullptr);
    }

    void fieldsShowLabelUnitAndRange()
    {
        WindowRig rig;
        rig.language.set(S::russian());
        ProgramScreen screen(rig.context);
        ParamField* dwell = screen.params()->field(QStringLiteral("dwellTime"));
        QCOMPARE(dwell->helperLabel()->text(), QStringLiteral("диапазон 0.5 – 120"));
        QCOMPARE(dwell->unitLabel()->text(), QStringLiteral("с"));
        rig.language.set(S::english());
        QCOMPARE(dwell->helperLabel()->text(), QStringLiteral("range 0.5 – 120"));
        QCOMPARE(dwell->unitLabel()->text(), QStringLiteral("s"));
        QCOMPARE(dwell->label(), QStringLiteral("Dwell time"));
    }

    void readingsNameTheChosenUnits_data()
    {
        QTest::addColumn<DisplayUnits>("units");
        QTest::addColumn<QString>("thrust");
        QTest::addColumn<QString>("escTemp");
        QTest::addColumn<QString>("russianThrust");
        QTest::newRow("defaults") << DisplayUnits{} << "g"
                                  << "°C"
                                  << "г";
        QTest::newRow("newtons and °F")
            << DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit} << "N"
            << "°F"
            << "Н";
        QTest::newRow("kilogram-force")
            << DisplayUnits{.thrust = ThrustUnit::kilogramForce} << "kgf"
            << "°C"
            << "кгс";
    }

    void readingsNameTheChosenUnits()
    {
        QFETCH(DisplayUnits, units);
        QFETCH(QString, thrust);
        QFETCH(QString, escTemp);
        QFETCH(QString, russianThrust);
        WindowRig rig;
        ProgramScreen screen(rig.context);
        // Searches on each call, so it reads the unit shown at that moment. A series without a
        // choice gives an empty string, which fails the comparison.
        const auto unitOf = [&screen](MetricSeries series) {
            for (const MetricChoice* choice : screen.readings()->findChildren<MetricChoice*>()) {
                if (choice->series() == series)
                    return choice->unit();
            }
            return QString();
        };
        QCOMPARE(unitOf(MetricSeries::thrust), QStringLiteral("g"));
        // Chosen while the screen is open.
        rig.context.units.setThrustUnit(units.thrust);
        rig.context.units.setTemperatureUnit(units.temperature);
        QCOMPARE(unitOf(MetricSeries::thrust), thrust);
        QCOMPARE(unitOf(MetricSeries::escTemp), escTemp);
        // Current has no unit to choose here, so it must keep its A through both changes.
        QCOMPARE(unitOf(MetricSeries::current), QStringLiteral("A"));
        rig.language.set(S::russian());
        QCOMPARE(unitOf(MetricSeries::thrust), russianThrust);
    }

    void pickerChoosesAndExplains()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        ProcedurePicker* picker = screen.picker();
        QCOMPARE(picker->options().size(), 7);
        QVERIFY(picker->option(AnalyzeMode::sweep)->isChecked());

        QTest::mouseClick(picker->option(AnalyzeMode::kv), Qt::LeftButton);
        QCOMPARE(rig.app.state().mode(), AnalyzeMode::kv);
        QVERIFY(picker->option(AnalyzeMode::kv)->isChecked());
        QVERIFY(!picker->option(AnalyzeMode::sweep)->isChecked());
        // A second click on the chosen option keeps it chosen.
        QTest::mouseClick(picker->option(AnalyzeMode::kv), Qt::LeftButton);
        QVERIFY(picker->option(AnalyzeMode::kv)->isChecked());

        // isHidden() tells whether the widget itself was hidden. isVisible() would be false here
        // in either state, because the screen is not shown in this test.
        QVERIFY(picker->description()->isHidden());
        QVERIFY(picker->detailsButton()->text().startsWith(QStringLiteral("What ")));
        QTest::mouseClick(picker->detailsButton(), Qt::LeftButton);
        QVERIFY(!picker->description()->isHidden());
        QVERIFY(!picker->description()->text().isEmpty());
        QCOMPARE(picker->detailsButton()->text(), QStringLiteral("Hide details"));
        QTest::mouseClick(picker->detailsButton(), Qt::LeftButton);
        QVERIFY(picker->description()->isHidden());
    }

    void pickerColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrowest") << 150 << true << 1;
        QTest::newRow("phone") << 360 << true << 2;
        // One pixel separates this row from the next: at 487 three compact options fit side by
        // side, at 488 the options become full size and the count drops to two.
        QTest::newRow("just compact") << 487 << true << 3;
        QTest::newRow("full") << 488 << false << 2;
        QTest::newRow("three") << 752 << false << 3;
        QTest::newRow("wide") << 1400 << false << 4;
    }

    void pickerColumns()
    {
        QFETCH(int, width);
        QFETCH(bool, compact);
        QFETCH(int, columns);
        ProcedurePicker picker;
        picker.retranslate(S::english());
        picker.resize(width, 400);
        // A resize of a hidden widget is delivered as an event when it is shown, so the columns
        // are read after show().
        picker.show();
        QCOMPARE(picker.isCompact(), compact);
        QCOMPARE(picker.columns(), columns);
        QCOMPARE(picker.option(AnalyzeMode::sweep)->isCompact(), compact);
    }

    void cardsSitSideBySideWhenWide()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        screen.resize(719, 700);
        screen.show();
        QVERIFY(!screen.cardsSideBySide());
        // 719 and 720 are the two sides of the threshold. The screen is visible by now, so the
        // second resize takes effect at once.
        screen.resize(720, 700);
        QVERIFY(screen.cardsSideBySide());
    }

    void toTheRunSwitchesTabs()
    {
        WindowRig rig;
        ProgramScreen screen(rig.context);
        QTest::mouseClick(screen.dock()->button(), Qt::LeftButton);
        QCOMPARE(rig.navigator.current(), AppTab::automatic);
    }
};

QTEST_MAIN(TestProgramScreen)
#include "test_program_screen.moc"

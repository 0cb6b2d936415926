/*
 * Drives the conditions card inside the two screens that carry it and checks three places at once:
 * the field's texts, the application state and the stored preferences. A test builds its own
 * WindowRig, sets any starting value or unit on it, has show() put a screen on top, and types
 * through typeInto(). The state keeps the temperature in °C whatever unit the field shows, so the
 * tests compare the two separately. The rig has to outlive the screens built on its context, so it
 * is declared first in each test.
 */
#include "l10n/s.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "ui/run/conditions_card.h"
#include "ui/screens/manual/manual_mode_screen.h"
#include "ui/screens/program/param_field.h"
#include "ui/screens/program/program_screen.h"
#include "window_rig.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

enum class ConditionsScreen { manual, program };

// The screen's page and its conditions card.
struct ShownCard {
    // Owns the screen. `card` points into it and is good only as long as `page` lives.
    std::unique_ptr<QWidget> page;
    ConditionsCard* card = nullptr;
};

// Both screens are QWidgets, but the card is reached through the concrete type, so it is fetched
// before the pointer goes into `page`.
ShownCard show(WindowRig& rig, ConditionsScreen screen)
{
    ShownCard shown;
    if (screen == ConditionsScreen::manual) {
        auto* manual = new ManualModeScreen(rig.context);
        shown.card = &manual->conditions();
        shown.page.reset(manual);
    } else {
        auto* program = new ProgramScreen(rig.context);
        shown.card = program->conditions();
        shown.page.reset(program);
    }
    shown.page->resize(1280, 800);
    shown.page->show();
    return shown;
}

// Replaces the field's text as the operator would, key by key.
void typeInto(ParamField& field, const QString& text)
{
    // With everything selected, one Delete clears the old text whatever its length. An empty
    // `text` therefore leaves the field empty, which is how a test takes a value back.
    QLineEdit* edit = field.edit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // A line edit inserts the text an event carries, so the key code may stay unknown. That lets a
    // comma or a letter through without a key mapping for it.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Leaving the field ends the edit, as moving on to another field would.
    edit->clearFocus();
}

} // namespace

// Lets the enum be a test data column. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ConditionsScreen)

class TestConditionsCard : public QObject {
    Q_OBJECT

private slots:
    void typedValuesAreKeptAndRemembered_data();
    void typedValuesAreKeptAndRemembered();
    void aTextThatIsNoValueSaysWhyAndKeepsNone_data();
    void aTextThatIsNoValueSaysWhyAndKeepsNone();
    void thePressureAndTheAltitudeExcludeEachOther();
    void theTemperatureIsTypedInTheChosenUnit_data();
    void theTemperatureIsTypedInTheChosenUnit();
    void aChangeOfUnitShowsTheKeptValueInTheNewOne();
};

void TestConditionsCard::typedValuesAreKeptAndRemembered_data()
{
    QTest::addColumn<ConditionsScreen>("screen");
    QTest::newRow("direct control") << ConditionsScreen::manual;
    QTest::newRow("program") << ConditionsScreen::program;
}

void TestConditionsCard::typedValuesAreKeptAndRemembered()
{
    QFETCH(ConditionsScreen, screen);
    WindowRig rig;
    const ShownCard shown = show(rig, screen);
    typeInto(shown.card->field(ConditionField::airTemp), QStringLiteral("21,5"));
    typeInto(shown.card->field(ConditionField::humidity), QStringLiteral("48"));

    // In order: air temperature, pressure, altitude, humidity. The decimal comma of "21,5" is read
    // as 21.5, and a field left alone is nullopt, not 0.
    const TestConditions given{21.5, std::nullopt, std::nullopt, 48.0};
    QCOMPARE(rig.app.state().testConditions(), given);
    QCOMPARE(rig.app.preferences().value(QStringLiteral("testConditions")),
             std::optional(QStringLiteral(R"({"airTempC":21.5,"humidityPercent":48.0})")));

    // The other screen shows the same room; the next session's is the state's to recall.
    const ShownCard other =
        show(rig, screen == ConditionsScreen::manual ? ConditionsScreen::program
                                                     : ConditionsScreen::manual);
    // The second screen writes the kept number out afresh, so the typed "21,5" reads "21.5" here.
    QCOMPARE(other.card->field(ConditionField::airTemp).text(), QStringLiteral("21.5"));
    QCOMPARE(other.card->field(ConditionField::pressure).text(), QString());

    // Emptied, a field gives nothing, and nothing is remembered once all are empty.
    typeInto(shown.card->field(ConditionField::airTemp), QString());
    typeInto(shown.card->field(ConditionField::humidity), QString());
    QVERIFY(rig.app.state().testConditions().isEmpty());
    QCOMPARE(rig.app.preferences().value(QStringLiteral("testConditions")), std::nullopt);
}

// The first row fails as a number, the other two on the range. 101.3 is a sound number, and the
// right pressure in kPa (1013 hPa), but it lies below the 300 hPa floor.
void TestConditionsCard::aTextThatIsNoValueSaysWhyAndKeepsNone_data()
{
    QTest::addColumn<ConditionField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("words") << ConditionField::humidity << "damp"
                           << "Type a number, or leave the field empty."
                           << "Введите число или оставьте поле пустым.";
    QTest::newRow("past 100 %") << ConditionField::humidity << "130"
                                << "Takes 0 to 100 %."
                                << "Допустимо от 0 до 100 %.";
    QTest::newRow("kPa for hPa") << ConditionField::pressure << "101.3"
                                 << "Takes 300 to 1100 hPa."
                                 << "Допустимо от 300 до 1100 гПа.";
}

void TestConditionsCard::aTextThatIsNoValueSaysWhyAndKeepsNone()
{
    QFETCH(ConditionField, field);
    QFETCH(QString, typed);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    WindowRig rig;
    TestConditions before;
    // A good value is in the state first, so the nullopt checked later proves that the refused
    // text removed it. 40 % and 1000 hPa both lie within the ranges of their fields.
    before.set(field, field == ConditionField::humidity ? 40.0 : 1000.0);
    rig.app.state().setTestConditions(before);
    const ShownCard shown = show(rig, ConditionsScreen::program);
    ParamField& edited = shown.card->field(field);

    typeInto(edited, typed);
    QCOMPARE(edited.error(), english);
    QCOMPARE(rig.app.state().testConditions().value(field), std::nullopt);
    // The text stays for the operator to mend, in either language.
    QCOMPARE(edited.text(), typed);
    // Switched while the error is on show: it has to be worded anew, not kept as the string made
    // when the text was refused.
    rig.language.set(S::russian());
    QCOMPARE(edited.error(), russian);
}

void TestConditionsCard::thePressureAndTheAltitudeExcludeEachOther()
{
    WindowRig rig;
    const ShownCard shown = show(rig, ConditionsScreen::program);
    ParamField& pressure = shown.card->field(ConditionField::pressure);
    ParamField& altitude = shown.card->field(ConditionField::altitude);
    // The altitude goes in first so that the pressure has something to push out: 350 m is dropped
    // when 990 hPa is typed.
    typeInto(altitude, QStringLiteral("350"));
    QCOMPARE(rig.app.state().testConditions().altitude, std::optional(350.0));

    typeInto(pressure, QStringLiteral("990"));
    QCOMPARE(altitude.text(), QString());
    const TestConditions& kept = rig.app.state().testConditions();
    QCOMPARE(kept.pressure, std::optional(990.0));
    QCOMPARE(kept.altitude, std::nullopt);
}

void TestConditionsCard::theTemperatureIsTypedInTheChosenUnit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("kept");
    QTest::addColumn<QString>("error");
    QTest::newRow("a room in °F, kept in °C") << "50" << std::optional(10.0) << QString();
    QTest::newRow("the top of the range") << "140" << std::optional(60.0) << QString();
    // 140 °F is (140 - 32) × 5 / 9 = 60 °C, the last value taken; 141 °F is about 60.6 °C and is
    // refused. The message gives the limits in the unit being typed.
    QTest::newRow("past it") << "141" << std::optional<double>() << "Takes -40 to 140 °F.";
}

void TestConditionsCard::theTemperatureIsTypedInTheChosenUnit()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, kept);
    QFETCH(QString, error);
    WindowRig rig;
    // Set before the screen is built, so the card starts out in °F.
    rig.context.units.setTemperatureUnit(TemperatureUnit::fahrenheit);
    const ShownCard shown = show(rig, ConditionsScreen::program);
    ParamField& temperature = shown.card->field(ConditionField::airTemp);
    QCOMPARE(temperature.unitLabel()->text(), QStringLiteral("°F"));

    typeInto(temperature, typed);
    QCOMPARE(rig.app.state().testConditions().airTemp, kept);
    QCOMPARE(temperature.error(), error);
    QCOMPARE(temperature.text(), typed);
    // The other fields have no °F.
    QCOMPARE(shown.card->field(ConditionField::pressure).unitLabel()->text(),
             QStringLiteral("hPa"));
}

void TestConditionsCard::aChangeOfUnitShowsTheKeptValueInTheNewOne()
{
    WindowRig rig;
    rig.app.state().setTestConditions(TestConditions{25.0, 1004.0, std::nullopt, std::nullopt});
    const ShownCard shown = show(rig, ConditionsScreen::manual);
    ParamField& temperature = shown.card->field(ConditionField::airTemp);
    QCOMPARE(temperature.text(), QStringLiteral("25"));

    // Changed under a card already on show: 25 × 9 / 5 + 32 = 77. The pressure has to keep its
    // text.
    rig.context.units.setTemperatureUnit(TemperatureUnit::fahrenheit);
    QCOMPARE(temperature.text(), QStringLiteral("77"));
    QCOMPARE(temperature.unitLabel()->text(), QStringLiteral("°F"));
    QCOMPARE(temperature.helperLabel()->text(), QStringLiteral("-40 to 140 °F"));
    QCOMPARE(shown.card->field(ConditionField::pressure).text(), QStringLiteral("1004"));
    // Shown again, nothing was typed: the state keeps its °C.
    QCOMPARE(rig.app.state().testConditions().airTemp, std::optional(25.0));

    rig.language.set(S::russian());
    QCOMPARE(temperature.helperLabel()->text(), QStringLiteral("от -40 до 140 °F"));
}

// The test class is declared in this .cpp, so its generated meta-object code is included below it.
QTEST_MAIN(TestConditionsCard)
#include "test_conditions_card.moc"

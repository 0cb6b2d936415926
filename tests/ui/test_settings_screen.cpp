/*
 * Drives the settings tab of the real window with clicks and keys, and checks the outcome both in
 * the cards and in the settings behind them, in several tests again after a restart. A `Window`
 * owns the application on the virtual bench and the window built over it; tests reach the cards
 * through its accessors, which look them up afresh in the current window. One table test needs no
 * window and checks how plain facts become row texts. The process runs under a Russian locale set
 * before the application object exists, so tests that compare English texts in the window first
 * choose English.
 */
#include "domain/report_naming.h"
#include "l10n/s.h"
#include "l10n/settings_texts.h"
#include "state/app_build.h"
#include "state/app_on_virtual_bench.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "state/export_settings.h"
#include "state/locale_provider.h"
#include "state/unit_settings.h"
#include "support/task_probe.h"
#include "ui/controls/action_note.h"
#include "ui/controls/filter_chip.h"
#include "ui/screens/logs/logs_screen.h"
#include "ui/screens/settings/about_card.h"
#include "ui/screens/settings/archive_card.h"
#include "ui/screens/settings/files_card.h"
#include "ui/screens/settings/language_card.h"
#include "ui/screens/settings/language_option.h"
#include "ui/screens/settings/low_voltage_card.h"
#include "ui/screens/settings/name_example.h"
#include "ui/screens/settings/settings_fact.h"
#include "ui/screens/settings/settings_screen.h"
#include "ui/screens/settings/settings_view.h"
#include "ui/screens/settings/units_card.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_bar.h"
#include "ui/shell/tab_button.h"
#include "ui/shell/tab_navigator.h"
#include "ui/theme/theme_style.h"

#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

// Lets a data table hold whole SettingsFacts values in a column, which QTest stores and fetches by
// metatype. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(corvane::SettingsFacts)

namespace {

// The preference behind the language rows. It has no value while the window follows the system,
// and holds "en" once English is chosen.
const QString languageKey = QStringLiteral("languageCode");

// The whole window over the application on the virtual bench, on the settings tab. The
// desktop it runs on speaks Russian (see main()).
struct Window {
    // Declared before `window` and so destroyed after it: the window is built over the
    // composition, preferences and clock that come from here.
    AppOnVirtualBench app;
    // Optional so that restart() can destroy the window and build a new one in the same place.
    std::optional<CorvaneApp> window;

    // An empty `reportsFolder`: no storage at all.
    explicit Window(std::optional<QString> reportsFolder = std::nullopt)
        : app({}, std::move(reportsFolder))
    {
        open();
    }

    // Shared by the constructor and restart(). The tab is chosen before the window is shown, so
    // each test starts on the settings cards.
    void open()
    {
        window.emplace(app.composition(), app.preferences(), app.clock);
        window->context().navigator.go(AppTab::settings);
        window->show();
    }
    // Quits and starts again over the same preferences and folder.
    void restart()
    {
        // The window goes first because it was built over parts that `app` hands out. References
        // to cards taken before this call dangle afterwards, so tests fetch them again through the
        // accessors.
        window.reset();
        app.restart();
        open();
    }

    // Searches the widget tree on each call, so the result belongs to the current window even
    // after restart(). The window must be open and hold a settings screen, as the pointer is
    // dereferenced directly.
    SettingsScreen& screen() const { return *window->findChild<SettingsScreen*>(); }
    LanguageOption& option(LanguageChoice choice) const
    {
        return *screen().languageCard().option(choice);
    }
    FilesCard& files() const { return screen().filesCard(); }
    LowVoltageCard& lowVoltage() const { return screen().lowVoltageCard(); }
    FilterChip& chip(ReportNamePart part) const { return *files().chip(part); }
    FilterChip& chip(ThrustUnit unit) const { return *screen().unitsCard().thrustChip(unit); }
    FilterChip& chip(TemperatureUnit unit) const
    {
        return *screen().unitsCard().temperatureChip(unit);
    }
    // units() and naming() read the settings objects, not the widgets, so a test can compare what
    // was set with what the chips show.
    const DisplayUnits& units() const { return app.composition().unitSettings().units(); }
    const ReportNaming& naming() const { return app.composition().exportSettings().naming(); }
    // Two file names, the CSV first and the JSON second, for instance "report.csv" and
    // "report.json". Tests index into the list by that order.
    QStringList example() const { return files().example().lines(); }
    QString firmwareRow() const { return screen().aboutCard().benchFirmware().value(); }
    // Leaves the tab and comes back, as the operator would to see it afresh.
    void revisit()
    {
        window->context().navigator.go(AppTab::logs);
        window->context().navigator.go(AppTab::settings);
    }
    // Sends a real left click to the row, so the way from the mouse to the setting is part of what
    // is tested.
    void choose(LanguageChoice choice) const { QTest::mouseClick(&option(choice), Qt::LeftButton); }
};

} // namespace

// Tests that need a window build their own and count on first-start settings in it, so one test's
// choices must not reach the next. What they share is the process: its locale, its theme and the
// data folder below.
class TestSettingsScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void followsARussianSystemUntilEnglishIsChosen();
    void matchingTheSystemAgainForgetsTheChoice();
    void optionsAndChipsWorkFromTheKeyboard();
    void tabOrderReadsTheCardsTopToBottom();
    void unitChipsChooseOneEachAndAreRemembered();
    void prefixFieldKeepsWhatWasTyped();
    void everyPartOffWarnsAndFallsBack();
    void useEveryPartBringsEveryPartBack();
    void exampleNamesTheNextReport_data();
    void exampleNamesTheNextReport();
    void russianExampleHasItsOwnTestName();
    void firmwareRowFollowsTheBench();
    void folderRowNamesTheReportsFolder();
    void lowVoltageCutIsSetHereAndKept();
    void view_data();
    void view();
    void archiveCardMovesTheArchive();

private:
    // A member, so the folder outlives every window the tests build and is removed when the test
    // object is destroyed at the end of main().
    QTemporaryDir m_dataHome;
};

// QTest runs this once before the first test and skips the tests if it fails.
void TestSettingsScreen::initTestCase()
{
    // "On this computer" puts the archive in the data folder: this test's own.
    QVERIFY(m_dataHome.isValid());
    // Has to be set before a window exists, since the archive's default location lies under this
    // folder; archiveCardMovesTheArchive() checks that its path starts here.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    ThemeStyle::apply(*qApp);
    // Most expectations about the first start rest on this. If the locale from main() had not
    // taken hold, the run stops here at the cause instead of failing later on Russian texts.
    QCOMPARE(QLocale::system().language(), QLocale::Russian);
}

// Covers both sources of the language: the system's while nothing is stored, and the stored choice
// from then on, which must win even though the system still speaks Russian.
void TestSettingsScreen::followsARussianSystemUntilEnglishIsChosen()
{
    Window w;
    // Having no value is what marks "follow the system", so simply opening the window must not
    // write one.
    QVERIFY(!w.app.preferences().value(languageKey));
    QCOMPARE(w.window->windowTitle(), S::russian().windowTitle());
    QVERIFY(w.option(LanguageChoice::matchSystem).isChecked());
    QCOMPARE(w.option(LanguageChoice::matchSystem).text(), QStringLiteral("Как в системе"));
    QCOMPARE(w.option(LanguageChoice::matchSystem).detail(), QStringLiteral("Сейчас: Русский"));
    // The English row keeps its own language's name while the rest of the window is Russian.
    QCOMPARE(w.option(LanguageChoice::english).text(), QStringLiteral("English"));

    w.choose(LanguageChoice::english);
    // The whole window at once: this tab, the rail, the window's title and another tab.
    QVERIFY(w.option(LanguageChoice::english).isChecked());
    QVERIFY(!w.option(LanguageChoice::matchSystem).isChecked());
    QCOMPARE(w.screen().languageCard().title(), QStringLiteral("Language"));
    QCOMPARE(w.screen().filesCard().title(), QStringLiteral("Report files"));
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    QCOMPARE(w.window->shell().rail().button(AppTab::device)->toolTip(),
             QStringLiteral("Connection"));
    // The logs tab is not the one on screen, yet its texts must have changed as well. The cast
    // gives null if the tab holds another type, and the check below returns before the pointer is
    // used.
    auto* logs = qobject_cast<LogsScreen*>(w.window->shell().screen(AppTab::logs));
    QVERIFY(logs);
    QCOMPARE(logs->searchField()->placeholderText(), QStringLiteral("Filter messages…"));
    // Following the system would still give Russian, and the row says so.
    QCOMPARE(w.option(LanguageChoice::matchSystem).detail(), QStringLiteral("Currently Русский"));
    QCOMPARE(w.app.preferences().value(languageKey), std::optional(QStringLiteral("en")));

    // The new window has only the preferences to go by, so an English title shows that the stored
    // code was read back and outranks the system.
    w.restart();
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    QVERIFY(w.option(LanguageChoice::english).isChecked());
    QCOMPARE(w.screen().aboutCard().title(), QStringLiteral("About"));
}

void TestSettingsScreen::matchingTheSystemAgainForgetsTheChoice()
{
    Window w;
    w.choose(LanguageChoice::english);
    w.choose(LanguageChoice::matchSystem);
    QVERIFY(w.option(LanguageChoice::matchSystem).isChecked());
    QCOMPARE(w.window->windowTitle(), S::russian().windowTitle());
    // The value must be gone, not replaced by the system's current language: a stored language
    // would go on winning after the system's had changed.
    QVERIFY(!w.app.preferences().value(languageKey));
    // Picking the row already chosen changes nothing and stores nothing.
    w.choose(LanguageChoice::matchSystem);
    QVERIFY(w.option(LanguageChoice::matchSystem).isChecked());
    QVERIFY(!w.app.preferences().value(languageKey));
}

void TestSettingsScreen::optionsAndChipsWorkFromTheKeyboard()
{
    Window w;
    // setFocus() gives a widget the keyboard focus only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&*w.window));
    LanguageOption& english = w.option(LanguageChoice::english);
    english.setFocus();
    QTest::keyClick(&english, Qt::Key_Space);
    QCOMPARE(w.app.composition().localeProvider().locale(),
             std::optional(QLocale(QLocale::English)));
    // Choosing Russian by name is a choice of its own on a Russian desktop: the provider then
    // holds that locale. This row is chosen with Return where the last one took Space, as both
    // keys must work.
    LanguageOption& russian = w.option(LanguageChoice::russian);
    russian.setFocus();
    QTest::keyClick(&russian, Qt::Key_Return);
    QCOMPARE(w.app.composition().localeProvider().locale(),
             std::optional(QLocale(QLocale::Russian)));
    QVERIFY(russian.isChecked());

    FilterChip& date = w.chip(ReportNamePart::date);
    date.setFocus();
    QTest::keyClick(&date, Qt::Key_Space);
    // Every part starts switched on, so the first Space switches the date off and the second
    // brings it back. The setting and the chip are both checked each time, so neither can change
    // without the other.
    QVERIFY(!w.naming().has(ReportNamePart::date));
    QVERIFY(!date.isChecked());
    QTest::keyClick(&date, Qt::Key_Space);
    QVERIFY(w.naming().has(ReportNamePart::date));
    QVERIFY(date.isChecked());
}

// Follows one setting through typing, the switch and a restart. The note under it has three forms:
// no active profile, a profile with a known cell count, and the cut switched off.
void TestSettingsScreen::lowVoltageCutIsSetHereAndKept()
{
    Window w;
    w.choose(LanguageChoice::english);
    LowVoltageCard& card = w.lowVoltage();
    QCOMPARE(card.title(), QStringLiteral("Low-voltage cut"));
    QCOMPARE(card.toggleText()->text(), QStringLiteral("Stop a program when the pack falls below"));
    QCOMPARE(card.toggle()->accessibleName(), card.toggleText()->text());
    QVERIFY(card.toggle()->isChecked());
    QCOMPARE(card.voltsField()->value(), 3.3);
    QVERIFY(card.note().startsWith(QStringLiteral("It uses the active profile's cell count")));

    // With the bench's six-cell profile active, the note gives the pack voltage it stops at.
    QVERIFY(w.app.connect());
    // The pack voltage is the cell count times the volts per cell: 6 × 3.3 = 19.80 V. Connecting
    // is enough to change the note, with no visit to another tab.
    QCOMPARE(card.note(), QStringLiteral("With the active profile (6S) a program stops when the "
                                         "pack stays below 19.80 V for a second. Direct control "
                                         "only warns: the throttle is yours there."));

    QDoubleSpinBox* volts = card.voltsField();
    volts->setFocus();
    // Without the selection the typed digits would join the "3.3" already in the field.
    volts->selectAll();
    QTest::keyClicks(volts, QStringLiteral("3.5"));
    QTest::keyClick(volts, Qt::Key_Return);
    // The setting holds volts per cell, not per pack. With six cells the note must now say 6 × 3.5
    // = 21.00 V.
    QCOMPARE(w.app.state().lowVoltageSetting().cut().voltsPerCell, 3.5);
    QVERIFY(card.note().contains(QStringLiteral("below 21.00 V")));

    // The switch's words are part of the switch.
    QTest::mouseClick(card.toggleText(), Qt::LeftButton);
    QVERIFY(!w.app.state().lowVoltageSetting().cut().on);
    QVERIFY(!card.voltsField()->isEnabled());
    QVERIFY(card.note().startsWith(QStringLiteral("Programs run to their end")));

    w.restart();
    QVERIFY(!w.lowVoltage().toggle()->isChecked());
    QCOMPARE(w.lowVoltage().voltsField()->value(), 3.5);
    // Switching the cut off does not reset its voltage: the 3.5 typed earlier comes back together
    // with the switch still off.
    QCOMPARE(w.app.state().lowVoltageSetting().cut(),
             (LowVoltageCut{.on = false, .voltsPerCell = 3.5}));
}

// Builds the expected chain of Tab stops first, then walks it with real key presses.
void TestSettingsScreen::tabOrderReadsTheCardsTopToBottom()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&*w.window));
    // As in any group of radio buttons, Tab stops at the chosen row and the arrows move
    // between the rows.
    QList<QWidget*> expected{&w.option(LanguageChoice::matchSystem)};
    // Unlike the language rows, each chip is a Tab stop of its own. Looping over the full lists
    // means a new unit or name part extends the expected order by itself.
    for (const ThrustUnit unit : allThrustUnits)
        expected.append(&w.chip(unit));
    for (const TemperatureUnit unit : allTemperatureUnits)
        expected.append(&w.chip(unit));
    for (const ReportNamePart part : allReportNameParts)
        expected.append(&w.chip(part));
    expected.append(w.files().prefixField());
    expected.append(w.files().useEveryPart());
    expected.append(w.lowVoltage().toggle());
    expected.append(w.lowVoltage().voltsField());
    // Of the two places for the archive only the chosen one is a Tab stop, and the server form,
    // closed by default, adds none.
    expected.append(&w.screen().archiveCard().thisComputerOption());
    expected.append(&w.screen().archiveCard().checkButton());
    expected.front()->setFocus();
    // Starts at 1 because the first widget was given the focus by hand. Each Tab goes to whichever
    // widget holds the focus now, so the loop fails at the first stop out of order.
    for (qsizetype index = 1; index < expected.size(); ++index) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected.at(index));
    }

    w.option(LanguageChoice::matchSystem).setFocus();
    // An arrow key chooses the row it moves to, so the whole window turns English on this one key
    // press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &w.option(LanguageChoice::english));
    QVERIFY(w.option(LanguageChoice::english).isChecked());
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    // The group's Tab stop has moved with the choice: from the English row, Tab leaves the group
    // for the first unit chip and does not visit the other rows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.chip(ThrustUnit::gram));
}

void TestSettingsScreen::unitChipsChooseOneEachAndAreRemembered()
{
    Window w;
    QVERIFY(w.chip(ThrustUnit::gram).isChecked());
    QVERIFY(w.chip(TemperatureUnit::celsius).isChecked());
    QTest::mouseClick(&w.chip(ThrustUnit::newton), Qt::LeftButton);
    QTest::mouseClick(&w.chip(TemperatureUnit::fahrenheit), Qt::LeftButton);
    // Compares both units at once, so choosing the temperature must not have put the thrust unit
    // back.
    QCOMPARE(w.units(), (DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit}));
    for (const ThrustUnit unit : allThrustUnits)
        QCOMPARE(w.chip(unit).isChecked(), unit == ThrustUnit::newton);
    QVERIFY(!w.chip(TemperatureUnit::celsius).isChecked());
    // Clicking the chosen chip again leaves it chosen: a row always holds one choice.
    QTest::mouseClick(&w.chip(ThrustUnit::newton), Qt::LeftButton);
    QVERIFY(w.chip(ThrustUnit::newton).isChecked());
    // This last choice replaces newtons, so it is the one the restart below has to bring back,
    // alongside Fahrenheit from the earlier click.
    QTest::keyClick(&w.chip(ThrustUnit::kilogramForce), Qt::Key_Space);
    QCOMPARE(w.units().thrust, ThrustUnit::kilogramForce);

    w.restart();
    QVERIFY(w.chip(ThrustUnit::kilogramForce).isChecked());
    QVERIFY(w.chip(TemperatureUnit::fahrenheit).isChecked());
    QVERIFY(!w.chip(ThrustUnit::gram).isChecked());
    // The desktop speaks Russian.
    QCOMPARE(w.chip(ThrustUnit::kilogramForce).text(), QStringLiteral("Килограмм-сила (кгс)"));
}

// The typed prefix must survive three things: its use in a file name, its part being switched off,
// and a change to another part.
void TestSettingsScreen::prefixFieldKeepsWhatWasTyped()
{
    Window w;
    QLineEdit* field = w.files().prefixField();
    QVERIFY(w.files().prefixFieldShown());
    QCOMPARE(field->text(), QStringLiteral("Corvane"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Rig 7"));
    // The setting follows the typing without Return and keeps the text as typed, space included.
    // Only the file name changes it, writing "Rig 7" as "Rig-7".
    QCOMPARE(w.naming().prefix(), QStringLiteral("Rig 7"));
    QVERIFY(w.example().front().startsWith(QStringLiteral("Rig-7_")));

    w.chip(ReportNamePart::prefix).click();
    QVERIFY(!w.naming().has(ReportNamePart::prefix));
    QVERIFY(!w.files().prefixFieldShown());
    QVERIFY(!w.example().front().contains(QStringLiteral("Rig")));
    // A change from elsewhere rebuilds the card but leaves the field alone.
    w.app.composition().exportSettings().togglePart(ReportNamePart::time, false);
    // Switched on again, the part must bring back "Rig 7" and not the default "Corvane": hiding
    // the field does not clear it.
    w.chip(ReportNamePart::prefix).click();
    QVERIFY(w.files().prefixFieldShown());
    QCOMPARE(field->text(), QStringLiteral("Rig 7"));
    QCOMPARE(w.naming().prefix(), QStringLiteral("Rig 7"));
    QVERIFY(w.example().front().startsWith(QStringLiteral("Rig-7_")));
}

void TestSettingsScreen::everyPartOffWarnsAndFallsBack()
{
    Window w;
    w.choose(LanguageChoice::english);
    QVERIFY(!w.files().warningShown());
    for (const ReportNamePart part : allReportNameParts)
        w.chip(part).click();
    QVERIFY(w.naming().parts().empty());
    QVERIFY(w.files().warningShown());
    QCOMPARE(w.files().warning(),
             QStringLiteral("Nothing is switched on, so every run would be saved under the "
                            "same name. A number is added to keep them apart."));
    // With no parts left the name falls back to the fixed word "report". The number the warning
    // speaks of is not part of the example.
    QCOMPARE(w.example(),
             (QStringList{QStringLiteral("report.csv"), QStringLiteral("report.json")}));
    QVERIFY(!w.files().prefixFieldShown());

    // One part is enough to end the warning, and the name is then that part alone, with no
    // separator around it.
    w.chip(ReportNamePart::program).click();
    QVERIFY(!w.files().warningShown());
    QCOMPARE(w.example(), (QStringList{QStringLiteral("sweep.csv"), QStringLiteral("sweep.json")}));
}

// Makes two kinds of change first, a typed prefix and parts switched off, because the button has
// to undo both.
void TestSettingsScreen::useEveryPartBringsEveryPartBack()
{
    Window w;
    w.files().prefixField()->selectAll();
    QTest::keyClicks(w.files().prefixField(), QStringLiteral("Old rig"));
    w.chip(ReportNamePart::testName).click();
    w.chip(ReportNamePart::time).click();
    w.chip(ReportNamePart::prefix).click();

    w.files().useEveryPart()->click();
    // The result must equal a newly made ReportNaming, so this check follows the defaults if they
    // change.
    QCOMPARE(w.naming(), ReportNaming());
    for (const ReportNamePart part : allReportNameParts)
        QVERIFY2(w.chip(part).isChecked(), qPrintable(reportNamePartName(part)));
    QVERIFY(w.files().prefixFieldShown());
    // The button refills the field as well, whereas switching a single part leaves the typed text
    // alone.
    QCOMPARE(w.files().prefixField()->text(), QStringLiteral("Corvane"));
    QVERIFY(w.example().front().startsWith(QStringLiteral("Corvane_")));
}

void TestSettingsScreen::exampleNamesTheNextReport_data()
{
    // An empty prefix means the field is left as it is, so those rows run with the default one.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<ReportNamePart>>("switchedOff");

    QTest::newRow("every part") << QString() << QList<ReportNamePart>{};
    QTest::newRow("a prefix of its own, no clock")
        << QStringLiteral("Rig 7")
        << QList<ReportNamePart>{ReportNamePart::date, ReportNamePart::time};
    // The prefix is typed and then its part is switched off: the example and the saved report must
    // still agree.
    QTest::newRow("no prefix, no test name")
        << QStringLiteral("ignored")
        << QList<ReportNamePart>{ReportNamePart::prefix, ReportNamePart::testName};
    QTest::newRow("the time alone")
        << QString()
        << QList<ReportNamePart>{ReportNamePart::prefix, ReportNamePart::testName,
                                 ReportNamePart::mode, ReportNamePart::program,
                                 ReportNamePart::date};
}

// Compares the example with the file that a real run leaves in the folder, not with a fixed text,
// so the preview and the saving code cannot drift apart unnoticed.
void TestSettingsScreen::exampleNamesTheNextReport()
{
    QFETCH(QString, prefix);
    QFETCH(QList<ReportNamePart>, switchedOff);
    Window w;
    w.choose(LanguageChoice::english);
    if (!prefix.isEmpty()) {
        w.files().prefixField()->selectAll();
        QTest::keyClicks(w.files().prefixField(), prefix);
    }
    for (const ReportNamePart part : switchedOff)
        w.chip(part).click();
    AppState& state = w.app.state();
    QVERIFY(w.app.connect());
    QVERIFY(w.app.arm());
    state.setTestName(QStringLiteral("Prop A vs B"));
    state.setMode(AnalyzeMode::sweep);
    // Comes after the test name and mode are set, since both go into the name, and last before the
    // start, since the date and time do too.
    w.revisit();
    const QStringList example = w.example();
    QCOMPARE(example.size(), 2);
    state.startCurrentProcedure();
    // Three seconds of the sweep are recorded; the two seconds after the stop let it finish and
    // the report be written before the folder is read.
    w.app.run(3'000);
    state.stopAnalysis();
    w.app.run(2'000);
    QVERIFY(!state.recording());

    // Compares the whole list, so a second JSON file would fail the test as much as a wrong name.
    QCOMPARE(w.app.files(QStringLiteral("*.json")), QStringList{example.at(1)});
    QString csv = example.at(1);
    // The two names may differ only in their ending, which ties the CSV line to the JSON name just
    // found on disk.
    csv.replace(QStringLiteral(".json"), QStringLiteral(".csv"));
    QCOMPARE(example.at(0), csv);
}

// No test name has been set, so the example uses a sample one in the window's language. Its spaces
// become hyphens, underscores separate the parts, and "auto_sweep" stays the same in both
// languages.
void TestSettingsScreen::russianExampleHasItsOwnTestName()
{
    Window w;
    QVERIFY(w.example().front().contains(QStringLiteral("_Винт-A-против-B_auto_sweep_")));
    w.choose(LanguageChoice::english);
    QVERIFY(w.example().front().contains(QStringLiteral("_Prop-A-vs-B_auto_sweep_")));
}

void TestSettingsScreen::firmwareRowFollowsTheBench()
{
    Window w;
    w.choose(LanguageChoice::english);
    QCOMPARE(w.firmwareRow(), QStringLiteral("No bench connected"));
    QCOMPARE(w.screen().aboutCard().developer().value(), QStringLiteral("Corvane"));
    QVERIFY(w.app.connect());
    // Keeps the dereference two lines below valid, as the version is an optional.
    QVERIFY(w.app.state().firmwareVersion());
    // The state's version only has to begin with the configured one, while the row must show the
    // state's text in full.
    QVERIFY(w.firmwareRow().startsWith(w.app.config().firmwareVersion));
    QCOMPARE(w.firmwareRow(), *w.app.state().firmwareVersion());
    // Disconnecting is a task that needs the bench's time to run; the probe holds it while the
    // next line lets a second pass.
    TaskProbe<bool> leaving(w.app.state().disconnect());
    w.app.run(1'000);
    QVERIFY(leaving.succeeded());
    QVERIFY(!w.app.state().isConnected());
    QCOMPARE(w.firmwareRow(), QStringLiteral("No bench connected"));
}

void TestSettingsScreen::folderRowNamesTheReportsFolder()
{
    {
        // The inner block ends this window and its application before the second pair is built.
        Window w;
        w.choose(LanguageChoice::english);
        QCOMPARE(w.files().folder().label(), QStringLiteral("Folder"));
        QCOMPARE(w.files().folder().value(), *w.app.state().reportsFolder());
        QVERIFY(w.files().folder().value().endsWith(QDir(w.app.folder()).dirName()));
    }
    // An optional that holds an empty string, not the default nullopt: nullopt gives a folder, as
    // in the block above, while this means no storage.
    Window w(QString{});
    w.choose(LanguageChoice::english);
    QVERIFY(!w.app.state().reportsFolder());
    QCOMPARE(w.files().folder().value(),
             QStringLiteral("No storage on this platform — reports last for the session only."));
}

// Each row starts from a copy of an earlier one and changes only what it is about, so a change to
// `base` reaches all of them.
void TestSettingsScreen::view_data()
{
    QTest::addColumn<SettingsFacts>("facts");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("folder");

    SettingsFacts base;
    base.reportsFolder = QStringLiteral("/home/op/Documents/reports");
    base.versionLabel = QStringLiteral("0.3.0 (1a2b3c4)");
    QTest::newRow("disconnected") << base << "No bench connected"
                                  << "0.3.0 (1a2b3c4)"
                                  << "/home/op/Documents/reports";
    SettingsFacts silent = base;
    silent.connected = true;
    QTest::newRow("connected, no version yet") << silent << "Not reported"
                                               << "0.3.0 (1a2b3c4)"
                                               << "/home/op/Documents/reports";
    // A version made only of spaces counts as none, so the row reads "Not reported" and is not
    // left looking empty.
    SettingsFacts blank = silent;
    blank.firmwareVersion = QStringLiteral("  ");
    QTest::newRow("connected, a blank version") << blank << "Not reported"
                                                << "0.3.0 (1a2b3c4)"
                                                << "/home/op/Documents/reports";
    // The opposite case: the firmware is known while the build label is empty and the folder
    // absent, which shows that each row falls back on its own.
    SettingsFacts reported = silent;
    reported.firmwareVersion = QStringLiteral("1.4.2");
    reported.versionLabel.clear();
    reported.reportsFolder.reset();
    QTest::newRow("reported, no build label, no storage")
        << reported << "1.4.2"
        << "Not reported"
        << "No storage on this platform — reports last for the session only.";
}

// Calls the function directly with the English texts, so these cases need neither a bench nor a
// window and do not depend on the locale.
void TestSettingsScreen::view()
{
    QFETCH(SettingsFacts, facts);
    QFETCH(QString, firmware);
    QFETCH(QString, version);
    QFETCH(QString, folder);
    const SettingsView view = settingsViewOf(S::english(), facts);
    QCOMPARE(view.benchFirmware, firmware);
    QCOMPARE(view.appVersion, version);
    QCOMPARE(view.folder, folder);
}

// Takes the place of QTEST_MAIN, which would create the application itself and leave no point at
// which to set the locale first.
int main(int argc, char* argv[])
{
    // The desktop speaks Russian, which the window follows until told otherwise; read by the
    // toolkit when the application starts.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    // Created after the application and destroyed before it. qExec() returns the number of failed
    // tests, which becomes the exit code.
    TestSettingsScreen test;
    return QTest::qExec(&test, argc, argv);
}

// Moves the archive to a server and back, checking at each step the keeper's location, its status
// and the note on the card.
void TestSettingsScreen::archiveCardMovesTheArchive()
{
    Window w;
    ArchiveCard& card = w.screen().archiveCard();
    ArchiveKeeper& keeper = w.app.state().archiveKeeper();
    QVERIFY(card.thisComputerOption().isChecked());
    QVERIFY(!card.serverFormShown());

    // A server where nothing listens: chosen, kept, tried at once, and said to be unreachable.
    QTest::mouseClick(&card.serverOption(), Qt::LeftButton);
    QTest::keyClicks(&card.hostField(), QStringLiteral("127.0.0.1"));
    card.portField().setValue(1);
    QTest::keyClicks(&card.databaseField(), QStringLiteral("runs"));
    QTest::keyClicks(&card.userField(), QStringLiteral("bench"));
    QTest::mouseClick(&card.useServerButton(), Qt::LeftButton);
    // Spells out the location that the form should have put together from its user, host, port and
    // database fields.
    const ArchiveLocation server =
        ArchiveLocation::parse(QStringLiteral("postgresql://bench@127.0.0.1:1/runs"));
    QCOMPARE(keeper.location(), server);
    // The choice is stored in its text form, the same form that parse() reads, even though the
    // server cannot be reached.
    QCOMPARE(w.app.preferences().value(QStringLiteral("archive")), std::optional(server.text()));
    // Nothing waits between the click and this check, so the attempt must be over by the time the
    // click returns.
    QCOMPARE(keeper.status().state, ArchiveStatus::State::unreachable);
    QCOMPARE(card.stateNote().tone(), NoteTone::warning);
    QVERIFY2(card.stateNote().text().contains(server.text()), qPrintable(card.stateNote().text()));

    // Back on this computer, where the archive answers.
    QTest::mouseClick(&card.thisComputerOption(), Qt::LeftButton);
    // Going back restores the default location, the file under the data folder from
    // initTestCase(), and no longer shows the server form.
    QCOMPARE(keeper.location(), ArchiveKeeper::defaultLocation());
    QVERIFY(keeper.location().sqlitePath.startsWith(m_dataHome.path()));
    QCOMPARE(keeper.status().state, ArchiveStatus::State::ready);
    QCOMPARE(card.stateNote().tone(), NoteTone::success);
    QVERIFY(!card.serverFormShown());
}

#include "test_settings_screen.moc"

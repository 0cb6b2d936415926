/*
 * Checks that the name fields stop taking characters at their cap and show a hint that says why,
 * on the manual and program tabs and on the settings card for the report prefix. Text is typed key
 * by key through type(), so the fields limit it as they would limit an operator. Each test then
 * compares three things: what the field shows, what is stored behind it, and whether the hint is
 * visible. The settings card shows only what it is handed, so PrefixCard::present() has to be
 * called again after the naming or the language changes.
 */
#include "domain/report_naming.h"
#include "l10n/s.h"
#include "state/app_state.h"
#include "state/export_settings.h"
#include "ui/controls/length_cap_hint.h"
#include "ui/run/test_name_card.h"
#include "ui/screens/manual/manual_mode_screen.h"
#include "ui/screens/program/program_screen.h"
#include "ui/screens/settings/files_card.h"
#include "ui/screens/settings/settings_view.h"
#include "window_rig.h"

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

enum class NameScreen { manual, program };

// Gives a text of exactly the asked length from a word that is ten characters long with its space.
// For 63 it repeats the word 63 / 10 + 1 = 7 times and cuts the 70 characters to 63. The extra
// repeat covers the remainder.
QString cyrillic(int length)
{
    return QStringLiteral("Пропеллер ").repeated(length / 10 + 1).left(length);
}

// Types as the keyboard does, in any alphabet (keyClicks takes Latin-1 only).
void type(QWidget& field, const QString& text)
{
    // One event per character, so a cap takes effect in the middle of the text: the characters
    // that fit are kept and the rest are dropped one by one. The key code is unknown because the
    // field goes by the text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The settings tab's card for the naming, as the tab presents it.
struct PrefixCard {
    explicit PrefixCard(WindowRig& rig) : rig(rig), card(rig.context.exportSettings)
    {
        present();
        card.resize(800, 600);
        card.show();
    }
    // Builds the view afresh from the stored naming and the current language. The other facts keep
    // their defaults, as the prefix field and its hint don't need them here.
    void present()
    {
        SettingsFacts facts;
        facts.naming = rig.context.exportSettings.naming();
        card.present(rig.language.s(), settingsViewOf(rig.language.s(), facts));
    }

    // Held by reference, so the rig must outlive the card; the tests declare it first.
    WindowRig& rig;
    FilesCard card;
};

} // namespace

// Needed to use the enum as a test data column. It comes after the namespace closes because the
// macro must stand at global scope.
Q_DECLARE_METATYPE(NameScreen)

class TestNameFields : public QObject {
    Q_OBJECT

private slots:
    void testNameStopsAtTheCapAndSaysWhy_data();
    void testNameStopsAtTheCapAndSaysWhy();
    void prefixStopsAtTheCapAndSaysWhy();
    void aLongerStoredPrefixShowsTheHint();
};

void TestNameFields::testNameStopsAtTheCapAndSaysWhy_data()
{
    QTest::addColumn<NameScreen>("screen");
    QTest::newRow("direct control") << NameScreen::manual;
    QTest::newRow("program") << NameScreen::program;
}

void TestNameFields::testNameStopsAtTheCapAndSaysWhy()
{
    QFETCH(NameScreen, screen);
    WindowRig rig;
    // Owns whichever screen the row asks for. Declared after the rig, it is destroyed first, while
    // the context its screen was built on still exists.
    std::unique_ptr<QWidget> page;
    TestNameCard* card = nullptr;
    if (screen == NameScreen::manual) {
        // Kept under its own type until the name card is fetched, since the owner below knows it
        // only as a QWidget.
        auto* manual = new ManualModeScreen(rig.context);
        card = &manual->testName();
        page.reset(manual);
    } else {
        auto* program = new ProgramScreen(rig.context);
        card = program->testName();
        page.reset(program);
    }
    page->resize(1280, 800);
    page->show();
    QLineEdit& field = card->field();
    const LengthCapHint& hint = card->capHint();

    field.setFocus();
    // One short of the cap, which is the longest text that must not bring up the hint.
    type(field, cyrillic(ReportNaming::maxTestNameLength - 1));
    QVERIFY(!hint.isVisibleTo(card));
    // Only the A still fits: 63 characters and one more make the 64 that the hint names, and the
    // other seven letters are lost.
    type(field, QStringLiteral("ABCDEFGH"));
    QCOMPARE(field.text().size(), ReportNaming::maxTestNameLength);
    const QString stored = screen == NameScreen::manual ? rig.app.state().manualTestName()
                                                        : rig.app.state().testName();
    // The stored name is compared trimmed, so a space at either end of the typed text would not
    // count as a difference.
    QCOMPARE(stored, (cyrillic(ReportNaming::maxTestNameLength - 1) + QLatin1Char('A')).trimmed());
    QVERIFY(hint.isVisibleTo(card));
    QCOMPARE(hint.text(), QStringLiteral("At most 64 characters: the test name goes into the "
                                         "report's file name, and the file system limits how "
                                         "long a name may be."));
    rig.language.set(S::russian());
    QCOMPARE(hint.text(), QStringLiteral("Не больше 64 символов: название испытания входит в имя "
                                         "файла отчёта, а длину имени ограничивает файловая "
                                         "система."));

    // One character less puts the text below the cap again, and the hint must go at once, without
    // waiting for the field to lose focus.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QVERIFY(!hint.isVisibleTo(card));
}

void TestNameFields::prefixStopsAtTheCapAndSaysWhy()
{
    WindowRig rig;
    PrefixCard prefix(rig);
    QLineEdit& field = *prefix.card.prefixField();
    const LengthCapHint& hint = prefix.card.prefixCapHint();
    QVERIFY(!hint.isVisibleTo(&prefix.card));

    // Selecting everything makes the first typed character replace the default prefix, so the
    // count starts from zero.
    field.selectAll();
    type(field, QStringLiteral("Propeller ").repeated(5));
    QCOMPARE(field.text().size(), ReportNaming::maxPrefixLength);
    // Of the 50 characters typed, 32 are kept: three whole words of ten and the "Pr" of the
    // fourth. Four repeats are enough to build that.
    QCOMPARE(rig.context.exportSettings.naming().prefix(),
             QStringLiteral("Propeller ").repeated(4).left(ReportNaming::maxPrefixLength));
    QVERIFY(hint.isVisibleTo(&prefix.card));
    QCOMPARE(hint.text(), QStringLiteral("At most 32 characters: the prefix starts every "
                                         "report's file name, and the file system limits how "
                                         "long a name may be."));
    rig.language.set(S::russian());
    // Unlike the test name's hint, this one is checked only after the card has been presented
    // again in the new language.
    prefix.present();
    QCOMPARE(hint.text(), QStringLiteral("Не больше 32 символов: с префикса начинается имя "
                                         "каждого файла отчёта, а длину имени ограничивает "
                                         "файловая система."));

    // Off with the prefix part, the hint goes with its field.
    rig.context.exportSettings.togglePart(ReportNamePart::prefix, false);
    // The switched-off part reaches the card only through a new present().
    prefix.present();
    QVERIFY(!hint.isVisibleTo(&prefix.card));
}

void TestNameFields::aLongerStoredPrefixShowsTheHint()
{
    WindowRig rig;
    // A naming kept from before the field was capped: the name is shortened where it is
    // built, and the field shows as much as it takes.
    rig.context.exportSettings.setPrefix(cyrillic(300));
    // Built after the long prefix is stored, so the card meets it at its first presentation and
    // not through typing.
    PrefixCard prefix(rig);
    QCOMPARE(prefix.card.prefixField()->text(), cyrillic(ReportNaming::maxPrefixLength));
    QVERIFY(prefix.card.prefixCapHint().isVisibleTo(&prefix.card));
    // Showing the shortened text must not write it back: the setting keeps all 300 characters
    // although the field holds only 32.
    QCOMPARE(rig.context.exportSettings.naming().prefix(), cyrillic(300));
}

QTEST_MAIN(TestNameFields)
#include "test_name_fields.moc"

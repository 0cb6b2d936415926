/*
 * Checks the texts of the motor profile: errors for typed values, labels, units, group titles, and
 * the warnings and facts ProfileInsight::of works out from a MotorProfile. The English wording
 * also exists in the domain code, and the catalogue is held to it letter for letter, so an English
 * change must be made on both sides. Russian is checked against literals, or in the loops just for
 * being different from the English.
 */
#include "domain/profile_insight.h"
#include "l10n/figure_texts.h"
#include "l10n/profile_texts.h"

#include <QTest>

using namespace corvane;

class TestProfileTexts : public QObject {
    Q_OBJECT

private slots:
    void fieldErrors_data();
    void fieldErrors();
    void labelsAndUnits();
    void groupsInBothLanguages();
    void warnings_data();
    void warnings();
    void insightFactsThroughTheFigureTexts();
};

void TestProfileTexts::fieldErrors_data()
{
    // A row carries the field's index, and fieldErrors() turns it back into the field through
    // ProfileField::all(). That works only while each field's index equals its position in that
    // list.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");

    QTest::newRow("blank") << ProfileField::diameter.index << ""
                           << "Required"
                           << "Обязательное поле";
    QTest::newRow("not a number") << ProfileField::diameter.index << "12a"
                                  << "Not a number"
                                  << "Не число";
    // 2.5 is a valid number, so this row shows that a field of whole numbers refuses it with a
    // message of its own and not with "Not a number".
    QTest::newRow("fraction of a blade") << ProfileField::blades.index << "2.5"
                                         << "Whole numbers only"
                                         << "Только целые числа";
    // 0.4 lies just under the lower bound of 0.5. The message quotes both bounds, so changing a
    // field's range changes the expected text.
    QTest::newRow("pitch below its range") << ProfileField::pitch.index << "0.4"
                                           << "Allowed 0.5 – 30"
                                           << "Допустимо 0.5 – 30";
    QTest::newRow("too many cells") << ProfileField::cells.index << "17"
                                    << "Allowed 0 – 16"
                                    << "Допустимо 0 – 16";
    // The empty texts stand for no error.
    QTest::newRow("acceptable") << ProfileField::armThrottle.index << "48"
                                << ""
                                << "";
}

void TestProfileTexts::fieldErrors()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    const ProfileField& entry = *ProfileField::all()[size_t(field)];
    // value_or turns a missing error into an empty string, which lets one QString column cover
    // both refused and accepted input.
    QCOMPARE(fieldError(S::english(), entry, text).value_or(QString()), english);
    QCOMPARE(fieldError(S::russian(), entry, text).value_or(QString()), russian);
}

void TestProfileTexts::labelsAndUnits()
{
    // The editor's English units, field by field.
    const QStringList units{"rpm/V", "",  "in", "in", "",   "S", "raw",
                            "rpm",   "A", "g",  "°C", "°C", "ms"};
    // The list is read by field->index below, so its length is checked first: a failed QCOMPARE
    // leaves the slot before units.at() can go out of range. A new field needs an entry at its own
    // index.
    QCOMPARE(qsizetype(ProfileField::all().size()), units.size());
    for (const ProfileField* field : ProfileField::all()) {
        QCOMPARE(fieldLabel(S::english(), *field), QString::fromUtf8(field->label));
        QCOMPARE(fieldUnit(S::english(), *field), units.at(field->index));
        // Just the label must differ in every case. Units are left out of this rule because
        // symbols such as S and °C are the same in both languages.
        QVERIFY2(fieldLabel(S::russian(), *field) != fieldLabel(S::english(), *field), field->name);
    }
    QCOMPARE(fieldLabel(S::russian(), ProfileField::maxRpm), QStringLiteral("Макс. обороты"));
    QCOMPARE(fieldLabel(S::russian(), ProfileField::blades), QStringLiteral("Число лопастей"));
    QCOMPARE(fieldUnit(S::russian(), ProfileField::kv), QStringLiteral("об/мин/В"));
    QCOMPARE(fieldUnit(S::russian(), ProfileField::maxCurrent), QStringLiteral("А"));
    // Symbols stay as they are.
    QCOMPARE(fieldUnit(S::russian(), ProfileField::cells), QStringLiteral("S"));
    QCOMPARE(fieldUnit(S::russian(), ProfileField::maxEscTemp), QStringLiteral("°C"));
    // A field without a unit gives an empty string, and Qt treats a null QString as equal to it.
    QCOMPARE(fieldUnit(S::russian(), ProfileField::blades), QString());
}

void TestProfileTexts::groupsInBothLanguages()
{
    for (const ProfileGroup group : allProfileGroups) {
        QCOMPARE(groupTitle(S::english(), group), profileGroupTitle(group));
        QCOMPARE(groupSubtitle(S::english(), group), profileGroupSubtitle(group));
        // An untranslated group would return the English title and fail here.
        QVERIFY(groupTitle(S::russian(), group) != profileGroupTitle(group));
        QVERIFY(groupSubtitle(S::russian(), group) != profileGroupSubtitle(group));
    }
    QCOMPARE(groupTitle(S::russian(), ProfileGroup::propeller), QStringLiteral("Винт"));
}

void TestProfileTexts::warnings_data()
{
    // The KV is text because the profile stores it as typed, and an empty string means it was not
    // given.
    QTest::addColumn<QString>("kv");
    QTest::addColumn<int>("maxRpm");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("russian");

    // Without a KV there is no speed to compare the limit with, so even a limit of 200 rpm brings
    // no second warning.
    QTest::newRow("no KV") << "" << 200 << 5.0
                           << "KV мотора не задан, поэтому с мотором здесь ничего не сверить. "
                              "Добавьте его — и остальной профиль можно будет проверить на "
                              "здравый смысл.";
    // Six cells at 4.2 V make 25.2 V, and 2300 × 25.2 is 57960 rpm, the speed quoted in the text.
    // The 1.5 in propeller keeps the blade tips slow, about a third of Mach 1 at that speed, so no
    // tip warning joins this one.
    QTest::newRow("limit low") << "2300" << 40000 << 1.5
                               << "Предел оборотов (40000) ниже ~57960 об/мин, до которых этот "
                                  "мотор раскручивается без нагрузки на 6S. Прогоны будут "
                                  "обрываться раньше полного газа.";
    QTest::newRow("limit high") << "2300" << 90000 << 1.5
                                << "Предел оборотов (90000) намного выше ~57960 об/мин, которых "
                                   "этот мотор может достичь на 6S, так что он никогда не "
                                   "сработает.";
}

void TestProfileTexts::warnings()
{
    QFETCH(QString, kv);
    QFETCH(int, maxRpm);
    QFETCH(double, diameter);
    QFETCH(QString, russian);
    MotorProfile profile;
    profile.kv = kv;
    profile.cells = 6;
    profile.maxRpm = maxRpm;
    profile.diameter = diameter;
    const ProfileInsight insight = ProfileInsight::of(profile);
    // Each row must raise exactly one warning. The check also guards front(), because a failure
    // returns before an empty list is read.
    QCOMPARE(insight.warnings.size(), size_t(1));
    const InsightWarning& warning = insight.warnings.front();
    // The catalogue's English is the domain's own text, to the letter.
    QCOMPARE(warningText(S::english(), warning), warning.text);
    QCOMPARE(warningText(S::russian(), warning), russian);
}

void TestProfileTexts::insightFactsThroughTheFigureTexts()
{
    // maxRpm is not set, so the tip speed of 0.97 Mach expected below rests on the profile's
    // default limit and changes with it.
    MotorProfile profile;
    profile.kv = QStringLiteral("2300");
    profile.cells = 6;
    profile.diameter = 10;
    const ProfileInsight insight = ProfileInsight::of(profile);
    // The tip warning is taken from the end because other warnings may come before it, so its
    // place in the list matters to this test.
    const InsightWarning& tip = insight.warnings.back();
    QCOMPARE(warningText(S::russian(), tip),
             QStringLiteral("На пределе оборотов концы лопастей достигают 0.97 Маха. Выше "
                            "примерно 0.7 Маха винт меняет тягу на шум."));
    // A missing argument reads as not computed, and an unknown code keeps its own text.
    InsightWarning partial = tip;
    // Cutting the arguments to one keeps the tip speed and removes the 0.7 threshold, whose place
    // in the sentence must then show a dash. The change is made on a copy, as tip refers into the
    // insight.
    partial.args.resize(1);
    QVERIFY(warningText(S::english(), partial).contains(QStringLiteral("Past about —")));
    const InsightWarning unknown{QStringLiteral("new_rule"), QStringLiteral("Something new."), {}};
    QCOMPARE(warningText(S::russian(), unknown), QStringLiteral("Something new."));

    for (const RunFigure& fact : insight.facts) {
        QCOMPARE(figureLabel(S::english(), fact), fact.label);
        QVERIFY2(figureLabel(S::russian(), fact) != fact.label, qPrintable(fact.key));
        // Every fact of this profile must have a note.
        QVERIFY(figureNote(S::russian(), fact).has_value());
    }
    // The first fact is expected to be the pack: 6 cells × 4.2 V gives 25.2 V.
    QCOMPARE(figureNote(S::russian(), insight.facts[0]),
             QStringLiteral("6S · 25.2 В при полном заряде"));
}

QTEST_GUILESS_MAIN(TestProfileTexts)
#include "test_profile_texts.moc"

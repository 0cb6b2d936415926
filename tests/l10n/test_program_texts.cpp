/*
 * Checks the texts that describe the measuring programs: mode labels, titles, summaries,
 * descriptions, parameter labels and the messages for bad input. Texts are looked up by mode or by
 * parameter key, and the parameters come from the shared ProcedureSpec records. Those records hold
 * English texts of their own, so one test compares them with the catalogue, while another demands
 * that Russian differs from English. Several tests address parameters by position, so the order
 * within a record matters here.
 */
#include "domain/procedure_spec.h"
#include "l10n/program_texts.h"

#include <QSet>
#include <QTest>

using namespace corvane;

class TestProgramTexts : public QObject {
    Q_OBJECT

private slots:
    void englishTexts();
    void everyTextChangesWithTheLanguage();
    void recordTextsMatchTheCatalogue();
    void issueTexts();
    void settingLabels();
    void paramErrors_data();
    void paramErrors();
};

void TestProgramTexts::englishTexts()
{
    const S& en = S::english();
    QCOMPARE(modeLabel(en, AnalyzeMode::ir), QStringLiteral("Battery IR (Current Steps)"));
    QCOMPARE(modeLabel(en, AnalyzeMode::manual), QStringLiteral("Manual Session"));
    QCOMPARE(procedureTitle(en, AnalyzeMode::kv), QStringLiteral("KV"));
    // The one title that is the same in both languages, which is why the loop in
    // everyTextChangesWithTheLanguage leaves it out.
    QCOMPARE(procedureTitle(S::russian(), AnalyzeMode::kv), QStringLiteral("KV"));
    QCOMPARE(procedureSummary(en, AnalyzeMode::mapping),
             QStringLiteral("Creates throttle to thrust, RPM and current mapping for the "
                            "prop/motor combo."));
    QVERIFY(procedureDescription(en, AnalyzeMode::efficiency)
                .endsWith(QStringLiteral("Lower throttle isn't always most efficient.")));
    // Parameters are taken by index: in the sweep program 2 is the step and 3 the dwell time.
    // Reordering the record would make these tests look at another field.
    const ProcedureParam& step = ProcedureSpec::of(AnalyzeMode::sweep).params.at(2);
    QCOMPARE(paramLabel(en, step), QStringLiteral("Step"));
    QCOMPARE(paramLabel(S::russian(), step), QStringLiteral("Шаг"));
    QCOMPARE(procedureTitle(S::russian(), AnalyzeMode::step), QStringLiteral("Ступень"));
    // The record is shared and constant, so a copy is altered. With a key the catalogue does not
    // have, the parameter's own label is used, even in Russian.
    ProcedureParam unknown = step;
    unknown.key = QStringLiteral("rampRate");
    unknown.label = QStringLiteral("Ramp rate");
    QCOMPARE(paramLabel(S::russian(), unknown), QStringLiteral("Ramp rate"));
}

void TestProgramTexts::everyTextChangesWithTheLanguage()
{
    const S& en = S::english();
    const S& ru = S::russian();
    for (const AnalyzeMode mode : allAnalyzeModes) {
        const QString name = analyzeModeName(mode);
        QVERIFY2(modeLabel(en, mode) != modeLabel(ru, mode), qPrintable(name));
        if (mode != AnalyzeMode::kv)
            QVERIFY2(procedureTitle(en, mode) != procedureTitle(ru, mode), qPrintable(name));
        // An entry left in English would be equal in both catalogues and fail here, with the
        // mode's name as the message.
        QVERIFY2(procedureSummary(en, mode) != procedureSummary(ru, mode), qPrintable(name));
        QVERIFY2(procedureDescription(en, mode) != procedureDescription(ru, mode),
                 qPrintable(name));
        for (const ProcedureParam& param : ProcedureSpec::of(mode).params)
            QVERIFY2(paramLabel(en, param) != paramLabel(ru, param), qPrintable(param.key));
    }
    // Nine different labels in each language: no entry answers for another.
    QSet<QString> labels;
    // The set keeps one copy of each label, so two modes with the same Russian label would leave
    // it short. The expected 9 is written out and has to follow any change in the number of modes.
    for (const AnalyzeMode mode : allAnalyzeModes)
        labels << modeLabel(ru, mode);
    QCOMPARE(labels.size(), 9);
}

void TestProgramTexts::recordTextsMatchTheCatalogue()
{
    // The record's English texts are the catalogue's, but for three that spell things
    // with symbols.
    const S& en = S::english();
    for (const AnalyzeMode mode : allAnalyzeModes) {
        const ProcedureSpec& spec = ProcedureSpec::of(mode);
        QCOMPARE(spec.name, procedureTitle(en, mode));
        // The exceptions are narrow: mapping differs in summary and description, battery IR in its
        // description only. Titles and parameter labels must match for every mode.
        if (mode != AnalyzeMode::mapping)
            QCOMPARE(spec.summary, procedureSummary(en, mode));
        if (mode != AnalyzeMode::mapping && mode != AnalyzeMode::ir)
            QCOMPARE(spec.description, procedureDescription(en, mode));
        for (const ProcedureParam& param : spec.params)
            QCOMPARE(param.label, paramLabel(en, param));
    }
    // The excepted descriptions are checked directly for their symbols, so they are not left
    // untested.
    QVERIFY(ProcedureSpec::of(AnalyzeMode::ir)
                .description.endsWith(QStringLiteral(
                    "Estimates IR from the ΔV/ΔI relationship. Lower IR = healthier battery.")));
    QVERIFY(ProcedureSpec::of(AnalyzeMode::mapping)
                .description.contains(QStringLiteral("throttle → {thrust, RPM, current, power}")));
}

void TestProgramTexts::issueTexts()
{
    const S& en = S::english();
    const ProcedureParam& dwell = ProcedureSpec::of(AnalyzeMode::sweep).params.at(3);
    // The second member is the parameter concerned. Only checkField puts it into the text; the two
    // range messages are complete without it.
    QCOMPARE(procedureIssueText(en, {ProcedureIssue::minAboveMax, std::nullopt}),
             QStringLiteral("Min throttle must be below max throttle."));
    QCOMPARE(procedureIssueText(en, {ProcedureIssue::stepTooLarge, std::nullopt}),
             QStringLiteral("Step is larger than the throttle range."));
    QCOMPARE(procedureIssueText(en, {ProcedureIssue::checkField, dwell}),
             QStringLiteral("Check Dwell time"));
    // With no parameter given, the text ends after the word and its space; the missing optional is
    // not dereferenced.
    QCOMPARE(procedureIssueText(en, {ProcedureIssue::checkField, std::nullopt}),
             QStringLiteral("Check "));
    QCOMPARE(procedureIssueText(S::russian(), {ProcedureIssue::checkField, dwell}),
             QStringLiteral("Проверьте: Время выдержки"));
    QCOMPARE(procedureIssueText(S::russian(), {ProcedureIssue::minAboveMax, std::nullopt}),
             QStringLiteral("Минимальный газ должен быть ниже максимального."));
}

void TestProgramTexts::settingLabels()
{
    // A setting of a stored run is found by its key alone, whatever program it came from.
    QCOMPARE(settingLabel(S::english(), QStringLiteral("currentSteps"), QString()),
             QStringLiteral("Current steps"));
    QCOMPARE(settingLabel(S::russian(), QStringLiteral("dwellTime"), QString()),
             QStringLiteral("Время выдержки"));
    // The third argument is the label stored with the run, used when the key is unknown. The
    // checks above pass an empty one, so they succeed only through the catalogue.
    QCOMPARE(settingLabel(S::russian(), QStringLiteral("rampRate"), QStringLiteral("Ramp rate")),
             QStringLiteral("Ramp rate"));
}

void TestProgramTexts::paramErrors_data()
{
    // The mode is stored as a plain int, which needs no meta-type declaration, and is cast back in
    // paramErrors.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    const int sweep = int(AnalyzeMode::sweep), kv = int(AnalyzeMode::kv),
              endurance = int(AnalyzeMode::endurance);
    // An empty field has a message of its own and is not reported as a bad number.
    QTest::newRow("empty") << sweep << 2 << ""
                           << "Required"
                           << "Обязательное поле";
    QTest::newRow("letters") << sweep << 2 << "five"
                             << "Not a number"
                             << "Не число";
    // 60 lies above the upper bound of 50. The bounds are printed as briefly as possible: 0.5
    // keeps its decimal, 50 gets none, and Russian uses a point as well.
    QTest::newRow("fractional bound") << sweep << 2 << "60"
                                      << "Allowed 0.5 – 50"
                                      << "Допустимо 0.5 – 50";
    QTest::newRow("whole bounds") << endurance << 1 << "0.2"
                                  << "Allowed 1 – 3600"
                                  << "Допустимо 1 – 3600";
    // 2.5 is a valid number but this parameter takes integers only; the same text is accepted for
    // the sweep step in the last row.
    QTest::newRow("whole numbers") << kv << 2 << "2.5"
                                   << "Whole numbers only"
                                   << "Только целые числа";
    // 2.5 lies between 0.5 and 50. The empty strings in this row stand for no error.
    QTest::newRow("accepted") << sweep << 2 << "2.5"
                              << ""
                              << "";
}

void TestProgramTexts::paramErrors()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    const ProcedureParam& param = ProcedureSpec::of(AnalyzeMode(mode)).params.at(size_t(index));
    // The columns are plain strings, while paramError returns an optional. An empty expected text
    // is turned into nullopt, so a result holding an empty string would not pass as accepted
    // input.
    const auto expect = [](const QString& error) {
        return error.isEmpty() ? std::nullopt : std::optional<QString>(error);
    };
    QCOMPARE(paramError(S::english(), param, text), expect(english));
    QCOMPARE(paramError(S::russian(), param, text), expect(russian));
}

QTEST_GUILESS_MAIN(TestProgramTexts)
#include "test_program_texts.moc"

/*
 * Checks that the label and note of a figure can be produced from a key and a list of numbers, in
 * English and in Russian. One test builds a run for each pair of analyze mode and run variant,
 * analyses it and compares the catalogue's texts with those the figures already carry. The other
 * tests hand chosen keys and arguments to the same lookups, which pins down rounding, missing
 * numbers and the fallback to a figure's own text.
 */
#include "domain/run_analysis.h"
#include "l10n/figure_texts.h"
#include "support/run_builder.h"

#include <limits>

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

// QTest keeps row values in type-erased storage, so the enum has to be known to Qt's meta-type
// system before addColumn and QFETCH can use it. The macro must stand outside any namespace, hence
// the full name.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// Lower-casing first catches "NaN" and "INF" too. The search is for bare substrings, so a text
// with a word such as "info" in it would also be turned down, while an empty text passes.
bool readsAsNumber(const QString& text)
{
    const QString lower = text.toLower();
    return !lower.contains(QLatin1String("nan")) && !lower.contains(QLatin1String("inf"));
}

void addModeRows()
{
    // The variant travels as an index, and its order is shared: 0, 1 and 2 name the row through
    // variants and pick the run in runFor, so both must change together.
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<int>("variant");
    const char* variants[] = {"rich", "flat", "empty"};
    for (const AnalyzeMode mode : allAnalyzeModes) {
        for (int variant = 0; variant < 3; ++variant)
            QTest::newRow(qPrintable(analyzeModeName(mode) + QLatin1Char(' ') +
                                     QLatin1String(variants[variant])))
                << mode << variant;
    }
}

// Any variant other than 0 and 1 gives the empty run.
AnalysisRun runFor(AnalyzeMode mode, int variant)
{
    if (variant == 0)
        return richRun(mode);
    if (variant == 1)
        return flatRun(mode);
    return emptyRun(mode);
}

} // namespace

class TestFigureTexts : public QObject {
    Q_OBJECT

private slots:
    void everyFigureInBothLanguages_data();
    void everyFigureInBothLanguages();
    void russianTexts_data();
    void russianTexts();
    void argumentsTheFigureDidNotSupply();
    void keysTheCatalogueDoesNotKnow();
    void profileInsightTexts();
};

void TestFigureTexts::everyFigureInBothLanguages_data()
{
    addModeRows();
}

void TestFigureTexts::everyFigureInBothLanguages()
{
    // The English catalogue must give back exactly the texts the recipes wrote, the Russian
    // one its own; neither may show a number that is not one.
    QFETCH(AnalyzeMode, mode);
    QFETCH(int, variant);
    const RunAnalysis analysis = RunAnalysis::of(runFor(mode, variant));
    // A run with every reading present gives every kind its headline.
    if (variant == 0)
        QVERIFY(analysis.headline && analysis.headline->value);
    const std::vector<RunFigure> figures = analysis.allFigures();
    // Even the empty run has to yield figures; with an empty list the loop below would pass
    // without having checked anything.
    QVERIFY(!figures.empty());
    for (const RunFigure& figure : figures) {
        const char* key = qPrintable(figure.key);
        QVERIFY2(readsAsNumber(figure.display), qPrintable(figure.display));
        QCOMPARE(figureLabel(S::english(), figure), figure.label);
        QCOMPARE(figureNote(S::english(), figure), figure.note);

        const QString russianLabel = figureLabel(S::russian(), figure);
        const std::optional<QString> russianNote = figureNote(S::russian(), figure);
        QVERIFY2(readsAsNumber(russianLabel), qPrintable(russianLabel));
        // An unknown key falls back to the figure's own label, so a Russian text equal to the
        // English one would reveal a missing entry.
        QVERIFY2(russianLabel != figure.label, key);
        // Presence is compared before content. A mismatch ends the test here, so once russianNote
        // holds a value, figure.note does too and both can be dereferenced below.
        QCOMPARE(russianNote.has_value(), figure.note.has_value());
        if (russianNote) {
            QVERIFY2(readsAsNumber(*russianNote), qPrintable(*russianNote));
            QVERIFY2(*russianNote != *figure.note, key);
        }
    }
}

void TestFigureTexts::russianTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::vector<double>>("args");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "max_thrust" << std::vector<double>{} << "Макс. тяга";
    // The current is shown with one decimal: 30.04 becomes 30.0.
    QTest::newRow("sag") << "sag" << std::vector<double>{30.04} << "Просадка при 30.0 А";
    // This argument is rounded to a whole percent, so 59.5 reads as 60.
    QTest::newRow("cost") << "efficiency_cost" << std::vector<double>{59.5}
                          << "Цена последних 60 % газа";
}

void TestFigureTexts::russianTexts()
{
    QFETCH(QString, key);
    QFETCH(std::vector<double>, args);
    QFETCH(QString, label);
    // The last argument is the text used for an unknown key; no row expects "fallback", so a
    // failed lookup cannot pass unnoticed.
    QCOMPARE(figureLabelOf(S::russian(), key, args, QStringLiteral("fallback")), label);
}

void TestFigureTexts::argumentsTheFigureDidNotSupply()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An argument missing from the list and one that is NaN both print as a dash, and the rest of
    // the sentence stays.
    QCOMPARE(figureLabelOf(S::english(), QStringLiteral("sag"), {}, QString()),
             QStringLiteral("Sag at — A"));
    QCOMPARE(figureLabelOf(S::english(), QStringLiteral("internal_loss"), {nan}, QString()),
             QStringLiteral("Loss at — A"));
    // The figure has a note of its own as well as a known noteKey, and the catalogue's text wins.
    // Only the first of the note's two arguments is given: 0.95 prints as 0.950, the sample count
    // as a dash.
    RunFigure figure{.key = QStringLiteral("max_rpm"),
                     .note = QStringLiteral("own"),
                     .noteKey = QStringLiteral("fit_quality"),
                     .noteArgs = {0.95}};
    QCOMPARE(figureNote(S::english(), figure), QStringLiteral("R² 0.950 over — samples"));
    QCOMPARE(figureNote(S::russian(), figure), QStringLiteral("R² 0.950, отсчётов: —"));
}

void TestFigureTexts::keysTheCatalogueDoesNotKnow()
{
    RunFigure figure{.key = QStringLiteral("not_a_figure"), .label = QStringLiteral("Own label")};
    QCOMPARE(figureLabel(S::russian(), figure), QStringLiteral("Own label"));
    // With neither a noteKey nor a note there is nothing to show, which is an empty optional and
    // not an empty string.
    QCOMPARE(figureNote(S::russian(), figure), std::nullopt);
    figure.note = QStringLiteral("Own note");
    QCOMPARE(figureNote(S::russian(), figure), QStringLiteral("Own note"));
    // An unknown noteKey behaves like a missing one: the figure's own note is shown.
    figure.noteKey = QStringLiteral("not_a_note");
    QCOMPARE(figureNote(S::russian(), figure), QStringLiteral("Own note"));
}

void TestFigureTexts::profileInsightTexts()
{
    RunFigure figure{.key = QStringLiteral("free_speed"),
                     .noteKey = QStringLiteral("kv_times_volts"),
                     .noteArgs = {1750, 25.2}};
    QCOMPARE(figureLabel(S::english(), figure), QStringLiteral("Free speed at full charge"));
    QCOMPARE(figureNote(S::english(), figure), QStringLiteral("1750 KV × 25.2 V, unloaded"));
    QCOMPARE(figureNote(S::russian(), figure), QStringLiteral("1750 KV × 25.2 В, без нагрузки"));
    // Arguments are matched to a note by position, so the key and its argument list are replaced
    // together.
    figure.noteKey = QStringLiteral("prop_size");
    figure.noteArgs = {5.1, 4.3, 3};
    QCOMPARE(figureNote(S::english(), figure), QStringLiteral("5.1×4.3, 3 blades"));
    figure.noteKey = QStringLiteral("cells_and_full_volts");
    figure.noteArgs = {6, 25.2};
    QCOMPARE(figureNote(S::english(), figure), QStringLiteral("6S · 25.2 V full"));
    figure.noteKey = QStringLiteral("mach");
    // Mach numbers keep two decimals: 0.456 becomes 0.46.
    figure.noteArgs = {0.456};
    QCOMPARE(figureNote(S::english(), figure), QStringLiteral("Mach 0.46"));
}

// The tests need no windows, so the main function creates only a core application. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFigureTexts)
#include "test_figure_texts.moc"

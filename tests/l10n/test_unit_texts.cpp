/*
 * Checks how units and figure values read in English and in Russian, while the stored unit symbol
 * stays independent of the language. Table tests send units, chart series and sample figures
 * through unitText, seriesUnit and figureValueText. A sweep then passes the figures of a rich run,
 * one analyze mode per row, through figureDisplay, and the last test does the same for the two
 * sides and the change of a comparison. A function ending in _data fills the table that the test
 * of the same name fetches row by row, so column names and types must match between the two.
 */
#include "domain/figure_delta.h"
#include "domain/metric_series.h"
#include "domain/run_analysis.h"
#include "l10n/chart_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/unit_texts.h"
#include "support/run_builder.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

// QTest carries table values through Qt's meta-type system, which this macro makes the enums known
// to. It has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(corvane::Unit)
Q_DECLARE_METATYPE(corvane::MetricSeries)
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// A Russian text that still carries an English unit symbol has Latin letters in it.
bool hasLatin(const QString& text)
{
    // Built on the first call and kept, as the sweep asks once per figure. The ranges cover ASCII
    // letters alone, so a Cyrillic "А" passes although it looks like a Latin A, while an
    // untranslated "V" or "rpm" is found.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // "°C" is written the same in every language.
    return QString(text).remove(QStringLiteral("°C")).contains(latin);
}

} // namespace

class TestUnitTexts : public QObject {
    Q_OBJECT

private slots:
    void unitsInBothLanguages_data();
    void unitsInBothLanguages();
    void seriesUnitsAreTheUnitsOfTheSeries_data();
    void seriesUnitsAreTheUnitsOfTheSeries();
    void figureValues_data();
    void figureValues();
    void everyRussianFigureValueIsRussian_data();
    void everyRussianFigureValueIsRussian();
    void changesOfAComparison();
};

// One row per unit, with three texts that may differ. The symbol and the English text part ways
// where revolutions are involved: the symbol says "RPM" and "RPM/V", the English text "rpm" and
// "rpm/V".
void TestUnitTexts::unitsInBothLanguages_data()
{
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("none") << Unit::none << ""
                          << ""
                          << "";
    QTest::newRow("percent") << Unit::percent << "%"
                             << "%"
                             << "%";
    QTest::newRow("volt") << Unit::volt << "V"
                          << "V"
                          << "В";
    // The Russian text is the Cyrillic letter, which looks the same on screen as the Latin one but
    // compares unequal. Retyping it on the wrong keyboard layout breaks the row with no visible
    // difference.
    QTest::newRow("ampere") << Unit::ampere << "A"
                            << "A"
                            << "А";
    QTest::newRow("watt") << Unit::watt << "W"
                          << "W"
                          << "Вт";
    QTest::newRow("rpm") << Unit::rpm << "RPM"
                         << "rpm"
                         << "об/мин";
    QTest::newRow("gram") << Unit::gram << "g"
                          << "g"
                          << "г";
    QTest::newRow("celsius") << Unit::celsius << "°C"
                             << "°C"
                             << "°C";
    // The Russian "с" is Cyrillic too, not a Latin c.
    QTest::newRow("second") << Unit::second << "s"
                            << "s"
                            << "с";
    QTest::newRow("gram per watt") << Unit::gramPerWatt << "g/W"
                                   << "g/W"
                                   << "г/Вт";
    QTest::newRow("rpm per volt") << Unit::rpmPerVolt << "RPM/V"
                                  << "rpm/V"
                                  << "об/мин/В";
    QTest::newRow("milliohm") << Unit::milliohm << "mΩ"
                              << "mΩ"
                              << "мОм";
    QTest::newRow("celsius per minute") << Unit::celsiusPerMinute << "°C/min"
                                        << "°C/min"
                                        << "°C/мин";
    QTest::newRow("metre per second") << Unit::metrePerSecond << "m/s"
                                      << "m/s"
                                      << "м/с";
    QTest::newRow("square centimetre") << Unit::squareCentimetre << "cm²"
                                       << "cm²"
                                       << "см²";
    QTest::newRow("inch") << Unit::inch << "in"
                          << "in"
                          << "дюйм";
    QTest::newRow("millisecond") << Unit::millisecond << "ms"
                                 << "ms"
                                 << "мс";
    QTest::newRow("raw throttle") << Unit::rawThrottle << "raw"
                                  << "raw"
                                  << "ед.";
    // The cell count keeps its Latin S in Russian. A figure that showed this unit would therefore
    // be reported by hasLatin, which makes an exception for "°C" alone.
    QTest::newRow("cell count") << Unit::cellCount << "S"
                                << "S"
                                << "S";
}

void TestUnitTexts::unitsInBothLanguages()
{
    QFETCH(Unit, unit);
    QFETCH(QString, symbol);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // The stored symbol stays the same whatever the operator reads.
    QCOMPARE(unitSymbol(unit), symbol);
    QCOMPARE(unitText(S::english(), unit), english);
    QCOMPARE(unitText(S::russian(), unit), russian);
}

// The rows hold the Russian text only; the test works out the English one from the attributes of
// the series.
void TestUnitTexts::seriesUnitsAreTheUnitsOfTheSeries_data()
{
    QTest::addColumn<MetricSeries>("series");
    QTest::addColumn<QString>("russian");
    QTest::newRow("throttle") << MetricSeries::throttle << "%";
    QTest::newRow("voltage") << MetricSeries::voltage << "В";
    QTest::newRow("current") << MetricSeries::current << "А";
    QTest::newRow("power") << MetricSeries::power << "Вт";
    QTest::newRow("rpm") << MetricSeries::rpm << "об/мин";
    QTest::newRow("thrust") << MetricSeries::thrust << "г";
    QTest::newRow("esc temp") << MetricSeries::escTemp << "°C";
    QTest::newRow("motor temp") << MetricSeries::motorTemp << "°C";
}

void TestUnitTexts::seriesUnitsAreTheUnitsOfTheSeries()
{
    QFETCH(MetricSeries, series);
    QFETCH(QString, russian);
    QCOMPARE(seriesUnit(S::russian(), series), russian);
    // For English the expected text is the stored symbol of the series' own unit, so a series in
    // volts must read "V". The rpm series is the exception, because its symbol is "RPM" but its
    // English text is "rpm".
    QCOMPARE(seriesUnit(S::english(), series), series == MetricSeries::rpm
                                                   ? QStringLiteral("rpm")
                                                   : unitSymbol(attributesOf(series).unit));
}

// The display column is the figure's full text as recorded and the number column its numeric part,
// also as text. The Russian result must keep that number character for character and change only
// what follows it: "1624.8 g" with number "1624.8" becomes "1624.8 г".
void TestUnitTexts::figureValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("russian");
    QTest::newRow("thrust") << "max_thrust" << Unit::gram << "1624.8 g"
                            << "1624.8"
                            << "1624.8 г";
    QTest::newRow("power") << "max_power" << Unit::watt << "764 W"
                           << "764"
                           << "764 Вт";
    QTest::newRow("kv") << "kv" << Unit::rpmPerVolt << "2280 RPM/V"
                        << "2280"
                        << "2280 об/мин/В";
    // The minus sign belongs to the number, so it has to come through along with the digits.
    QTest::newRow("offset") << "no_load_offset" << Unit::rpm << "-120 RPM"
                            << "-120"
                            << "-120 об/мин";
    QTest::newRow("resistance") << "resistance" << Unit::milliohm << "18.4 mΩ"
                                << "18.4"
                                << "18.4 мОм";
    QTest::newRow("rise rate") << "esc_rise_rate" << Unit::celsiusPerMinute << "2.5 °C/min"
                               << "2.5"
                               << "2.5 °C/мин";
    // Here the number is a range, two values with a dash between them, and the unit follows once
    // at the end. The number must therefore be handled as text; it can't be read as a single
    // value.
    QTest::newRow("span") << "voltage_span" << Unit::volt << "3.10 – 11.80 V"
                          << "3.10 – 11.80"
                          << "3.10 – 11.80 В";
    // The tail is a unit and a word. The percent sign stays and the word is translated, so the
    // unit's own text is not enough to build this result.
    QTest::newRow("efficiency cost") << "efficiency_cost" << Unit::percent << "12 % efficiency"
                                     << "12"
                                     << "12 % эффективности";
    // A display equal to its number shows no unit, and none may be added in Russian even though
    // the unit passed in is rpm.
    QTest::newRow("bare count") << "max_rpm" << Unit::rpm << "21480"
                                << "21480"
                                << "21480";
    // The dash takes the place of a value and fills both the display and the number. As with the
    // bare count, no unit may follow it.
    QTest::newRow("not computed") << "max_thrust" << Unit::gram << "—"
                                  << "—"
                                  << "—";
    // This display has "rpm" in small letters while the offset row above has "RPM". Both must turn
    // into the same Russian unit, so the tail can't be expected to equal the stored symbol.
    QTest::newRow("insight speed") << "free_speed" << Unit::rpm << "57960 rpm"
                                   << "57960"
                                   << "57960 об/мин";
    QTest::newRow("insight area") << "disc_area" << Unit::squareCentimetre << "127 cm²"
                                  << "127"
                                  << "127 см²";
}

void TestUnitTexts::figureValues()
{
    QFETCH(QString, key);
    QFETCH(Unit, unit);
    QFETCH(QString, display);
    QFETCH(QString, number);
    QFETCH(QString, russian);
    QCOMPARE(figureValueText(S::russian(), key, unit, display, number), russian);
    // English reads the figure as its record writes it.
    QCOMPARE(figureValueText(S::english(), key, unit, display, number), display);
}

void TestUnitTexts::everyRussianFigureValueIsRussian_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    // A mode added to allAnalyzeModes gets its row here without further work. The string behind
    // qPrintable lives until the end of the statement, which is long enough because newRow copies
    // the name.
    for (const AnalyzeMode mode : allAnalyzeModes)
        QTest::newRow(qPrintable(analyzeModeName(mode))) << mode;
}

void TestUnitTexts::everyRussianFigureValueIsRussian()
{
    QFETCH(AnalyzeMode, mode);
    const RunAnalysis analysis = RunAnalysis::of(richRun(mode));
    // A copy, because the analysis is const and the headline, when there is one, joins the list to
    // be checked like the other figures.
    std::vector<RunFigure> figures = analysis.figures;
    if (analysis.headline)
        figures.push_back(*analysis.headline);
    // With no figures the loop below would check nothing and the row would pass.
    QVERIFY(!figures.empty());
    for (const RunFigure& figure : figures) {
        const QString russian = figureDisplay(S::russian(), figure);
        QVERIFY2(!hasLatin(russian), qPrintable(figure.key + QStringLiteral(": ") + russian));
        QCOMPARE(figureDisplay(S::english(), figure), figure.display);
        // The same number in both languages, with the product's point.
        QVERIFY2(russian.startsWith(figure.number), qPrintable(figure.key));
        // A comma is the usual decimal mark in Russian. It is refused anywhere in the text, not
        // just inside the number.
        QVERIFY2(!russian.contains(QLatin1Char(',')), qPrintable(russian));
    }
}

// Checks a comparison's two sides and the change between them. The Russian change must carry its
// sign, the point and the translated unit: 1020.5 - 1000.0 gives "+20.5 г". In English it must
// equal what the delta itself reports through changeText.
void TestUnitTexts::changesOfAComparison()
{
    const FigureDelta delta{.key = QStringLiteral("max_thrust"),
                            .unit = Unit::gram,
                            .trend = FigureTrend::higherIsBetter,
                            .displayA = QStringLiteral("1000.0 g"),
                            .displayB = QStringLiteral("1020.5 g"),
                            .numberA = QStringLiteral("1000.0"),
                            .numberB = QStringLiteral("1020.5"),
                            .valueA = 1000.0,
                            .valueB = 1020.5};
    QCOMPARE(deltaDisplayA(S::russian(), delta), QStringLiteral("1000.0 г"));
    QCOMPARE(deltaDisplayB(S::russian(), delta), QStringLiteral("1020.5 г"));
    QCOMPARE(deltaChangeText(S::russian(), delta), std::optional(QStringLiteral("+20.5 г")));
    QCOMPARE(deltaChangeText(S::english(), delta), delta.changeText());
    // The copy loses the value of side A but keeps its display and number texts. No change may be
    // given then, so the texts must not be used to fill in for a missing value.
    FigureDelta unknown = delta;
    unknown.valueA.reset();
    QCOMPARE(deltaChangeText(S::russian(), unknown), std::nullopt);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestUnitTexts)
#include "test_unit_texts.moc"

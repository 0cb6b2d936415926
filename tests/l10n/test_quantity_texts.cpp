/*
 * Checks how figures kept in grams and Celsius are written in the units chosen in DisplayUnits,
 * from single values to notes, changes, step tables and axis titles. Stored values never change;
 * conversion happens as the text is made. Three rules run through the tests: the default units
 * leave a text as it was, a temperature takes the 32 degree offset but a difference or a rate does
 * not, and a larger unit gets more decimals so that no resolution is lost.
 */
#include "domain/figure_delta.h"
#include "domain/run_analysis.h"
#include "l10n/chart_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/quantity_texts.h"
#include "l10n/step_texts.h"
#include "support/run_builder.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

Q_DECLARE_METATYPE(corvane::Unit)
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

const DisplayUnits newtonsFahrenheit{ThrustUnit::newton, TemperatureUnit::fahrenheit};
// Only the thrust unit is named, so the temperature keeps its default, Celsius.
const DisplayUnits kilogramForce{.thrust = ThrustUnit::kilogramForce};

// Rows carry a bool for the language, and this turns it back into a catalogue when the test runs.
const S& catalogue(bool russian)
{
    return russian ? S::russian() : S::english();
}

} // namespace

class TestQuantityTexts : public QObject {
    Q_OBJECT

private slots:
    void shownUnits_data();
    void shownUnits();
    void values_data();
    void values();
    void theDefaultsChangeNoFigure_data();
    void theDefaultsChangeNoFigure();
    void everyThrustAndTemperatureFigureConverts_data();
    void everyThrustAndTemperatureFigureConverts();
    void notes_data();
    void notes();
    void aChangeConvertsAsADifference();
    void stepReadings();
    void efficiencyHeads();
};

void TestQuantityTexts::shownUnits_data()
{
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<Unit>("stored");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("grams by default") << DisplayUnits{} << Unit::gram << "g"
                                      << "г";
    QTest::newRow("kilogram-force") << kilogramForce << Unit::gram << "kgf"
                                    << "кгс";
    QTest::newRow("newtons") << newtonsFahrenheit << Unit::gram << "N"
                             << "Н";
    QTest::newRow("ounce-force") << DisplayUnits{.thrust = ThrustUnit::ounceForce} << Unit::gram
                                 << "ozf"
                                 << "унц·с";
    // The pound-force symbol is the same in both catalogues, unlike the other thrust units here.
    QTest::newRow("pound-force") << DisplayUnits{.thrust = ThrustUnit::poundForce} << Unit::gram
                                 << "lbf"
                                 << "lbf";
    // A compound unit follows its thrust part: newtons turn g/W into N/W and the watt stays.
    QTest::newRow("efficiency per watt") << newtonsFahrenheit << Unit::gramPerWatt << "N/W"
                                         << "Н/Вт";
    QTest::newRow("efficiency by default") << DisplayUnits{} << Unit::gramPerWatt << "g/W"
                                           << "г/Вт";
    QTest::newRow("Fahrenheit") << newtonsFahrenheit << Unit::celsius << "°F"
                                << "°F";
    QTest::newRow("a rate in Fahrenheit") << newtonsFahrenheit << Unit::celsiusPerMinute << "°F/min"
                                          << "°F/мин";
    // Volts have no other unit to choose, but the symbol is still translated.
    QTest::newRow("a voltage stays") << newtonsFahrenheit << Unit::volt << "V"
                                     << "В";
}

void TestQuantityTexts::shownUnits()
{
    QFETCH(DisplayUnits, units);
    QFETCH(Unit, stored);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QCOMPARE(shownUnitText(S::english(), units, stored), english);
    QCOMPARE(shownUnitText(S::russian(), units, stored), russian);
}

void TestQuantityTexts::values_data()
{
    // The texts are already made while the rows are built, so values() only compares two strings.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const S& en = S::english();
    const S& ru = S::russian();
    QTest::newRow("grams stay") << thrustText(en, DisplayUnits{}, 1624.8, 0) << "1625 g";
    // The last argument counts decimals in grams. One gram is 0.001 kgf, so zero decimals become
    // three and 1.6248 is shown as 1.625.
    QTest::newRow("kgf at the grams' resolution")
        << thrustText(en, kilogramForce, 1624.8, 0) << "1.625 kgf";
    QTest::newRow("kgf in Russian") << thrustText(ru, kilogramForce, 1624.8, 0) << "1.625 кгс";
    // 1000 g is 9.80665 N. A gram is about 0.01 N, hence two decimals where grams had none.
    QTest::newRow("newtons") << thrustText(en, newtonsFahrenheit, 1000, 0) << "9.81 N";
    QTest::newRow("Fahrenheit") << temperatureText(en, newtonsFahrenheit, 20, 1) << "68.0 °F";
    QTest::newRow("Celsius by default") << temperatureText(ru, DisplayUnits{}, 20, 1) << "20.0 °C";
    // 5 °C a minute is 5 × 1.8 = 9.0 °F a minute. With the offset added it would wrongly read
    // 41.0.
    QTest::newRow("a rate without the offset")
        << temperatureRateText(en, newtonsFahrenheit, 5, 1) << "9.0 °F/min";
    // 4.5 g/W × 0.00980665 is 0.0441 N/W, and the two decimals asked for become four.
    QTest::newRow("efficiency in newtons per watt")
        << efficiencyText(ru, newtonsFahrenheit, 4.5, 2) << "0.0441 Н/Вт";
}

void TestQuantityTexts::values()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestQuantityTexts::theDefaultsChangeNoFigure_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<bool>("russian");
    // Every analyze mode gets one row for each language, so a mode added to allAnalyzeModes is
    // covered without a change here.
    for (const AnalyzeMode mode : allAnalyzeModes) {
        QTest::newRow(qPrintable(analyzeModeName(mode) + QStringLiteral(" en"))) << mode << false;
        QTest::newRow(qPrintable(analyzeModeName(mode) + QStringLiteral(" ru"))) << mode << true;
    }
}

void TestQuantityTexts::theDefaultsChangeNoFigure()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(bool, russian);
    const S& s = catalogue(russian);
    for (const RunFigure& figure : RunAnalysis::of(richRun(mode)).allFigures()) {
        // The overload without units is the reference, and passing default units must give exactly
        // the same text.
        QCOMPARE(figureDisplay(s, DisplayUnits{}, figure), figureDisplay(s, figure));
        QCOMPARE(figureNote(s, DisplayUnits{}, figure), figureNote(s, figure));
    }
}

void TestQuantityTexts::everyThrustAndTemperatureFigureConverts_data()
{
    // Columns and rows go to the table of the test being prepared, so calling the other data
    // function directly gives this test the same set.
    theDefaultsChangeNoFigure_data();
}

void TestQuantityTexts::everyThrustAndTemperatureFigureConverts()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(bool, russian);
    const S& s = catalogue(russian);
    for (const RunFigure& figure : RunAnalysis::of(richRun(mode)).allFigures()) {
        const QString shown = figureDisplay(s, newtonsFahrenheit, figure);
        // A figure whose unit has no alternative, or that has no value, must read exactly as it
        // does without chosen units.
        if (!newtonsFahrenheit.converts(figure.unit) || !figure.value) {
            QCOMPARE(shown, figureDisplay(s, figure));
            continue;
        }
        // The number is cut out from in front of the unit and the one space between them: "68.0
        // °F" has 7 characters, less 2 and 1 leaves the 4 of "68.0".
        const QString unit = shownUnitText(s, newtonsFahrenheit, figure.unit);
        QVERIFY2(shown.endsWith(QLatin1Char(' ') + unit), qPrintable(shown));
        const double number = shown.left(shown.size() - unit.size() - 1).toDouble();
        // The shown number may differ by 0.5 % of this value, and by 0.005 when the value is below
        // 1. For 68.0 °F that allows 0.34, while a lost offset would be 32 away.
        const double expected = newtonsFahrenheit.valueOf(figure.unit, *figure.value);
        // Within rounding; a wrong factor or a missing offset lands far further off.
        QVERIFY2(std::abs(number - expected) <= 0.5 * std::max(std::abs(expected), 1.0) * 1e-2,
                 qPrintable(figure.key + QLatin1Char(' ') + shown));
    }
}

void TestQuantityTexts::notes_data()
{
    QTest::addColumn<QString>("noteKey");
    QTest::addColumn<std::vector<double>>("args");
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // A note keeps the tenth of a gram, so 1624.8 g needs four decimals in kgf.
    QTest::newRow("peak thrust in kgf")
        << "peak_thrust" << std::vector<double>{1624.8} << kilogramForce << "Peak 1.6248 kgf"
        << "Пик 1.6248 кгс";
    QTest::newRow("peak thrust by default")
        << "peak_thrust" << std::vector<double>{1624.8} << DisplayUnits{} << "Peak 1624.8 g"
        << "Пик 1624.8 г";
    // Arguments are converted one by one: the 60 is a percentage and stays, and the 1000 g become
    // 9.81 N.
    QTest::newRow("the throttle stays a throttle")
        << "throttle_and_thrust" << std::vector<double>{60, 1000} << newtonsFahrenheit
        << "60 % throttle, 9.81 N"
        << "Газ 60 %, 9.81 Н";
    QTest::newRow("a starting temperature")
        << "started_at_temp" << std::vector<double>{20} << newtonsFahrenheit << "Started at 68.0 °F"
        << "В начале 68.0 °F";
    QTest::newRow("a voltage note is left alone")
        << "down_to_volts" << std::vector<double>{22.2} << newtonsFahrenheit << "Down to 22.20 V"
        << "";
}

void TestQuantityTexts::notes()
{
    QFETCH(QString, noteKey);
    QFETCH(std::vector<double>, args);
    QFETCH(DisplayUnits, units);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // The key is arbitrary because the note is chosen by noteKey and filled from noteArgs.
    const RunFigure figure{.key = QStringLiteral("any"), .noteKey = noteKey, .noteArgs = args};
    QCOMPARE(figureNote(S::english(), units, figure), english);
    // An empty Russian text in a row means that only the English is checked.
    if (!russian.isEmpty())
        QCOMPARE(figureNote(S::russian(), units, figure), russian);
}

void TestQuantityTexts::aChangeConvertsAsADifference()
{
    FigureDelta delta{.key = QStringLiteral("max_esc_temp"),
                      .unit = Unit::celsius,
                      .valueA = 40.0,
                      .valueB = 45.0};
    // 5 °C warmer is 9 °F warmer, not 41.
    QCOMPARE(deltaChangeText(S::english(), newtonsFahrenheit, delta),
             std::optional(QStringLiteral("+9.00 °F")));
    QCOMPARE(deltaChangeText(S::english(), DisplayUnits{}, delta),
             std::optional(QStringLiteral("+5.00 °C")));
    // Only the unit changes, so the same 40 and 45 are now grams. The conversion must follow the
    // unit, not the key, which still names a temperature.
    delta.unit = Unit::gram;
    // 5.00 g is 0.00500 kgf: the grams' hundredths.
    QCOMPARE(deltaChangeText(S::russian(), kilogramForce, delta),
             std::optional(QStringLiteral("+0.00500 кгс")));
}

void TestQuantityTexts::stepReadings()
{
    // Mean and spread are both converted, 1624.8 g to 1.625 kgf and 12.0 g to 0.0120, and the
    // spread keeps one decimal more than the mean.
    const ReadingStats thrust{.mean = 1624.8, .std = 12.0, .n = 20};
    QCOMPARE(stepReadingText(StepReading::thrust, thrust, 20, kilogramForce),
             QStringLiteral("1.625 ± 0.0120"));
    QCOMPARE(stepReadingText(StepReading::thrust, thrust, 20),
             stepReadingText(StepReading::thrust, thrust, 20, DisplayUnits{}));
    // The spread of a temperature is a difference.
    const ReadingStats temperature{.mean = 40.0, .std = 5.0, .n = 20};
    // The mean is a level, 40 × 1.8 + 32 = 104.0, but the spread takes the factor alone, 5 × 1.8 =
    // 9.0. The cell has no unit, which stands in the column title.
    QCOMPARE(stepReadingText(StepReading::escTemp, temperature, 20, newtonsFahrenheit),
             QStringLiteral("104.0 ± 9.0"));
    QCOMPARE(stepMeanColumn(S::english(), newtonsFahrenheit, MetricSeries::thrust),
             QStringLiteral("Thrust mean (N)"));
    // The expected title is built from the default one, so this check fixes the unit alone and not
    // the Russian wording around it.
    QCOMPARE(stepStdColumn(S::russian(), newtonsFahrenheit, MetricSeries::escTemp),
             stepStdColumn(S::russian(), MetricSeries::escTemp)
                 .replace(QStringLiteral("°C"), QStringLiteral("°F")));
    QCOMPARE(stepEfficiencyText(4.5, newtonsFahrenheit), QStringLiteral("0.0441"));
}

void TestQuantityTexts::efficiencyHeads()
{
    // With default units the title must equal the chart catalogue's own axis text. Other units
    // change what stands in the brackets.
    QCOMPARE(efficiencyTitle(S::english(), DisplayUnits{}),
             chartText(S::english(), ChartText::efficiencyAxis));
    QCOMPARE(efficiencyTitle(S::english(), newtonsFahrenheit), QStringLiteral("Efficiency (N/W)"));
    QCOMPARE(efficiencyTitle(S::russian(), kilogramForce),
             QStringLiteral("Эффективность (кгс/Вт)"));
    QCOMPARE(seriesAxisTitle(S::english(), newtonsFahrenheit, MetricSeries::thrust),
             QStringLiteral("Thrust (N)"));
}

QTEST_GUILESS_MAIN(TestQuantityTexts)
#include "test_quantity_texts.moc"

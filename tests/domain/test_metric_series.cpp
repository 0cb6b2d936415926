/*
 * Covers what the program knows about each measured series: its attributes, how its values are
 * written, how they are drawn out of a run and which series an analysis mode puts first. The
 * number of decimals depends on the size of the value and on the series, and after conversion to
 * another unit it still follows the resolution of the original. Columns taken from a run have one
 * entry per timestamp, with gaps left empty.
 */
#include "domain/analysis_run.h"
#include "domain/metric_series.h"

#include <QTest>

using namespace corvane;

using Optionals = std::vector<std::optional<double>>;

class TestMetricSeries : public QObject {
    Q_OBJECT

private slots:
    void attributes();
    void format_data();
    void format();
    void formatInUnits_data();
    void formatInUnits();
    void differenceInUnits();
    void valuesOfEverySeries();
    void valuesOfShortColumns();
    void focus();
};

void TestMetricSeries::attributes()
{
    const MetricSeriesAttributes& rpm = attributesOf(MetricSeries::rpm);
    QCOMPARE(rpm.axisName, QStringLiteral("Speed"));
    QCOMPARE(rpm.unit, Unit::rpm);
    QCOMPARE(rpm.color, quint32(0x009253));
    QCOMPARE(rpm.decimals, 0);
    QCOMPARE(rpm.noise, 120.0);
    // No warning threshold is an empty optional, not zero, which any running motor would exceed.
    QCOMPARE(rpm.warnAbove, std::nullopt);
    const MetricSeriesAttributes& escTemp = attributesOf(MetricSeries::escTemp);
    QCOMPARE(escTemp.unit, Unit::celsius);
    QCOMPARE(escTemp.warnAbove, std::optional(70.0));
    QCOMPARE(attributesOf(MetricSeries::motorTemp).color, quint32(0xB36300));
    QCOMPARE(attributesOf(MetricSeries::throttle).color, quint32(0x6965E6));
}

void TestMetricSeries::format_data()
{
    // The series travels as an int, which QTest knows without a declared meta-type, and is cast
    // back in the test.
    QTest::addColumn<int>("series");
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<QString>("text");
    const int current = int(MetricSeries::current), rpm = int(MetricSeries::rpm),
              thrust = int(MetricSeries::thrust);
    QTest::newRow("none") << current << std::optional<double>() << "—";
    QTest::newRow("1000 and more has no decimals") << current << std::optional(1234.56) << "1235";
    // The size is judged without the sign; otherwise −1000.4 would count as small and take two
    // decimals.
    QTest::newRow("-1000 has no decimals") << current << std::optional(-1000.4) << "-1000";
    QTest::newRow("hundreds take one decimal") << current << std::optional(123.45) << "123.5";
    // One decimal is the most a value in the hundreds gets: current, with two of its own, drops to
    // one, but rpm has none and gains none.
    QTest::newRow("hundreds of a whole series") << rpm << std::optional(123.45) << "123";
    QTest::newRow("below 100 takes the series' decimals")
        << current << std::optional(12.5) << "12.50";
    QTest::newRow("thrust below 100") << thrust << std::optional(99.94) << "99.9";
    QTest::newRow("rpm below 100") << rpm << std::optional(99.5) << "100";
}

void TestMetricSeries::format()
{
    QFETCH(int, series);
    QFETCH(std::optional<double>, value);
    QFETCH(QString, text);
    // Qualified because the plain name would find this slot and not the function under test.
    QCOMPARE(corvane::format(MetricSeries(series), value), text);
}

void TestMetricSeries::formatInUnits_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<QString>("text");
    const int thrust = int(MetricSeries::thrust), escTemp = int(MetricSeries::escTemp),
              current = int(MetricSeries::current);
    // Each sets one unit and leaves the other at its default.
    const DisplayUnits kgf{.thrust = ThrustUnit::kilogramForce},
        newton{.thrust = ThrustUnit::newton}, ounce{.thrust = ThrustUnit::ounceForce},
        fahrenheit{.temperature = TemperatureUnit::fahrenheit};
    QTest::newRow("none") << thrust << kgf << std::optional<double>() << "—";
    QTest::newRow("defaults read as grams")
        << thrust << DisplayUnits{} << std::optional(1624.8) << "1625";
    // At 1624.8 g the value is shown to the whole gram, and a gram is 0.001 kgf, hence three
    // decimals.
    QTest::newRow("kgf at the resolution of whole grams")
        << thrust << kgf << std::optional(1624.8) << "1.625";
    // Below 100 g thrust is shown to 0.1 g, which is 0.0001 kgf: 0.05004 becomes 0.0500, and the
    // trailing zeros stay.
    QTest::newRow("kgf at the resolution of tenths of a gram")
        << thrust << kgf << std::optional(50.04) << "0.0500";
    // 1624.8 g × 0.00980665 is 15.934 N; two decimals come closest to the whole gram.
    QTest::newRow("newtons") << thrust << newton << std::optional(1624.8) << "15.93";
    QTest::newRow("ounces") << thrust << ounce << std::optional(1624.8) << "57.3";
    // 38 × 9 / 5 + 32 = 100.4, which is then written with one decimal as a value in the hundreds.
    QTest::newRow("Fahrenheit sized as shown: 38 °C is 100.4 °F")
        << escTemp << fahrenheit << std::optional(38.0) << "100.4";
    QTest::newRow("Fahrenheit below 100") << escTemp << fahrenheit << std::optional(20.0) << "68.0";
    // Both units are changed from their defaults, yet neither applies to a current.
    QTest::newRow("a current is never converted")
        << current << DisplayUnits{ThrustUnit::poundForce, TemperatureUnit::fahrenheit}
        << std::optional(12.5) << "12.50";
}

void TestMetricSeries::formatInUnits()
{
    QFETCH(int, series);
    QFETCH(DisplayUnits, units);
    QFETCH(std::optional<double>, value);
    QFETCH(QString, text);
    QCOMPARE(corvane::format(MetricSeries(series), value, units), text);
}

void TestMetricSeries::differenceInUnits()
{
    const DisplayUnits fahrenheit{.temperature = TemperatureUnit::fahrenheit};
    // A spread of 5 °C is 9 °F wide, not 41 °F.
    QCOMPARE(formatDifference(MetricSeries::escTemp, 5.0, fahrenheit), QStringLiteral("9.0"));
    // 12 g is under 100 and so has a resolution of 0.1 g, which again means four decimals in kgf.
    QCOMPARE(formatDifference(MetricSeries::thrust, 12.0,
                              DisplayUnits{.thrust = ThrustUnit::kilogramForce}),
             QStringLiteral("0.0120"));
    QCOMPARE(formatDifference(MetricSeries::thrust, 12.0, DisplayUnits{}), QStringLiteral("12.0"));
}

void TestMetricSeries::valuesOfEverySeries()
{
    AnalysisRun run(AnalyzeMode::manual, 0, std::nullopt, QString(), {}, std::nullopt);
    // Every field has a number of its own, so a series that reads a neighbour's column shows up at
    // once.
    run.addSample(TelemetryData{.voltage = 1,
                                .current = 2,
                                .power = 3,
                                .rpm = 4,
                                .thrust = 5,
                                .escTemp = 6,
                                .motorTemp = 7},
                  0, 10);
    // A sample without telemetry still has a throttle, because that is passed separately; the
    // other columns get an empty entry so that they stay level with the timestamps.
    run.addSample(TelemetryData{}, 0.1, 20);
    // Indexed by the enum's value, so the rows must stand in its order, throttle first, and a new
    // series needs a row here before the loop reaches it.
    const Optionals expected[] = {{10.0, 20.0}, {1.0, {}}, {2.0, {}}, {3.0, {}},
                                  {4.0, {}},    {5.0, {}}, {6.0, {}}, {7.0, {}}};
    for (const MetricSeries series : allMetricSeries)
        QCOMPARE(valuesOf(series, run), expected[size_t(series)]);
}

void TestMetricSeries::valuesOfShortColumns()
{
    // Three timestamps, but one throttle and two rpm values, the second of them null, and no
    // voltage at all.
    const AnalysisRun run = *AnalysisRun::fromJsonText(
        R"({"mode":"ir","startTime":"2025-03-07","timestamps":[0,1,2],"throttle":[5],)"
        R"("rpm":[1200,null]})");
    // The missing tail is filled with empty entries, not zeros, which would look like readings.
    QCOMPARE(valuesOf(MetricSeries::throttle, run), Optionals({5.0, {}, {}}));
    QCOMPARE(valuesOf(MetricSeries::rpm, run), Optionals({1200.0, {}, {}}));
    // A column that is absent altogether still gives one empty entry per timestamp.
    QCOMPARE(valuesOf(MetricSeries::voltage, run), Optionals({{}, {}, {}}));
}

void TestMetricSeries::focus()
{
    using M = MetricSeries;
    // The order counts too, since vectors are compared element by element.
    QCOMPARE(focusOf(AnalyzeMode::sweep), std::vector<M>({M::throttle, M::thrust, M::current}));
    QCOMPARE(focusOf(AnalyzeMode::ir), std::vector<M>({M::current, M::voltage}));
    QCOMPARE(focusOf(AnalyzeMode::mapping),
             std::vector<M>({M::throttle, M::thrust, M::rpm, M::current}));
    QCOMPARE(focusOf(AnalyzeMode::thermal),
             std::vector<M>({M::escTemp, M::motorTemp, M::throttle}));
    QCOMPARE(focusOf(AnalyzeMode::manual), focusOf(AnalyzeMode::sweep));
    // A mode added to the list without a focus of its own fails here.
    for (const AnalyzeMode mode : allAnalyzeModes)
        QVERIFY(!focusOf(mode).empty());
}

QTEST_GUILESS_MAIN(TestMetricSeries)
#include "test_metric_series.moc"

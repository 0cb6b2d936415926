/*
 * Checks which charts a run's report gets and what they carry, and how two runs are set against
 * each other. Hand-made runs go through RunAnalysis::of and reportChartsFor, while the comparison
 * functions take a mode or two runs directly. The outlineOf helpers flatten charts and traces into
 * single lines of text, so that whole programs can be compared as tables. The other tests use a
 * few chosen samples and look at exact points, fits, notes and labels, above all where readings
 * are missing or no line can be fitted.
 */
#include "domain/run_analysis.h"
#include "ui/charts/report_charts.h"

#include <QTest>

using namespace corvane;

namespace {

// Only the day within March 2025 and the time vary. QDateTime takes them as local time, and the
// labels tested below show the same clock time again.
qint64 microsAt(int day, int hour, int minute)
{
    return AnalysisRun::microsOf(QDateTime(QDate(2025, 3, day), QTime(hour, minute)));
}

// Returns an optional so that it fits the same constructor argument for which other runs pass
// std::nullopt. Only the name is set, which is the part the labels use.
std::optional<MotorProfile> profileNamed(const QString& name)
{
    MotorProfile profile;
    profile.name = name;
    return profile;
}

// A run whose every sample carries every reading.
AnalysisRun fullRun(AnalyzeMode mode, int samples = 6)
{
    AnalysisRun run(mode, microsAt(7, 9, 5), QStringLiteral("Bench-1"), QString(), {},
                    profileNamed(QStringLiteral("2207")));
    for (int i = 0; i < samples; ++i) {
        // Throttle climbs by 10 from 10 %, so six samples end at 60 %. The sample with i = 2, for
        // example, has 15.8 V, 4 A, 62 W, 7000 rpm and 260 g, taken at 1 s and 30 %.
        const double throttle = 10.0 + 10 * i;
        // Designated initializers must follow the order in which the members are declared, so
        // these lines can't be rearranged freely.
        run.addSample({.voltage = 16.0 - 0.1 * i,
                       .current = 2.0 + i,
                       .power = 32.0 + 15 * i,
                       .rpm = 3000 + 2000 * i,
                       .thrust = 100.0 + 80 * i,
                       .escTemp = 30.0 + i,
                       .motorTemp = 28.0 + i},
                      0.5 * i, throttle);
    }
    return run;
}

// Spells the flag out, so that a failed comparison of outlines can be read without knowing the
// column.
QString sortingOf(bool sortByX)
{
    return sortByX ? QStringLiteral("sorted") : QStringLiteral("in order");
}

// "title | x axis | y axis | min span | sorted | series names" of each chart.
QStringList outlineOf(const std::vector<ReportChart>& charts)
{
    QStringList lines;
    for (const ReportChart& chart : charts) {
        QStringList names;
        for (const XySeries& series : chart.series)
            names << series.name;
        // The first arg call fills three markers in one pass, and each later one takes the lowest
        // that remains, so the order of the calls decides which value lands where. Numbers print
        // without trailing zeros, as in 24 or 0.6.
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
                     .arg(chart.title, chart.xAxis, chart.yAxis)
                     .arg(chart.minSpan)
                     .arg(sortingOf(chart.sortByX), names.join(QLatin1Char(',')));
    }
    return lines;
}

// The overload for comparison traces, chosen by the element type. A trace has no list of series,
// so its colour, as lower-case #rrggbb, and its number of decimals take the place of the names.
QStringList outlineOf(const std::vector<ReportTrace>& traces)
{
    QStringList lines;
    for (const ReportTrace& trace : traces) {
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                     .arg(trace.title, trace.xAxis, trace.yAxis)
                     .arg(trace.minSpan)
                     .arg(sortingOf(trace.sortByX), trace.color.name())
                     .arg(trace.decimals);
    }
    return lines;
}

} // namespace

// Lets QVariant carry the mode from addColumn to QFETCH. The macro belongs outside every
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

class TestReportCharts : public QObject {
    Q_OBJECT

private slots:
    void chartsPerProgram_data();
    void chartsPerProgram();
    void chartsCarryTheRunsPoints();
    void temperaturesChart();
    void kvChartWithFitShowsTheFitQuality();
    void kvRunWithoutFitKeepsItsChart();
    void resistanceChartCarriesTheFit();
    void sweepWithoutPowerStillHasItsPowerChart();
    void zeroThrustIsAnEfficiencyPointOnTheChartOnly();
    void chartsInRussian();
    void tracesPerProgram_data();
    void tracesPerProgram();
    void comparisonLabels();
    void comparisonChartsDrawBothRuns();
};

void TestReportCharts::chartsPerProgram_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QStringList>("outline");
    // Shared by the four programs that show both probes: sweep, endurance, thermal and manual.
    // Both temperatures are series of one chart, so their names end the line together.
    const QString temperatures = QStringLiteral(
        "Temperatures over time | Time (s) | Temperature (°C) | 2.4 | in order | ESC temp,Motor "
        "temp");
    // Adjacent literals join into one line and only a comma starts the next chart, so this row has
    // four entries. A comma lost between two charts would merge them into one.
    QTest::newRow("sweep") << AnalyzeMode::sweep
                           << QStringList{
                                  "Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | sorted | "
                                  "Thrust",
                                  "Power vs throttle | Throttle (%) | Power (W) | 32 | sorted | "
                                  "Power",
                                  "Speed vs throttle | Throttle (%) | Speed (rpm) | 480 | sorted | "
                                  "Speed",
                                  temperatures};
    // Charts over time keep the order of the samples, while charts over a measured or commanded
    // quantity are sorted by it. This holds for all the rows of this table.
    QTest::newRow("step") << AnalyzeMode::step
                          << QStringList{
                                 "Thrust response | Time (s) | Thrust (g) | 24 | in order | Thrust",
                                 "Speed response | Time (s) | Speed (rpm) | 480 | in order | Speed",
                                 "Commanded throttle | Time (s) | Throttle (%) | 2 | in order | "
                                 "Throttle"};
    QTest::newRow("endurance")
        << AnalyzeMode::endurance
        << QStringList{"Thrust over the run | Time (s) | Thrust (g) | 24 | in order | Thrust",
                       temperatures,
                       "Pack voltage | Time (s) | Voltage (V) | 0.6 | in order | Voltage"};
    // The first series is called "Measured" rather than after its quantity, because this chart can
    // also carry a fitted line. The first chart of the KV row does the same.
    QTest::newRow("ir") << AnalyzeMode::ir
                        << QStringList{
                               "Pack voltage vs current | Current (A) | Voltage (V) | 0.6 | sorted "
                               "| Measured",
                               "Voltage over time | Time (s) | Voltage (V) | 0.6 | in order | "
                               "Voltage",
                               "Current over time | Time (s) | Current (A) | 1.6 | in order | "
                               "Current"};
    // The minimum span goes with the quantity on the y axis, for example 480 for speed and 24 for
    // thrust. The chart over motor voltage is the exception and has 0 although it shows speed.
    QTest::newRow("kv") << AnalyzeMode::kv
                        << QStringList{
                               "Speed vs motor voltage | Motor voltage (V) | Speed (rpm) | 0 | "
                               "sorted | Measured",
                               "Speed vs throttle | Throttle (%) | Speed (rpm) | 480 | sorted | "
                               "Speed"};
    QTest::newRow("thermal") << AnalyzeMode::thermal
                             << QStringList{temperatures,
                                            "Power drawn | Time (s) | Power (W) | 32 | in order | "
                                            "Power"};
    QTest::newRow("mapping")
        << AnalyzeMode::mapping
        << QStringList{"Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | sorted | "
                       "Thrust",
                       "Speed vs throttle | Throttle (%) | Speed (rpm) | 480 | sorted "
                       "| Speed",
                       "Current vs throttle | Throttle (%) | Current (A) | 1.6 | "
                       "sorted | Current"};
    // The efficiency series repeats its unit in the legend, unlike the others, whose unit appears
    // only on the axis.
    QTest::newRow("efficiency")
        << AnalyzeMode::efficiency
        << QStringList{"Efficiency vs throttle | Throttle (%) | Efficiency (g/W) | 0.2 | sorted | "
                       "Efficiency (g/W)",
                       "Thrust vs power | Power (W) | Thrust (g) | 24 | sorted | Thrust",
                       "Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | sorted | Thrust"};
    QTest::newRow("manual")
        << AnalyzeMode::manual
        << QStringList{"Commanded throttle | Time (s) | Throttle (%) | 2 | in order | Throttle",
                       "Thrust over the run | Time (s) | Thrust (g) | 24 | in order | Thrust",
                       "Power drawn | Time (s) | Power (W) | 32 | in order | Power", temperatures};
}

void TestReportCharts::chartsPerProgram()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QStringList, outline);
    // The run has all the readings, so the outline depends on the mode and not on gaps in the
    // data.
    const AnalysisRun run = fullRun(mode);
    QCOMPARE(outlineOf(reportChartsFor(S::english(), run, RunAnalysis::of(run))), outline);
}

void TestReportCharts::chartsCarryTheRunsPoints()
{
    AnalysisRun run(AnalyzeMode::sweep, microsAt(7, 9, 5), std::nullopt, QString(), {},
                    std::nullopt);
    run.addSample({.thrust = 120.0}, 0.0, 40);
    // This sample has no thrust and must leave no point behind, neither a zero nor a gap. The
    // throttles 40, 20, 30 are out of order on purpose, to show that the points aren't sorted
    // here.
    run.addSample({}, 0.1, 20);
    run.addSample({.thrust = 80.0}, 0.2, 30);
    const std::vector<ReportChart> charts =
        reportChartsFor(S::english(), run, RunAnalysis::of(run));
    // A reference into the vector, which is why the charts are kept in a variable instead of being
    // used from a temporary.
    const XySeries& thrust = charts.at(0).series.at(0);
    // In sample order: sorting by x is the drawing's business.
    QCOMPARE(thrust.points, (XyPoints{{40, 120}, {30, 80}}));
    QCOMPARE(thrust.color, QColor(0xB545AE));
    QCOMPARE(thrust.decimals, 1);
    // A sweep has neither a line to fit nor a remark, and both must be absent rather than empty.
    QCOMPARE(charts.at(0).fit, std::nullopt);
    QCOMPARE(charts.at(0).note, std::nullopt);
}

void TestReportCharts::temperaturesChart()
{
    AnalysisRun run(AnalyzeMode::thermal, microsAt(7, 9, 5), std::nullopt, QString(), {},
                    std::nullopt);
    // The motor probe is missing from the first sample, so the two series end up with different
    // lengths.
    run.addSample({.escTemp = 31.0}, 0.0, 80);
    run.addSample({.escTemp = 32.0, .motorTemp = 29.5}, 1.5, 80);
    // The chart is copied, because the vector it comes from is gone at the end of this statement.
    const ReportChart chart = reportChartsFor(S::english(), run, RunAnalysis::of(run)).at(0);
    QCOMPARE(chart.note, QStringLiteral("Both probes share the axis — they share a unit."));
    QCOMPARE(chart.series.at(0).points, (XyPoints{{0, 31}, {1.5, 32}}));
    QCOMPARE(chart.series.at(0).color, QColor(0xEF546C));
    // Each series skips only its own missing readings: the motor's starts at 1.5 s, while the
    // ESC's has both points.
    QCOMPARE(chart.series.at(1).points, (XyPoints{{1.5, 29.5}}));
    QCOMPARE(chart.series.at(1).color, QColor(0xB36300));
}

void TestReportCharts::kvChartWithFitShowsTheFitQuality()
{
    // 16 V at 25, 50 and 75 %: 4, 8 and 12 V on the motor, exactly 1900 rpm per volt.
    AnalysisRun run(AnalyzeMode::kv, microsAt(7, 9, 5), std::nullopt, QString(), {}, std::nullopt);
    // The sample at rest gives no point on the chart and isn't counted in the note, which speaks
    // of 3 samples out of the 4 recorded.
    run.addSample({.voltage = 16.0, .rpm = 0}, 0.0, 0);
    run.addSample({.voltage = 16.0, .rpm = 7600}, 1.0, 25);
    run.addSample({.voltage = 16.0, .rpm = 15200}, 2.0, 50);
    run.addSample({.voltage = 16.0, .rpm = 22800}, 3.0, 75);
    const RunAnalysis analysis = RunAnalysis::of(run);
    const ReportChart chart = reportChartsFor(S::english(), run, analysis).at(0);
    // The x value is the pack voltage times the throttle fraction, so 16 V at 25 % gives 4 V.
    QCOMPARE(chart.series.at(0).points, (XyPoints{{4, 7600}, {8, 15200}, {12, 22800}}));
    QCOMPARE(chart.series.at(0).color, QColor(0x009253));
    QCOMPARE(chart.series.at(0).decimals, 0);
    QVERIFY(chart.fit);
    // 7600 rpm at 4 V, 15200 at 8 V and 22800 at 12 V all give 1900 rpm per volt, so the fit has
    // no residual and R² is 1.
    QCOMPARE(chart.fit->slope, 1900.0);
    QCOMPARE(chart.note, QStringLiteral("R² 1.000 over 3 samples"));
}

void TestReportCharts::kvRunWithoutFitKeepsItsChart()
{
    // Every sample at the same effective voltage: no line can be fitted.
    AnalysisRun run(AnalyzeMode::kv, microsAt(7, 9, 5), std::nullopt, QString(), {}, std::nullopt);
    // Both samples come to 16 V × 25 % = 4 V. With no spread in x the slope is undefined, however
    // much the speeds differ.
    run.addSample({.voltage = 16.0, .rpm = 7600}, 1.0, 25);
    run.addSample({.voltage = 16.0, .rpm = 7700}, 2.0, 25);
    const RunAnalysis analysis = RunAnalysis::of(run);
    QVERIFY(!analysis.fit);
    const ReportChart chart = reportChartsFor(S::english(), run, analysis).at(0);
    QCOMPARE(chart.title, QStringLiteral("Speed vs motor voltage"));
    // Without a fit there is no quality to report, so the note falls back to explaining what the
    // slope means.
    QCOMPARE(chart.note, QStringLiteral("The slope of this line is KV."));
    QCOMPARE(chart.fit, std::nullopt);
    // Both measured points stay on the chart, since only the line depends on the fit.
    QCOMPARE(chart.series.at(0).points.size(), size_t(2));
    QCOMPARE(reportChartsFor(S::russian(), run, analysis).at(0).note,
             QStringLiteral("Наклон этой линии и есть KV."));
}

void TestReportCharts::resistanceChartCarriesTheFit()
{
    // A pack of exactly 25 mΩ at 16.8 V open circuit.
    AnalysisRun run(AnalyzeMode::ir, microsAt(7, 9, 5), std::nullopt, QString(), {}, std::nullopt);
    // The three loads give 16.75 V, 16.55 V and 16.3 V. The current also serves as the time of the
    // sample, which only has to increase.
    for (const double current : {2.0, 10.0, 20.0})
        run.addSample({.voltage = 16.8 - 0.025 * current, .current = current}, current, 50);
    const RunAnalysis analysis = RunAnalysis::of(run);
    const ReportChart chart = reportChartsFor(S::english(), run, analysis).at(0);
    QCOMPARE(chart.series.at(0).name, QStringLiteral("Measured"));
    QCOMPARE(chart.series.at(0).color, QColor(0x00A7A7));
    QCOMPARE(chart.series.at(0).decimals, 2);
    QCOMPARE(chart.series.at(0).points.at(1), QPointF(10, 16.55));
    QVERIFY(chart.fit);
    // The voltage falls as the current rises, so the slope is the resistance with its sign turned:
    // -0.025 V/A for 25 mΩ. Adding 0.025 must leave almost nothing, and the tolerance allows for
    // rounding in the fit.
    QVERIFY(qAbs(chart.fit->slope + 0.025) < 1e-9);
    // Only the start of the note is compared, so text that follows the fit quality doesn't matter
    // here.
    QVERIFY(chart.note->startsWith(QStringLiteral("R² 1.000 over 3 samples")));

    // A single sample is not enough for a line, so the note is the plain explanation again, as
    // with KV.
    AnalysisRun flat(AnalyzeMode::ir, microsAt(7, 9, 5), std::nullopt, QString(), {}, std::nullopt);
    flat.addSample({.voltage = 16.0, .current = 2.0}, 0, 50);
    QCOMPARE(reportChartsFor(S::english(), flat, RunAnalysis::of(flat)).at(0).note,
             QStringLiteral("The slope of this line is the internal resistance."));
}

void TestReportCharts::sweepWithoutPowerStillHasItsPowerChart()
{
    AnalysisRun run(AnalyzeMode::sweep, microsAt(7, 9, 5), std::nullopt, QString(), {},
                    std::nullopt);
    // Voltage and current are there but power is not. The chart doesn't fill in their product, 16
    // V × 3 A = 48 W, and shows only power that was recorded.
    run.addSample({.voltage = 16.0, .current = 3.0, .rpm = 5000, .thrust = 200.0}, 0.0, 20);
    run.addSample({.voltage = 15.9, .current = 6.0, .rpm = 9000, .thrust = 420.0}, 3.0, 40);
    const std::vector<ReportChart> charts =
        reportChartsFor(S::english(), run, RunAnalysis::of(run));
    // The empty power chart still counts, so the charts after it keep their positions.
    QCOMPARE(charts.size(), size_t(4));
    const ReportChart& power = charts.at(1);
    QCOMPARE(power.title, QStringLiteral("Power vs throttle"));
    // The series itself stays and is merely without points, so code that reads the first series of
    // a chart finds one here too.
    QCOMPARE(power.series.size(), size_t(1));
    QVERIFY(power.series.at(0).points.empty());
    QCOMPARE(charts.at(0).series.at(0).points.size(), size_t(2));
}

void TestReportCharts::zeroThrustIsAnEfficiencyPointOnTheChartOnly()
{
    AnalysisRun run(AnalyzeMode::efficiency, microsAt(7, 9, 5), std::nullopt, QString(), {},
                    std::nullopt);
    // 0 g over 40 W is a valid quotient of 0 g/W and is drawn at 10 % throttle. The other two
    // samples have no usable divisor.
    run.addSample({.power = 40.0, .thrust = 0.0}, 0.0, 10);
    run.addSample({.power = 0.0, .thrust = 50.0}, 1.0, 20); // no power drawn: no point
    run.addSample({.thrust = 80.0}, 2.0, 30);               // no power reading: no point
    const RunAnalysis analysis = RunAnalysis::of(run);
    const ReportChart chart = reportChartsFor(S::english(), run, analysis).at(0);
    QCOMPARE(chart.title, QStringLiteral("Efficiency vs throttle"));
    QCOMPARE(chart.series.at(0).points, (XyPoints{{10, 0}}));
    QCOMPARE(chart.series.at(0).decimals, 2);
    // The figures see no efficiency point at all.
    QVERIFY(!analysis.headline);
    // With no efficiency to report, the first figure shows a dash and names its reason by a key,
    // which is looked up in the catalogue of the chosen language only when the text is shown.
    QCOMPARE(analysis.figures.at(0).display, QStringLiteral("—"));
    QCOMPARE(analysis.figures.at(0).noteKey, QStringLiteral("needs_thrust_and_power"));
}

// Samples titles and axes rather than whole outlines. Two programs are needed, because the
// efficiency report has neither a speed axis nor a temperature chart. The positions are those of
// the English table above.
void TestReportCharts::chartsInRussian()
{
    const AnalysisRun run = fullRun(AnalyzeMode::efficiency);
    const std::vector<ReportChart> charts =
        reportChartsFor(S::russian(), run, RunAnalysis::of(run));
    QCOMPARE(charts.at(0).xAxis, QStringLiteral("Газ (%)"));
    QCOMPARE(charts.at(1).title, QStringLiteral("Тяга в зависимости от мощности"));
    QCOMPARE(charts.at(1).xAxis, QStringLiteral("Мощность (Вт)"));
    QCOMPARE(charts.at(1).yAxis, QStringLiteral("Тяга (г)"));
    QCOMPARE(charts.at(2).title, QStringLiteral("Тяга в зависимости от газа"));
    const AnalysisRun sweep = fullRun(AnalyzeMode::sweep);
    const std::vector<ReportChart> sweepCharts =
        reportChartsFor(S::russian(), sweep, RunAnalysis::of(sweep));
    QCOMPARE(sweepCharts.at(2).yAxis, QStringLiteral("Обороты (об/мин)"));
    QCOMPARE(sweepCharts.at(3).title, QStringLiteral("Температуры во времени"));
}

// A comparison gives each trace one line per run, so the two probes can't share a chart here and
// appear as separate traces, or as the ESC alone. Otherwise the traces are a selection from the
// program's report charts, and the columns add the colour and the decimals.
void TestReportCharts::tracesPerProgram_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QStringList>("outline");
    QTest::newRow("sweep") << AnalyzeMode::sweep
                           << QStringList{
                                  "Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | sorted | "
                                  "#b545ae | 1",
                                  "Power vs throttle | Throttle (%) | Power (W) | 32 | sorted | "
                                  "#0093e6 | 1",
                                  "ESC temp over time | Time (s) | ESC temp (°C) | 2.4 | in order "
                                  "| #ef546c | 1"};
    // The colour follows the quantity on the y axis and is the same in each program: thrust is
    // #b545ae and speed #009253. Decimals do likewise, with none for speed.
    QTest::newRow("step") << AnalyzeMode::step
                          << QStringList{
                                 "Thrust response | Time (s) | Thrust (g) | 24 | in order | "
                                 "#b545ae | 1",
                                 "Speed response | Time (s) | Speed (rpm) | 480 | in order | "
                                 "#009253 | 0"};
    QTest::newRow("endurance") << AnalyzeMode::endurance
                               << QStringList{
                                      "Thrust over the run | Time (s) | Thrust (g) | 24 | in order "
                                      "| #b545ae | 1",
                                      "ESC temp over time | Time (s) | ESC temp (°C) | 2.4 | in "
                                      "order | #ef546c | 1",
                                      "Pack voltage | Time (s) | Voltage (V) | 0.6 | in order | "
                                      "#00a7a7 | 2"};
    // Current over time is left out here, though the report has it. Voltage and current are the
    // quantities shown with two decimals in the programs that trace them.
    QTest::newRow("ir") << AnalyzeMode::ir
                        << QStringList{
                               "Pack voltage vs current | Current (A) | Voltage (V) | 0.6 | sorted "
                               "| #00a7a7 | 2",
                               "Voltage over time | Time (s) | Voltage (V) | 0.6 | in order | "
                               "#00a7a7 | 2"};
    QTest::newRow("kv") << AnalyzeMode::kv
                        << QStringList{
                               "Speed vs motor voltage | Motor voltage (V) | Speed (rpm) | 0 | "
                               "sorted | #009253 | 0",
                               "Speed vs throttle | Throttle (%) | Speed (rpm) | 480 | sorted | "
                               "#009253 | 0"};
    // The only program that traces the motor probe. Both traces keep the colours they have in the
    // shared temperature chart.
    QTest::newRow("thermal") << AnalyzeMode::thermal
                             << QStringList{
                                    "ESC temp over time | Time (s) | ESC temp (°C) | 2.4 | in "
                                    "order | #ef546c | 1",
                                    "Motor temp over time | Time (s) | Motor temp (°C) | 2.4 | in "
                                    "order | #b36300 | 1"};
    QTest::newRow("mapping")
        << AnalyzeMode::mapping
        << QStringList{"Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | sorted | "
                       "#b545ae | 1",
                       "Speed vs throttle | Throttle (%) | Speed (rpm) | 480 | sorted "
                       "| #009253 | 0",
                       "Current vs throttle | Throttle (%) | Current (A) | 1.6 | "
                       "sorted | #a09600 | 2"};
    // Efficiency borrows the colour of thrust but has two decimals instead of one, and a minimum
    // span of 0.2.
    QTest::newRow("efficiency") << AnalyzeMode::efficiency
                                << QStringList{
                                       "Efficiency vs throttle | Throttle (%) | Efficiency (g/W) | "
                                       "0.2 | sorted | #b545ae | 2",
                                       "Thrust vs throttle | Throttle (%) | Thrust (g) | 24 | "
                                       "sorted | #b545ae | 1"};
    // Thrust comes before the commanded throttle, the reverse of their order in the report.
    QTest::newRow("manual") << AnalyzeMode::manual
                            << QStringList{
                                   "Thrust over the run | Time (s) | Thrust (g) | 24 | in order | "
                                   "#b545ae | 1",
                                   "Commanded throttle | Time (s) | Throttle (%) | 2 | in order | "
                                   "#6965e6 | 1"};
}

void TestReportCharts::tracesPerProgram()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QStringList, outline);
    // The traces depend on the mode alone, so no run has to be made for this test.
    QCOMPARE(outlineOf(comparisonTracesFor(S::english(), mode)), outline);
}

// A label has to tell one run from the other, so it depends on both: the first run passed is the
// one named, the second the one it is compared with. Different profiles give the name and date;
// the same profile gives the date and time, because the name would say nothing.
void TestReportCharts::comparisonLabels()
{
    const AnalysisRun morning(AnalyzeMode::sweep, microsAt(7, 9, 5), std::nullopt, QString(), {},
                              profileNamed(QStringLiteral("2207")));
    // The spaces around the name must not count, or this motor would be taken for a different one
    // and both labels would read 2207.
    const AnalysisRun evening(AnalyzeMode::sweep, microsAt(8, 18, 30), std::nullopt, QString(), {},
                              profileNamed(QStringLiteral(" 2207 ")));
    const AnalysisRun other(AnalyzeMode::sweep, microsAt(8, 18, 30), std::nullopt, QString(), {},
                            profileNamed(QStringLiteral("2306")));
    // A run without a profile can still be told from one that has a profile, so it is labelled
    // with a stand-alone phrase in the chosen language.
    const AnalysisRun bare(AnalyzeMode::sweep, microsAt(1, 7, 0), std::nullopt, QString(), {},
                           std::nullopt);
    const AnalysisRun alsoBare(AnalyzeMode::sweep, microsAt(2, 7, 0), std::nullopt, QString(), {},
                               std::nullopt);
    const S& en = S::english();
    QCOMPARE(comparisonLabelOf(en, morning, evening), QStringLiteral("7 Mar 2025, 09:05"));
    QCOMPARE(comparisonLabelOf(en, evening, morning), QStringLiteral("8 Mar 2025, 18:30"));
    QCOMPARE(comparisonLabelOf(en, morning, other), QStringLiteral("2207 · 7 Mar 2025"));
    QCOMPARE(comparisonLabelOf(en, other, morning), QStringLiteral("2306 · 8 Mar 2025"));
    QCOMPARE(comparisonLabelOf(en, bare, morning), QStringLiteral("No profile · 1 Mar 2025"));
    QCOMPARE(comparisonLabelOf(S::russian(), bare, morning),
             QStringLiteral("Без профиля · 1 мар 2025"));
    // Two runs without a profile count as alike, so the label falls back to date and time just as
    // for two equal names.
    QCOMPARE(comparisonLabelOf(en, bare, alsoBare), QStringLiteral("1 Mar 2025, 07:00"));
}

void TestReportCharts::comparisonChartsDrawBothRuns()
{
    // Three samples at 10, 20 and 30 % throttle, with a profile called 2207. The second run has
    // another profile, so both labels are a name and a date.
    const AnalysisRun first = fullRun(AnalyzeMode::kv, 3);
    AnalysisRun second(AnalyzeMode::kv, microsAt(8, 18, 30), std::nullopt, QString(), {},
                       profileNamed(QStringLiteral("2306")));
    second.addSample({.voltage = 20.0, .rpm = 9000}, 0.0, 50);
    const std::vector<ReportChart> charts = comparisonChartsFor(S::english(), first, second);
    // One chart for each of the two KV traces, each holding both runs.
    QCOMPARE(charts.size(), size_t(2));
    const ReportChart& kv = charts.at(0);
    // The first run has three points at different voltages, yet the comparison carries no fitted
    // line and keeps the explanatory note instead of a fit quality.
    QCOMPARE(kv.note, QStringLiteral("The slope of this line is KV."));
    QCOMPARE(kv.fit, std::nullopt);
    QCOMPARE(kv.series.size(), size_t(2));
    QCOMPARE(kv.series[0].name, QStringLiteral("2207 · 7 Mar 2025"));
    // The first run is drawn in a neutral grey, and the second takes the colour of the trace, here
    // that of speed.
    QCOMPARE(kv.series[0].color, QColor(0x8B949E));
    // 16.0 V × 10 % = 1.6 V, 15.9 V × 20 % = 3.18 V and 15.8 V × 30 % = 4.74 V, the same
    // conversion as in the single-run chart.
    QCOMPARE(kv.series[0].points, (XyPoints{{1.6, 3000}, {3.18, 5000}, {4.74, 7000}}));
    QCOMPARE(kv.series[1].name, QStringLiteral("2306 · 8 Mar 2025"));
    QCOMPARE(kv.series[1].color, QColor(0x009253));
    // 20 V at 50 % gives 10 V. The runs may have different numbers of samples, as each series has
    // its own x values.
    QCOMPARE(kv.series[1].points, (XyPoints{{10, 9000}}));
    QCOMPARE(kv.series[1].decimals, 0);
    // Traces follow the first run's program even when the second ran another.
    QCOMPARE(comparisonChartsFor(S::english(), second, fullRun(AnalyzeMode::manual)).size(),
             size_t(2));
}

// Supplies a main function that creates the application object and runs the private slots in the
// order they are declared. The include after it brings in the meta-object code, which Q_OBJECT
// needs because the class is defined in a source file and not in a header.
QTEST_MAIN(TestReportCharts)
#include "test_report_charts.moc"

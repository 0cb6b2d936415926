/*
 * Checks how RunAnalysis::of turns a recorded run into a headline, a list of further figures and,
 * for the battery and KV kinds, a line fit. A test builds its run from pairs of telemetry and
 * throttle percent through runOf, thrustRun or emptyRun, analyses it, and reads the result through
 * find and keysOf. Display text, keys, note arguments and the order of the figures are compared
 * exactly, so a change in rounding or wording shows up here. The slots share no state and can run
 * in any order; those with a table get their rows from the slot of the same name ending in _data.
 */
#include "domain/figure_parts.h"
#include "domain/run_analysis.h"
#include "support/run_builder.h"

#include <cmath>
#include <limits>

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

// Lets addColumn and QFETCH carry the enum inside a QVariant. The macro specialises a Qt template,
// so it has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// Searches the secondary figures and not the headline, so a headline key gives null here. The
// pointer leads into the analysis's own vector and is valid only as long as that analysis lives.
const RunFigure* find(const RunAnalysis& analysis, const QString& key)
{
    for (const RunFigure& figure : analysis.figures) {
        if (figure.key == key)
            return &figure;
    }
    return nullptr;
}

// Keeps the order of the figures, so one comparison against a QStringList checks which figures are
// present, which are absent and how they are sorted.
QStringList keysOf(const std::vector<RunFigure>& figures)
{
    QStringList keys;
    for (const RunFigure& figure : figures)
        keys << figure.key;
    return keys;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data is not a test of its own: it is called before its namesake to fill the table, so the two
// names must stay in step.
class TestRunAnalysis : public QObject {
    Q_OBJECT

private slots:
    void batteryOfExactly25Milliohms();
    void batteryWhoseVoltageRisesWithCurrent();
    void motorOfExactly1900KvUnloaded();
    void kvWithOneEffectiveVoltage();
    void sweep();
    void sweepWithoutThrustOrPower();
    void sweepWithOneThrustReading();
    void readingsThatAreNotFiniteCountAsAbsent();
    void peakEfficiencyTiesSplitByKind();
    void efficiencyRecipe();
    void efficiencyWithoutPoints();
    void efficiencyOverAVanishingPower();
    void enduranceHold_data();
    void enduranceHold();
    void enduranceWhoseStartReadsNoThrust();
    void enduranceSagTemperaturesAndDuration();
    void stepResponse();
    void stepThatNeverReaches90Percent();
    void stepWithTooFewThrustReadings();
    void thermalRates();
    void manualSession();
    void manualSessionWithoutSamples();
    void everyKindWithoutSamples_data();
    void everyKindWithoutSamples();
    void fitNote_data();
    void fitNote();
    void allFiguresPutTheHeadlineFirst();
};

void TestRunAnalysis::batteryOfExactly25Milliohms()
{
    // 16.8 V at rest, 25 mΩ: every reading lies on the line V = 16.8 − 0.025·I.
    std::vector<std::pair<TelemetryData, double>> samples;
    // The reading at 0 A counts as a real pair, which makes five points on the line; only a
    // missing current drops a sample.
    for (const double amps : {0.0, 5.0, 10.0, 20.0, 30.0})
        samples.push_back({TelemetryData{.voltage = 16.8 - 0.025 * amps, .current = amps}, 40.0});
    samples.push_back({TelemetryData{.voltage = 16.0}, 40.0}); // no current: not a pair
    const RunAnalysis analysis = RunAnalysis::of(runOf(AnalyzeMode::ir, samples));

    QVERIFY(analysis.headline);
    QCOMPARE(analysis.headline->key, QStringLiteral("resistance"));
    QCOMPARE(analysis.headline->display, QStringLiteral("25.0 mΩ"));
    // The fit works in floating point, so the raw value is checked with a tolerance while the
    // display text is checked exactly.
    QVERIFY(qAbs(*analysis.headline->value - 25.0) < 1e-9);
    QCOMPARE(analysis.headline->trend, FigureTrend::lowerIsBetter);
    QCOMPARE(analysis.headline->note, QStringLiteral("R² 1.000 over 5 samples"));
    QCOMPARE(analysis.headline->noteKey, QStringLiteral("fit_quality"));
    // The note arguments hold the bare numbers behind the text: first R², then the number of
    // samples.
    QCOMPARE(analysis.headline->noteArgs.at(1), 5.0);
    QVERIFY(analysis.fit);
    // Voltage falls as current rises, so the slope is negative: −0.025 V per ampere, negated and
    // times 1000, is the 25 mΩ of the headline.
    QVERIFY(qAbs(analysis.fit->slope + 0.025) < 1e-12);

    QCOMPARE(keysOf(analysis.figures), QStringList({"open_circuit", "sag", "internal_loss"}));
    QCOMPARE(find(analysis, "open_circuit")->display, QStringLiteral("16.80 V"));
    QCOMPARE(find(analysis, "open_circuit")->noteKey, QStringLiteral("fit_at_zero_current"));
    // Sag is taken at the highest current in the run: 0.025 Ω × 30 A = 0.75 V. The current also
    // goes into the label, with its raw number in labelArgs.
    const RunFigure* sag = find(analysis, "sag");
    QCOMPARE(sag->label, QStringLiteral("Sag at 30.0 A"));
    QCOMPARE(sag->labelArgs, std::vector<double>{30.0});
    QCOMPARE(sag->display, QStringLiteral("0.75 V"));
    QVERIFY(qAbs(*sag->value - 0.75) < 1e-9);
    // The loss is current squared times resistance at that same peak: 30² × 0.025 = 22.5 W.
    const RunFigure* loss = find(analysis, "internal_loss");
    QCOMPARE(loss->label, QStringLiteral("Loss at 30.0 A"));
    QCOMPARE(loss->display, QStringLiteral("22.5 W"));
    QCOMPARE(unitSymbol(loss->unit), QStringLiteral("W"));
    QCOMPARE(loss->note, QStringLiteral("Burnt inside the pack, not by the motor"));
}

void TestRunAnalysis::batteryWhoseVoltageRisesWithCurrent()
{
    // From 1 A to 9 A the voltage climbs by 0.2 V, a slope of +0.025, which would mean a
    // resistance of −25 mΩ. Such a line is rejected although it passes through both points.
    const AnalysisRun run =
        runOf(AnalyzeMode::ir, {{TelemetryData{.voltage = 16.0, .current = 1.0}, 40.0},
                                {TelemetryData{.voltage = 16.2, .current = 9.0}, 40.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);
    // With no usable fit the headline stays empty, and a placeholder with the key the headline
    // would have had moves into the figures. Code that reads the headline has to allow for its
    // absence.
    QVERIFY(!analysis.headline);
    QVERIFY(!analysis.fit);
    QCOMPARE(analysis.figures.size(), size_t(1));
    QCOMPARE(analysis.figures[0].key, QStringLiteral("resistance"));
    QCOMPARE(analysis.figures[0].display, QStringLiteral("—"));
    QCOMPARE(analysis.figures[0].note,
             QStringLiteral("Needs voltage sag across a spread of current"));
    QCOMPARE(analysis.figures[0].noteKey, QStringLiteral("needs_voltage_sag"));
    // The placeholder still carries its unit, although it has no number to show.
    QCOMPARE(unitSymbol(analysis.figures[0].unit), QStringLiteral("mΩ"));
}

void TestRunAnalysis::motorOfExactly1900KvUnloaded()
{
    // Unloaded, speed is KV times the effective voltage: pack voltage scaled by throttle.
    std::vector<std::pair<TelemetryData, double>> samples;
    // At 0 % throttle the effective voltage is 0 V, so the 900 RPM reported here would pull the
    // line off the origin if it were counted.
    samples.push_back({TelemetryData{.voltage = 16.0, .rpm = 900}, 0.0}); // idle: left out
    for (const double throttle : {20.0, 40.0, 60.0, 80.0, 100.0}) {
        // The effective voltages are 3.2, 6.4, 9.6, 12.8 and 16.0 V, giving 6080 up to 30400 RPM.
        // These speeds are whole numbers, so the cast to qint64 does not move a point off the
        // line.
        const double volts = 16.0 * throttle / 100;
        samples.push_back({TelemetryData{.voltage = 16.0, .rpm = qint64(1900 * volts)}, throttle});
    }
    samples.push_back({TelemetryData{.voltage = 16.0, .rpm = 0}, 50.0}); // stalled: left out
    const RunAnalysis analysis = RunAnalysis::of(runOf(AnalyzeMode::kv, samples));

    QVERIFY(analysis.headline);
    QCOMPARE(analysis.headline->key, QStringLiteral("kv"));
    QCOMPARE(analysis.headline->display, QStringLiteral("1900 RPM/V"));
    QVERIFY(qAbs(*analysis.headline->value - 1900) < 1e-6);
    QCOMPARE(analysis.headline->trend, FigureTrend::neutral);
    // Seven samples went in and five are counted, which shows that both the idle and the stalled
    // reading were dropped.
    QCOMPARE(analysis.headline->note, QStringLiteral("R² 1.000 over 5 samples"));
    QVERIFY(analysis.fit);

    QCOMPARE(keysOf(analysis.figures), QStringList({"no_load_offset", "voltage_span", "max_rpm"}));
    // Speed is strictly proportional to voltage here, so the line meets the axis at 0 RPM and the
    // note says so.
    QCOMPARE(find(analysis, "no_load_offset")->display, QStringLiteral("0 RPM"));
    QCOMPARE(find(analysis, "no_load_offset")->noteKey, QStringLiteral("crosses_zero_volts"));
    // The span runs from 16 V × 20 % = 3.20 V to 16 V × 100 % = 16.00 V. A range has two ends, so
    // it has text but no single value to compare.
    const RunFigure* span = find(analysis, "voltage_span");
    QCOMPARE(span->display, QStringLiteral("3.20 – 16.00 V"));
    QVERIFY(!span->value);
    // This figure shows the bare number without a unit in its text; the unit is kept apart in the
    // figure.
    QCOMPARE(find(analysis, "max_rpm")->display, QStringLiteral("30400"));
    QCOMPARE(find(analysis, "max_rpm")->value, 30400.0);
}

void TestRunAnalysis::kvWithOneEffectiveVoltage()
{
    // Both samples sit at 16 V × 50 % = 8 V. Two readings at one voltage leave the slope
    // undefined, so they are treated as too few points even though their speeds differ.
    const AnalysisRun run =
        runOf(AnalyzeMode::kv, {{TelemetryData{.voltage = 16.0, .rpm = 15000}, 50.0},
                                {TelemetryData{.voltage = 16.0, .rpm = 15300}, 50.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);
    QVERIFY(!analysis.headline);
    QVERIFY(!analysis.fit);
    // As with the battery, the missing headline is replaced by one placeholder figure under the
    // same key.
    QCOMPARE(keysOf(analysis.figures), QStringList({"kv"}));
    QCOMPARE(analysis.figures[0].display, QStringLiteral("—"));
    QCOMPARE(analysis.figures[0].noteKey, QStringLiteral("needs_rpm_points"));
    QCOMPARE(analysis.figures[0].note, QStringLiteral("Needs RPM at two or more throttle points"));
}

void TestRunAnalysis::sweep()
{
    // The ratios of thrust to power are 150/30 = 5.00, 600/150 = 4.00 and 1000/349.6 ≈ 2.86 g/W,
    // so the best efficiency lies at the lowest throttle while the other maxima lie at the
    // highest.
    const AnalysisRun run = runOf(
        AnalyzeMode::sweep,
        {{TelemetryData{
              .current = 2.0, .power = 30.0, .rpm = 8000, .thrust = 150.0, .escTemp = 31.0},
          20.0},
         {TelemetryData{
              .current = 9.5, .power = 150.0, .rpm = 16000, .thrust = 600.0, .escTemp = 36.0},
          60.0},
         {TelemetryData{
              .current = 21.257, .power = 349.6, .rpm = 21500, .thrust = 1000.0, .escTemp = 42.25},
          100.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);

    QCOMPARE(analysis.headline->key, QStringLiteral("max_thrust"));
    QCOMPARE(analysis.headline->display, QStringLiteral("1000.0 g"));
    // The headline carries a note only when something is missing, and a fit belongs to the battery
    // and KV recipes.
    QVERIFY(!analysis.headline->note);
    QVERIFY(!analysis.fit);
    QCOMPARE(keysOf(analysis.figures), QStringList({"max_power", "max_current", "max_rpm",
                                                    "peak_efficiency", "max_esc_temp"}));
    // Each quantity has its own number of decimals: power none (349.6 becomes 350), current two
    // (21.257 becomes 21.26).
    QCOMPARE(find(analysis, "max_power")->display, QStringLiteral("350 W"));
    QCOMPARE(find(analysis, "max_current")->display, QStringLiteral("21.26 A"));
    QCOMPARE(find(analysis, "max_rpm")->display, QStringLiteral("21500"));
    QCOMPARE(unitSymbol(find(analysis, "max_rpm")->unit), QStringLiteral("RPM"));
    const RunFigure* peak = find(analysis, "peak_efficiency");
    QCOMPARE(peak->display, QStringLiteral("5.00 g/W"));
    QCOMPARE(peak->note, QStringLiteral("At 20 % throttle"));
    QCOMPARE(peak->noteArgs, std::vector<double>{20.0});
    const RunFigure* esc = find(analysis, "max_esc_temp");
    // 42.25 is exact in binary, so this is a true tie and pins rounding away from zero; rounding
    // half to even would give 42.2.
    QCOMPARE(esc->display, QStringLiteral("42.3 °C"));
    QCOMPARE(esc->trend, FigureTrend::lowerIsBetter);
    // The start is the first ESC reading of the run, 31.0 °C, which lets the reader judge the rise
    // and not just the peak.
    QCOMPARE(esc->note, QStringLiteral("Started at 31.0 °C"));
    QCOMPARE(esc->noteKey, QStringLiteral("started_at_temp"));
}

void TestRunAnalysis::sweepWithoutThrustOrPower()
{
    // A mapping run goes through the same recipe as a sweep, with max_thrust as its headline.
    const AnalysisRun run =
        runOf(AnalyzeMode::mapping, {{TelemetryData{.current = 3.0, .rpm = 9000}, 30.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);
    // Unlike the battery and KV kinds, this one keeps its headline when the reading is missing: it
    // shows a dash, has no value, and the note tells what is needed.
    QCOMPARE(analysis.headline->display, QStringLiteral("—"));
    QVERIFY(!analysis.headline->value);
    QCOMPARE(analysis.headline->note, QStringLiteral("Needs a load cell reading"));
    QCOMPARE(analysis.headline->noteKey, QStringLiteral("needs_load_cell"));
    QCOMPARE(find(analysis, "max_power")->display, QStringLiteral("—"));
    QVERIFY(!find(analysis, "max_power")->value);
    // Two ways of being absent are kept apart: maximum power stays in the list as a dash, while
    // efficiency and ESC temperature are left out altogether.
    QVERIFY(!find(analysis, "peak_efficiency"));
    QVERIFY(!find(analysis, "max_esc_temp"));
}

void TestRunAnalysis::sweepWithOneThrustReading()
{
    // A maximum needs just one reading, so a single sample gives a full headline without note or
    // note key.
    const RunAnalysis analysis = RunAnalysis::of(thrustRun(AnalyzeMode::sweep, {500.0}));
    QCOMPARE(analysis.headline->display, QStringLiteral("500.0 g"));
    QCOMPARE(analysis.headline->value, 500.0);
    QVERIFY(!analysis.headline->note);
    QVERIFY(!analysis.headline->noteKey);
}

void TestRunAnalysis::readingsThatAreNotFiniteCountAsAbsent()
{
    // A report file stores such a reading as null; the run in memory must show the same.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Were they counted, infinity would win any search for a maximum and NaN would make its
    // comparisons false. The second sample's 400 g and 100 W have to come out on top.
    const AnalysisRun run =
        runOf(AnalyzeMode::sweep, {{TelemetryData{.power = inf, .thrust = nan}, 50.0},
                                   {TelemetryData{.power = 100.0, .thrust = 400.0}, 50.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);
    QCOMPARE(analysis.headline->display, QStringLiteral("400.0 g"));
    QCOMPARE(find(analysis, "max_power")->display, QStringLiteral("100 W"));
    // JSON has no number for NaN or infinity, so the stored run comes back without those readings.
    // Comparing whole figures then shows that a run looks the same before and after saving.
    const std::optional<AnalysisRun> stored = AnalysisRun::fromJsonText(run.toJsonText());
    QVERIFY(stored);
    QCOMPARE(RunAnalysis::of(*stored).allFigures(), analysis.allFigures());
}

void TestRunAnalysis::peakEfficiencyTiesSplitByKind()
{
    // 4 g/W at 30 % and again at 70 %: the sweep names the later, the efficiency run the earlier.
    const std::vector<std::pair<TelemetryData, double>> samples{
        {TelemetryData{.power = 50.0, .thrust = 200.0}, 30.0},
        {TelemetryData{.power = 100.0, .thrust = 300.0}, 50.0},
        {TelemetryData{.power = 200.0, .thrust = 800.0}, 70.0}};
    // 200/50 and 800/200 are both exactly 4, so the tie is real, and 300/100 = 3 lies between
    // them. The temporary analysis lives until the end of the full expression, long enough for the
    // pointer from find.
    QCOMPARE(find(RunAnalysis::of(runOf(AnalyzeMode::sweep, samples)), "peak_efficiency")->note,
             QStringLiteral("At 70 % throttle"));
    QCOMPARE(RunAnalysis::of(runOf(AnalyzeMode::efficiency, samples)).headline->note,
             QStringLiteral("At 30 % throttle"));
}

void TestRunAnalysis::efficiencyRecipe()
{
    // A point needs both thrust above zero and power. The last sample shares 100 % throttle with
    // the one before it but has no thrust, so it must not become the top point.
    const AnalysisRun run =
        runOf(AnalyzeMode::efficiency,
              {{TelemetryData{.power = 40.0, .thrust = 0.0}, 20.0},     // no thrust: not a point
               {TelemetryData{.power = 50.0, .thrust = 250.0}, 40.0},   // 5 g/W, the peak
               {TelemetryData{.power = 150.0, .thrust = 600.0}, 70.0},  // 4 g/W
               {TelemetryData{.power = 300.0, .thrust = 900.0}, 100.0}, // 3 g/W at the top
               {TelemetryData{.power = 320.0}, 100.0}});
    const RunAnalysis analysis = RunAnalysis::of(run);

    QCOMPARE(analysis.headline->key, QStringLiteral("peak_efficiency"));
    QCOMPARE(analysis.headline->display, QStringLiteral("5.00 g/W"));
    QCOMPARE(analysis.headline->note, QStringLiteral("At 40 % throttle"));
    QCOMPARE(keysOf(analysis.figures),
             QStringList({"peak_throttle", "top_efficiency", "thrust_at_peak", "efficiency_cost"}));
    QCOMPARE(find(analysis, "peak_throttle")->display, QStringLiteral("40 %"));
    // The top is the point at the highest throttle, not the one with most power: 900 g / 300 W =
    // 3.00 g/W.
    const RunFigure* top = find(analysis, "top_efficiency");
    QCOMPARE(top->display, QStringLiteral("3.00 g/W"));
    QCOMPARE(top->note, QStringLiteral("100 % throttle, 900 g"));
    QCOMPARE(top->noteArgs, (std::vector<double>{100.0, 900.0}));
    // Thrust and power here come from the peak point itself, 250 g at 50 W.
    const RunFigure* atPeak = find(analysis, "thrust_at_peak");
    QCOMPARE(atPeak->display, QStringLiteral("250.0 g"));
    QCOMPARE(atPeak->note, QStringLiteral("Drawing 50 W"));
    // The label gives the throttle between peak and top, 100 − 40 = 60 %. The value is the
    // efficiency lost on the way, relative to the peak: (5 − 3) / 5 = 40 %.
    const RunFigure* cost = find(analysis, "efficiency_cost");
    QCOMPARE(cost->label, QStringLiteral("Cost of the last 60 %"));
    QCOMPARE(cost->labelArgs, std::vector<double>{60.0});
    QCOMPARE(cost->display, QStringLiteral("40 % efficiency"));
    QVERIFY(qAbs(*cost->value - 40.0) < 1e-9);
    QCOMPARE(cost->trend, FigureTrend::lowerIsBetter);
    QVERIFY(!cost->note);
}

void TestRunAnalysis::efficiencyWithoutPoints()
{
    // Power without thrust forms no point, so there is no headline and just the placeholder is
    // left.
    const RunAnalysis analysis =
        RunAnalysis::of(runOf(AnalyzeMode::efficiency, {{TelemetryData{.power = 80.0}, 50.0}}));
    QVERIFY(!analysis.headline);
    QCOMPARE(keysOf(analysis.figures), QStringList({"peak_efficiency"}));
    QCOMPARE(analysis.figures[0].display, QStringLiteral("—"));
    QCOMPARE(analysis.figures[0].noteKey, QStringLiteral("needs_thrust_and_power"));
}

void TestRunAnalysis::efficiencyOverAVanishingPower()
{
    // A power reading just above zero makes the ratio overflow: shown as not computed.
    const RunAnalysis analysis = RunAnalysis::of(
        runOf(AnalyzeMode::efficiency, {{TelemetryData{.power = 1e-310, .thrust = 500.0}, 50.0}}));
    // 500 / 1e-310 is about 5e312, beyond the largest double, so the ratio is infinite. The sample
    // still counts as a point, which is why the headline exists here, unlike in a run without
    // points.
    QCOMPARE(analysis.headline->display, QStringLiteral("—"));
    QVERIFY(!analysis.headline->value);
    // Searching for "nf" catches both "inf" and "Inf", so the overflow cannot leak into the
    // figures derived from the peak either.
    for (const RunFigure& figure : analysis.allFigures())
        QVERIFY2(!figure.display.contains(QLatin1String("nf")) &&
                     !figure.display.contains(QLatin1String("NaN")),
                 qPrintable(figure.display));
}

void TestRunAnalysis::enduranceHold_data()
{
    // Column names and types must match the QFETCH calls in enduranceHold. Plain literals streamed
    // into a QString column are converted by Qt Test.
    QTest::addColumn<std::vector<double>>("thrust");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("noteKey");
    // Ten readings: the first two against the last two.
    QTest::newRow("held") << std::vector<double>{500, 500, 510, 505, 500, 495, 490, 500, 500, 500}
                          << "100.0 %"
                          << "end_against_start";
    // 490 / 500 is exactly 0.98 and does not yet count as fading. The zeros in the middle show
    // that only the two ends of the run enter the ratio.
    QTest::newRow("exactly 0.98") << std::vector<double>{500, 500, 0, 0, 0, 0, 0, 0, 490, 490}
                                  << "98.0 %"
                                  << "end_against_start";
    // One gram less at the end gives 489 / 500 = 97.8 %, just under the limit, and the note key
    // changes.
    QTest::newRow("fading") << std::vector<double>{500, 500, 0, 0, 0, 0, 0, 0, 489, 489} << "97.8 %"
                            << "end_against_start_fading";
    // With three readings the ends cannot be compared, although the thrust is perfectly steady.
    QTest::newRow("three readings") << std::vector<double>{500, 500, 500} << "—"
                                    << "needs_thrust_across_run";
}

void TestRunAnalysis::enduranceHold()
{
    QFETCH(std::vector<double>, thrust);
    QFETCH(QString, display);
    QFETCH(QString, noteKey);
    const RunAnalysis analysis = RunAnalysis::of(thrustRun(AnalyzeMode::endurance, thrust));
    QCOMPARE(analysis.headline->key, QStringLiteral("thrust_hold"));
    QCOMPARE(analysis.headline->display, display);
    QCOMPARE(analysis.headline->noteKey, noteKey);
    // The unit is the same in each row, also where the headline is a dash.
    QCOMPARE(unitSymbol(analysis.headline->unit), QStringLiteral("%"));
}

void TestRunAnalysis::enduranceWhoseStartReadsNoThrust()
{
    // The load cell read 0 g through the first fifth: no start to hold against.
    const RunAnalysis analysis = RunAnalysis::of(
        thrustRun(AnalyzeMode::endurance, {0, 0, 480, 490, 500, 500, 500, 500, 500, 500}));
    // The last two readings average 500 g, but a ratio to a start of 0 g has no meaning. The
    // result is the same dash and note as for too few readings.
    QCOMPARE(analysis.headline->display, QStringLiteral("—"));
    QVERIFY(!analysis.headline->value);
    QCOMPARE(analysis.headline->note, QStringLiteral("Needs thrust across the run"));
    QCOMPARE(analysis.headline->noteKey, QStringLiteral("needs_thrust_across_run"));
}

void TestRunAnalysis::enduranceSagTemperaturesAndDuration()
{
    // No sample has thrust, so this also shows that the other endurance figures do not depend on
    // the headline.
    std::vector<std::pair<TelemetryData, double>> samples;
    // Ten readings: the first (a tenth) at 16.8 V, the last at 15.9 V.
    for (int i = 0; i < 10; ++i)
        samples.push_back({TelemetryData{.voltage = i == 0 ? 16.8 : 16.4 - i * 0.05,
                                         .escTemp = 30.0 + i,
                                         .motorTemp = 28.0 + 2 * i},
                           50.0});
    const RunAnalysis analysis = RunAnalysis::of(runOf(AnalyzeMode::endurance, samples));
    QCOMPARE(keysOf(analysis.figures),
             QStringList({"pack_sag", "max_esc_temp", "max_motor_temp", "duration"}));
    // The last sample has 16.4 − 9 × 0.05 = 15.95 V, so the sag from the start is 16.8 − 15.95 =
    // 0.85 V.
    const RunFigure* sag = find(analysis, "pack_sag");
    QCOMPARE(sag->display, QStringLiteral("0.85 V"));
    QCOMPARE(sag->note, QStringLiteral("Down to 15.95 V"));
    // The motor temperature peaks at the last sample, 28 + 2 × 9 = 46 °C.
    QCOMPARE(find(analysis, "max_motor_temp")->display, QStringLiteral("46.0 °C"));
    QCOMPARE(find(analysis, "max_motor_temp")->note, QStringLiteral("Started at 28.0 °C"));
    // Ten samples a tenth of a second apart cover 0.9 s from first to last, shown in whole
    // seconds.
    QCOMPARE(find(analysis, "duration")->display, QStringLiteral("1 s"));
    QCOMPARE(find(analysis, "duration")->trend, FigureTrend::neutral);
}

void TestRunAnalysis::stepResponse()
{
    // From 100 g to a settled 1000 g, peaking at 1100 g; 90 % of the way is 910 g.
    const std::vector<double> thrust{100, 400, 900, 950, 1100, 1000, 1000, 1000, 1000, 1000};
    const RunAnalysis analysis = RunAnalysis::of(thrustRun(AnalyzeMode::step, thrust));
    QCOMPARE(analysis.headline->key, QStringLiteral("rise_time"));
    // The threshold is 100 + 0.9 × (1000 − 100) = 910 g. The third reading, 900, falls short and
    // the fourth, 950, is over it, three steps of 0.1 s after the start. The note names the
    // settled thrust, not the threshold.
    QCOMPARE(analysis.headline->display, QStringLiteral("0.30 s"));
    QCOMPARE(analysis.headline->note, QStringLiteral("To 90 % of 1000 g"));
    QCOMPARE(keysOf(analysis.figures), QStringList({"settled_thrust", "overshoot", "held_for"}));
    QCOMPARE(find(analysis, "settled_thrust")->display, QStringLiteral("1000.0 g"));
    // Overshoot is measured against the settled thrust, (1100 − 1000) / 1000 = 10 %, and not
    // against the 900 g of the step.
    QCOMPARE(find(analysis, "overshoot")->display, QStringLiteral("10.0 %"));
    QCOMPARE(find(analysis, "overshoot")->note, QStringLiteral("Peak 1100.0 g"));
    QCOMPARE(find(analysis, "held_for")->display, QStringLiteral("1 s"));
}

// Fifteen readings make the settled part three long, and 0.1 + 0.1 + 0.1 gives slightly more than
// 0.3 in doubles. With ten readings it would be two long, and that mean would be exactly 0.1. The
// vector needs round brackets: braces would make two elements, 15 and 0.1.
void TestRunAnalysis::stepThatNeverReaches90Percent()
{
    // A flat 0.1 g: the mean of the last three readings comes out a hair above 0.1, and so
    // does the threshold, which no reading reaches.
    const RunAnalysis analysis =
        RunAnalysis::of(thrustRun(AnalyzeMode::step, std::vector<double>(15, 0.1)));
    // A step that is not reached keeps its headline and its note, but without a value.
    QCOMPARE(analysis.headline->display, QStringLiteral("—"));
    QVERIFY(!analysis.headline->value);
    // The note rounds to whole grams, so 0.1 g reads as 0 g here and as 0.1 g in the settled
    // figure.
    QCOMPARE(analysis.headline->note, QStringLiteral("To 90 % of 0 g"));
    QCOMPARE(find(analysis, "settled_thrust")->display, QStringLiteral("0.1 g"));
    // The peak lies a hair below the mean, so the raw difference is not above zero; the text must
    // still read 0.0 % without a minus sign.
    QCOMPARE(find(analysis, "overshoot")->display, QStringLiteral("0.0 %"));
    QCOMPARE(find(analysis, "held_for")->display, QStringLiteral("1 s"));
}

void TestRunAnalysis::stepWithTooFewThrustReadings()
{
    const RunAnalysis analysis = RunAnalysis::of(thrustRun(AnalyzeMode::step, {100, 900}));
    // Two readings are too few to tell a settled level, so the headline is missing altogether,
    // unlike for a step that never arrives.
    QVERIFY(!analysis.headline);
    QCOMPARE(keysOf(analysis.figures), QStringList({"rise_time"}));
    QCOMPARE(analysis.figures[0].note, QStringLiteral("Needs thrust through the step"));
    // The placeholder keeps its trend, so a comparison still knows which direction would be
    // better.
    QCOMPARE(analysis.figures[0].trend, FigureTrend::lowerIsBetter);
}

void TestRunAnalysis::thermalRates()
{
    // ESC warms 0.5 °C a second (30 °C/min); the motor sends one reading only.
    std::vector<std::pair<TelemetryData, double>> samples;
    // Five samples 0.1 s apart go from 40.0 to 40.2 °C: 0.2 °C in 0.4 s is 0.5 °C a second, or 30
    // °C a minute.
    for (int i = 0; i < 5; ++i)
        samples.push_back({TelemetryData{.escTemp = 40.0 + 0.05 * i,
                                         .motorTemp = i == 2 ? std::optional(35.0) : std::nullopt},
                           80.0});
    const RunAnalysis analysis = RunAnalysis::of(runOf(AnalyzeMode::thermal, samples));
    QCOMPARE(analysis.headline->key, QStringLiteral("esc_rise_rate"));
    QCOMPARE(analysis.headline->display, QStringLiteral("30.0 °C/min"));
    QVERIFY(!analysis.headline->note);
    QCOMPARE(keysOf(analysis.figures),
             QStringList({"max_esc_temp", "max_motor_temp", "motor_rise_rate", "duration"}));
    // One motor reading is enough for a maximum but not for a rate, so max_motor_temp is listed
    // and the rate is a dash, without a note.
    QCOMPARE(find(analysis, "motor_rise_rate")->display, QStringLiteral("—"));
    QVERIFY(!find(analysis, "motor_rise_rate")->note);
}

void TestRunAnalysis::manualSession()
{
    // Current is missing on purpose: max_current must still be listed. The speeds are given but
    // have no figure in a manual session.
    const AnalysisRun run =
        runOf(AnalyzeMode::manual, {{TelemetryData{.power = 20.0, .rpm = 5000}, 12.4},
                                    {TelemetryData{.power = 80.0, .rpm = 9000}, 47.5}});
    const RunAnalysis analysis = RunAnalysis::of(run);
    QCOMPARE(keysOf(analysis.figures),
             QStringList({"throttle_span", "max_power", "max_current", "duration"}));
    const RunFigure* span = find(analysis, "throttle_span");
    // The ends are rounded for display, 12.4 to 12 and 47.5 to 48, while the value keeps the upper
    // end unrounded. That differs from the voltage span of a KV run, which has no value.
    QCOMPARE(span->display, QStringLiteral("12 – 48 %"));
    QCOMPARE(span->value, 47.5);
    QCOMPARE(span->label, QStringLiteral("Throttle held"));
}

void TestRunAnalysis::manualSessionWithoutSamples()
{
    const RunAnalysis analysis = RunAnalysis::of(emptyRun(AnalyzeMode::manual));
    QCOMPARE(analysis.headline->display, QStringLiteral("—"));
    // Without samples there is no throttle range, so that figure is dropped, while the maxima stay
    // as dashes.
    QCOMPARE(keysOf(analysis.figures), QStringList({"max_power", "max_current", "duration"}));
    QCOMPARE(find(analysis, "max_power")->display, QStringLiteral("—"));
    QCOMPARE(find(analysis, "max_current")->display, QStringLiteral("—"));
    // An empty session has a known length of zero, so the duration is a real value, not a dash.
    QCOMPARE(find(analysis, "duration")->display, QStringLiteral("0 s"));
    QCOMPARE(find(analysis, "duration")->value, 0.0);
}

void TestRunAnalysis::everyKindWithoutSamples_data()
{
    // The keys are those of allFigures, so a row reads the same whether its first key comes from
    // an empty headline or from a placeholder in the figures.
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("sweep") << AnalyzeMode::sweep
                           << QStringList{"max_thrust", "max_power", "max_current", "max_rpm"};
    QTest::newRow("step") << AnalyzeMode::step << QStringList{"rise_time"};
    // Figures that need voltage or temperature drop out here; the duration stays because it needs
    // no sensor.
    QTest::newRow("endurance") << AnalyzeMode::endurance << QStringList{"thrust_hold", "duration"};
    QTest::newRow("ir") << AnalyzeMode::ir << QStringList{"resistance"};
    QTest::newRow("kv") << AnalyzeMode::kv << QStringList{"kv"};
    QTest::newRow("thermal") << AnalyzeMode::thermal
                             << QStringList{"esc_rise_rate", "motor_rise_rate", "duration"};
    QTest::newRow("mapping") << AnalyzeMode::mapping
                             << QStringList{"max_thrust", "max_power", "max_current", "max_rpm"};
    QTest::newRow("efficiency") << AnalyzeMode::efficiency << QStringList{"peak_efficiency"};
    QTest::newRow("manual") << AnalyzeMode::manual
                            << QStringList{"max_thrust", "max_power", "max_current", "duration"};
}

void TestRunAnalysis::everyKindWithoutSamples()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(QStringList, keys);
    const RunAnalysis analysis = RunAnalysis::of(emptyRun(mode));
    QCOMPARE(keysOf(analysis.allFigures()), keys);
    for (const RunFigure& figure : analysis.allFigures()) {
        // The duration is the one figure with a number when nothing was recorded. QCOMPARE leaves
        // the slot on failure, so the first wrong figure ends the row.
        if (figure.key == QLatin1String("duration"))
            QCOMPARE(figure.display, QStringLiteral("0 s"));
        else
            QCOMPARE(figure.display, QStringLiteral("—"));
    }
}

void TestRunAnalysis::fitNote_data()
{
    QTest::addColumn<double>("rSquared");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("noteKey");
    // An R² of exactly 0.9 still counts as a good fit.
    QTest::newRow("0.9") << 0.9 << "R² 0.900 over 12 samples"
                         << "fit_quality";
    // 0.8999 also prints as 0.900, yet it gets the warning: the limit is applied to the raw value,
    // not to the rounded text.
    QTest::newRow("0.8999") << 0.8999 << "R² 0.900 over 12 samples — scattered, treat as a hint"
                            << "fit_weak";
}

void TestRunAnalysis::fitNote()
{
    QFETCH(double, rSquared);
    QFETCH(QString, note);
    QFETCH(QString, noteKey);
    RunFigure figure;
    // The first two numbers do not reach the note; it is made from R² and the sample count.
    setFitNote(figure, LinearFit{-0.02, 16.8, rSquared, 12});
    QCOMPARE(figure.note, note);
    QCOMPARE(figure.noteKey, noteKey);
    // The arguments keep R² unrounded, so 0.8999 stays 0.8999 although the text says 0.900.
    QCOMPARE(figure.noteArgs, (std::vector<double>{rSquared, 12.0}));
}

void TestRunAnalysis::allFiguresPutTheHeadlineFirst()
{
    const RunAnalysis analysis = RunAnalysis::of(thrustRun(AnalyzeMode::sweep, {300.0}));
    const std::vector<RunFigure> all = analysis.allFigures();
    // The headline is not repeated among the figures, so the full list is exactly one longer.
    QCOMPARE(all.size(), analysis.figures.size() + 1);
    QCOMPARE(all.front(), *analysis.headline);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRunAnalysis)
#include "test_run_analysis.moc"

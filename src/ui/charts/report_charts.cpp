/*
 * Builds a run's charts, and the recipes for comparing two runs, as plain data. The frame
 * functions give the titles, axes and quantities; chartOf joins a frame with lines already read
 * from a run, while traceOf joins it with a function that reads them later, once for each compared
 * run. The run's mode picks the charts in chartsOf and the traces in comparisonTracesFor. A
 * pointer to the settled steps goes down through chartsOf to the charts that can mark them, and
 * null there means no markers. Fits appear on the charts of single runs, not on comparisons.
 */
#include "report_charts.h"

#include "l10n/chart_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/report_texts.h"
#include "l10n/run_texts.h"

namespace corvane {

namespace {

using M = MetricSeries;

// What a chart of one run and a comparison trace share: everything but the lines.
struct ChartFrame {
    QString title;
    std::optional<QString> note;
    QString xAxis;
    QString yAxis;
    bool sortByX;
    double minSpan;
    ChartQuantity x;
    ChartQuantity y;
};

// A list made by moving its items in: a braced list would copy every chart's points, which
// for an hour-long run costs more than reading them from the run.
template <typename T, typename... Rest> std::vector<T> movedList(T first, Rest... rest)
{
    // The items keep the order of the arguments, since the comma fold pushes from left to right.
    // The arguments themselves may be evaluated in any order, so none may depend on another's side
    // effects.
    std::vector<T> items;
    items.reserve(1 + sizeof...(rest));
    items.push_back(std::move(first));
    (items.push_back(std::move(rest)), ...);
    return items;
}

// Fixed colours for the lines of efficiency, of speed against motor voltage and of voltage against
// current, which do not go through colorOf. QColor ignores the alpha of a plain RGB number, so
// these are opaque.
const QColor efficiencyColor{0xB545AE};
const QColor motorVoltageColor{0x009253};
const QColor packVoltageColor{0x00A7A7};

QColor colorOf(MetricSeries series)
{
    // The cast selects QColor's RGB constructor, which makes the colour opaque whatever the top
    // byte holds.
    return QColor(QRgb(attributesOf(series).color));
}

// The smallest span of a value axis, so that noise alone does not fill the chart's height: a noise
// of 0.5 gives a span of 2. PlotBuffer::plotted uses the same factor of four for the live chart,
// so a change here alone would make the two scale differently.
double noiseSpanOf(MetricSeries series)
{
    return 4 * attributesOf(series).noise;
}

ChartQuantity quantityOf(const S& s, MetricSeries series)
{
    // The first field is the unit text to print and the last the unit the points are stored in.
    // The two can differ when the user has chosen other units.
    return {seriesUnit(s, series), attributesOf(series).decimals, !canBeNegative(series),
            attributesOf(series).unit};
}

// Samples come a few tens of milliseconds apart: two decimals tell them apart.
ChartQuantity timeQuantity(const S& s)
{
    return {paramUnit(s, QStringLiteral("s")), 2, true};
}

// Thrust bought per watt: neither can be negative where the chart has a point.
ChartQuantity efficiencyQuantity(const S& s)
{
    // The printed text joins the two chosen units, such as g and W into g/W, while the stored unit
    // stays grams per watt whatever was chosen.
    return {seriesUnit(s, M::thrust) + QLatin1Char('/') + seriesUnit(s, M::power), 2, true,
            Unit::gramPerWatt};
}

// The pack's voltage scaled by the throttle: as never negative as the voltage.
ChartQuantity motorVoltageQuantity(const S& s)
{
    return {seriesUnit(s, M::voltage), 2, true};
}

// The probes share the axis and its unit.
ChartQuantity temperatureQuantity(const S& s)
{
    // The decimals and the sign rule come from escTemp too and then hold for the x-y chart's
    // motorTemp line as well.
    return quantityOf(s, M::escTemp);
}

// Without a title the series' own one is used. Samples already come in time order, so the points
// need no sorting by x.
ChartFrame timeFrame(const S& s, MetricSeries series, std::optional<QString> title = {})
{
    return {title.value_or(seriesOverTimeTitle(s, series)),
            std::nullopt,
            chartText(s, ChartText::timeAxis),
            seriesAxisTitle(s, series),
            false,
            noiseSpanOf(series),
            timeQuantity(s),
            quantityOf(s, series)};
}

// Sorted by x because the throttle may rise and fall during a run: joined in sample order, the
// line would double back over itself.
ChartFrame throttleFrame(const S& s, MetricSeries series)
{
    return {seriesVersusThrottleTitle(s, series),
            std::nullopt,
            seriesAxisTitle(s, M::throttle),
            seriesAxisTitle(s, series),
            true,
            noiseSpanOf(series),
            quantityOf(s, M::throttle),
            quantityOf(s, series)};
}

// Efficiency is a ratio of two series, so no single series' noise gives its smallest span. The
// fixed 0.2 is in the unit of the points, grams per watt.
ChartFrame efficiencyFrame(const S& s)
{
    return {chartText(s, ChartText::efficiencyTitle),
            chartText(s, ChartText::efficiencyNote),
            seriesAxisTitle(s, M::throttle),
            chartText(s, ChartText::efficiencyAxis),
            true,
            0.2,
            quantityOf(s, M::throttle),
            efficiencyQuantity(s)};
}

// The note is a parameter because one run's chart can say how well its line fits, while a
// comparison has only the general text. The span of 0 leaves the view's default.
ChartFrame motorVoltageFrame(const S& s, std::optional<QString> note)
{
    return {chartText(s, ChartText::kvTitle),
            std::move(note),
            chartText(s, ChartText::motorVoltageAxis),
            seriesAxisTitle(s, M::rpm),
            true,
            0,
            motorVoltageQuantity(s),
            quantityOf(s, M::rpm)};
}

// Shared by the resistance chart of one run and the sag comparison, so a change of title, axis or
// span shows in both.
ChartFrame packVoltageFrame(const S& s, std::optional<QString> note)
{
    return {chartText(s, ChartText::resistanceTitle),
            std::move(note),
            seriesAxisTitle(s, M::current),
            seriesAxisTitle(s, M::voltage),
            true,
            0.6,
            quantityOf(s, M::current),
            quantityOf(s, M::voltage)};
}

// The fields are filled by position, in the order ReportChart declares them. Neighbours of one
// type, such as the two axis titles or the two quantities, would swap without a compile error. The
// frame is moved from, so each call needs its own.
ReportChart chartOf(ChartFrame frame, std::vector<XySeries> series,
                    std::optional<LinearFit> fit = std::nullopt,
                    std::vector<StepMarker> markers = {})
{
    return {std::move(frame.title), std::move(frame.note),  std::move(series),
            std::move(frame.xAxis), std::move(frame.yAxis), fit,
            frame.sortByX,          frame.minSpan,          std::move(frame.x),
            std::move(frame.y),     std::move(markers)};
}

// A step's marker where it holds the y reading: at `x`, with the reading's spread.
std::optional<StepMarker> markerAt(std::optional<double> x, const ReadingStats& y)
{
    if (!x || !y.mean)
        return std::nullopt;
    // A reading with a mean but no std still gets its marker, just without a spread.
    return StepMarker{QPointF(*x, *y.mean), y.std};
}

// The markers of the steps (none without them: the PDF's charts draw no markers).
std::vector<StepMarker>
markersOf(const SteadySteps* steps,
          const std::function<std::optional<StepMarker>(const SteadyStep&)>& markerOf)
{
    std::vector<StepMarker> markers;
    if (!steps)
        return markers;
    // A step that lacks a reading the chart needs is left out, so there can be fewer markers than
    // steps.
    for (const SteadyStep& step : steps->steps()) {
        if (const std::optional<StepMarker> marker = markerOf(step))
            markers.push_back(*marker);
    }
    return markers;
}

// Finds the step reading that stands for a series. The series must have one: a series without a
// match runs into Q_UNREACHABLE, which is undefined behaviour in a release build.
StepReading stepReadingOf(MetricSeries series)
{
    for (const StepReading reading : allStepReadings) {
        if (seriesOf(reading) == series)
            return reading;
    }
    Q_UNREACHABLE();
}

std::optional<double> meanOf(const SteadyStep& step, StepReading reading)
{
    return step.reading(reading).mean;
}

// A step's efficiency has no spread of its own: thrust and power vary together.
std::optional<StepMarker> efficiencyMarker(std::optional<double> x, const SteadyStep& step)
{
    if (!x || !step.efficiency)
        return std::nullopt;
    return StepMarker{QPointF(*x, *step.efficiency), std::nullopt};
}

// Nothing is read from a run here: pointsOf is stored and called when two runs are compared. As in
// chartOf, the order of the values must follow the struct's fields.
ReportTrace traceOf(ChartFrame frame, QColor color,
                    std::function<XyPoints(const AnalysisRun&)> pointsOf, int decimals)
{
    return {std::move(frame.title),
            std::move(frame.note),
            std::move(frame.xAxis),
            std::move(frame.yAxis),
            color,
            std::move(pointsOf),
            decimals,
            frame.sortByX,
            frame.minSpan,
            std::move(frame.x),
            std::move(frame.y)};
}

XySeries lineOf(const S& s, MetricSeries series, XyPoints points)
{
    return {seriesLabel(s, series), colorOf(series), std::move(points),
            attributesOf(series).decimals};
}

// Takes no steps, and neither does temperatures, so the charts against time are the same on the
// report page and in the plain list.
ReportChart overTime(const S& s, const AnalysisRun& run, MetricSeries series,
                     std::optional<QString> title = {})
{
    return chartOf(timeFrame(s, series, std::move(title)),
                   movedList(lineOf(s, series, timePointsOf(run, series))));
}

ReportChart temperatures(const S& s, const AnalysisRun& run)
{
    // The frame is spelled out because two series share the axis: title, note and span belong to
    // the pair instead of to either series.
    ChartFrame frame{chartText(s, ChartText::temperaturesTitle),
                     chartText(s, ChartText::temperaturesNote),
                     chartText(s, ChartText::timeAxis),
                     chartText(s, ChartText::temperatureAxis),
                     false,
                     2.4,
                     timeQuantity(s),
                     temperatureQuantity(s)};
    return chartOf(std::move(frame),
                   movedList(lineOf(s, M::escTemp, timePointsOf(run, M::escTemp)),
                             lineOf(s, M::motorTemp, timePointsOf(run, M::motorTemp))));
}

ReportChart versusThrottle(const S& s, const AnalysisRun& run, MetricSeries series,
                           const SteadySteps* steps)
{
    // Looked up even when steps is null, so any series passed here must have a step reading, also
    // for charts drawn without markers.
    const StepReading reading = stepReadingOf(series);
    return chartOf(throttleFrame(s, series),
                   movedList(lineOf(s, series, seriesPointsOf(run, M::throttle, series))),
                   std::nullopt, markersOf(steps, [reading](const SteadyStep& step) {
                       // The marker sits at the step's throttle and the series' mean, on the same
                       // axes as the raw line. `reading` is captured by value.
                       return markerAt(step.throttle, step.reading(reading));
                   }));
}

ReportChart thrustVsPower(const S& s, const AnalysisRun& run, const SteadySteps* steps)
{
    ChartFrame frame{chartText(s, ChartText::thrustVsPowerTitle),
                     chartText(s, ChartText::thrustVsPowerNote),
                     seriesAxisTitle(s, M::power),
                     seriesAxisTitle(s, M::thrust),
                     true,
                     24,
                     quantityOf(s, M::power),
                     quantityOf(s, M::thrust)};
    return chartOf(std::move(frame),
                   movedList(XySeries{seriesLabel(s, M::thrust), colorOf(M::thrust),
                                      seriesPointsOf(run, M::power, M::thrust), 1}),
                   std::nullopt, markersOf(steps, [](const SteadyStep& step) {
                       return markerAt(meanOf(step, StepReading::power),
                                       step.reading(StepReading::thrust));
                   }));
}

// A step without an efficiency or a throttle gets no marker, while the raw line still shows every
// point that efficiencyPointsOf returns.
ReportChart efficiencyCurve(const S& s, const AnalysisRun& run, const SteadySteps* steps)
{
    return chartOf(efficiencyFrame(s),
                   movedList(XySeries{chartText(s, ChartText::efficiencyAxis), efficiencyColor,
                                      efficiencyPointsOf(run), 2}),
                   std::nullopt, markersOf(steps, [](const SteadyStep& step) {
                       return efficiencyMarker(step.throttle, step);
                   }));
}

// Takes the steps by reference because only the report page asks for this chart, and it has them.
// The value axis has the same title, quantity and span as efficiencyCurve, so the two can be read
// against each other.
ReportChart efficiencyByThrust(const S& s, const AnalysisRun& run, const SteadySteps& steps)
{
    ChartFrame frame{chartText(s, ChartText::efficiencyByThrustTitle),
                     chartText(s, ChartText::efficiencyByThrustNote),
                     seriesAxisTitle(s, M::thrust),
                     chartText(s, ChartText::efficiencyAxis),
                     true,
                     0.2,
                     quantityOf(s, M::thrust),
                     efficiencyQuantity(s)};
    return chartOf(std::move(frame),
                   movedList(XySeries{chartText(s, ChartText::efficiencyAxis), efficiencyColor,
                                      efficiencyByThrustPointsOf(run), 2}),
                   std::nullopt, markersOf(&steps, [](const SteadyStep& step) {
                       return efficiencyMarker(meanOf(step, StepReading::thrust), step);
                   }));
}

// A fitted chart's note: how well the headline's line fits, or what the line would show.
std::optional<QString> fitNoteOf(const S& s, const RunAnalysis& analysis, ChartText fallback)
{
    // The headline is optional: a run that gave no figure falls back to the general text.
    if (analysis.headline)
        return figureNote(s, *analysis.headline);
    return chartText(s, fallback);
}

ReportChart kvFit(const S& s, const AnalysisRun& run, const RunAnalysis& analysis,
                  const SteadySteps* steps)
{
    // analysis.fit is passed on unchanged and drawn over these axes, so it has to be a line of
    // speed against motor voltage taken from this same run. Without a fit the measured line stands
    // alone.
    return chartOf(motorVoltageFrame(s, fitNoteOf(s, analysis, ChartText::kvNote)),
                   movedList(XySeries{chartText(s, ChartText::measured), motorVoltageColor,
                                      motorVoltagePointsOf(run), 0}),
                   analysis.fit, markersOf(steps, [](const SteadyStep& step) {
                       // Only the x of the kv point is used; the height and the spread come from
                       // the step's rpm reading. A step without a kv point passes an empty x, and
                       // markerAt then returns no marker.
                       const auto point = SteadySteps::kvPointOf(step);
                       return markerAt(point ? std::optional(point->first) : std::nullopt,
                                       step.reading(StepReading::rpm));
                   }));
}

ReportChart resistanceFit(const S& s, const AnalysisRun& run, const RunAnalysis& analysis,
                          const SteadySteps* steps)
{
    // Here the fit has to be voltage against current, matching the x and y of the points and of
    // the markers.
    return chartOf(packVoltageFrame(s, fitNoteOf(s, analysis, ChartText::resistanceNote)),
                   movedList(XySeries{chartText(s, ChartText::measured), packVoltageColor,
                                      seriesPointsOf(run, M::current, M::voltage), 2}),
                   analysis.fit, markersOf(steps, [](const SteadyStep& step) {
                       return markerAt(meanOf(step, StepReading::current),
                                       step.reading(StepReading::voltage));
                   }));
}

// The lambda holds `series` by value, as the trace is used after this call has returned.
ReportTrace timeTrace(const S& s, MetricSeries series, std::optional<QString> title = {})
{
    return traceOf(
        timeFrame(s, series, std::move(title)), colorOf(series),
        [series](const AnalysisRun& run) { return timePointsOf(run, series); },
        attributesOf(series).decimals);
}

ReportTrace throttleTrace(const S& s, MetricSeries series)
{
    return traceOf(
        throttleFrame(s, series), colorOf(series),
        [series](const AnalysisRun& run) { return seriesPointsOf(run, M::throttle, series); },
        attributesOf(series).decimals);
}

ReportTrace efficiencyTrace(const S& s)
{
    return traceOf(efficiencyFrame(s), efficiencyColor, efficiencyPointsOf, 2);
}

ReportTrace motorVoltageTrace(const S& s)
{
    return traceOf(motorVoltageFrame(s, chartText(s, ChartText::kvNote)), motorVoltageColor,
                   motorVoltagePointsOf, 0);
}

ReportTrace sagTrace(const S& s)
{
    // Has the frame of resistanceFit but its own note, since chartWith draws no fitted line on a
    // comparison.
    return traceOf(
        packVoltageFrame(s, chartText(s, ChartText::sagNote)), packVoltageColor,
        [](const AnalysisRun& run) { return seriesPointsOf(run, M::current, M::voltage); }, 2);
}

// The charts of `run`, with the markers of `steps` when given.
std::vector<ReportChart> chartsOf(const S& s, const AnalysisRun& run, const RunAnalysis& analysis,
                                  const SteadySteps* steps)
{
    const auto title = [&s](ChartText text) { return chartText(s, text); };
    // There is no default case, so a compiler that warns about unhandled enum values points out a
    // new mode here. A mode that got past the switch would be undefined behaviour.
    switch (run.mode()) {
    case AnalyzeMode::sweep:
        return movedList(versusThrottle(s, run, M::thrust, steps),
                         versusThrottle(s, run, M::power, steps),
                         versusThrottle(s, run, M::rpm, steps), temperatures(s, run));
    case AnalyzeMode::step:
        return movedList(overTime(s, run, M::thrust, title(ChartText::thrustResponse)),
                         overTime(s, run, M::rpm, title(ChartText::speedResponse)),
                         overTime(s, run, M::throttle, title(ChartText::commandedThrottle)));
    case AnalyzeMode::endurance:
        return movedList(overTime(s, run, M::thrust, title(ChartText::thrustOverTheRun)),
                         temperatures(s, run),
                         overTime(s, run, M::voltage, title(ChartText::packVoltage)));
    case AnalyzeMode::ir:
        // A chart against time without a title given here takes the series' own title. Of all the
        // modes, only ir and kv use the analysis, for their fitted chart.
        return movedList(resistanceFit(s, run, analysis, steps), overTime(s, run, M::voltage),
                         overTime(s, run, M::current));
    case AnalyzeMode::kv:
        return movedList(kvFit(s, run, analysis, steps), versusThrottle(s, run, M::rpm, steps));
    case AnalyzeMode::thermal:
        return movedList(temperatures(s, run),
                         overTime(s, run, M::power, title(ChartText::powerDrawn)));
    case AnalyzeMode::mapping:
        return movedList(versusThrottle(s, run, M::thrust, steps),
                         versusThrottle(s, run, M::rpm, steps),
                         versusThrottle(s, run, M::current, steps));
    case AnalyzeMode::efficiency:
        return movedList(efficiencyCurve(s, run, steps), thrustVsPower(s, run, steps),
                         versusThrottle(s, run, M::thrust, steps));
    case AnalyzeMode::manual:
        return movedList(overTime(s, run, M::throttle, title(ChartText::commandedThrottle)),
                         overTime(s, run, M::thrust, title(ChartText::thrustOverTheRun)),
                         overTime(s, run, M::power, title(ChartText::powerDrawn)),
                         temperatures(s, run));
    }
    Q_UNREACHABLE();
}

} // namespace

std::vector<ReportChart> reportChartsFor(const S& s, const AnalysisRun& run,
                                         const RunAnalysis& analysis)
{
    return chartsOf(s, run, analysis, nullptr);
}

std::vector<ReportChart> reportPageChartsFor(const S& s, const AnalysisRun& run,
                                             const RunAnalysis& analysis, const SteadySteps& steps)
{
    std::vector<ReportChart> charts = chartsOf(s, run, analysis, &steps);
    // The modes without an extra chart are listed too, so that a new mode has to be decided here
    // as well as in chartsOf.
    switch (run.mode()) {
    case AnalyzeMode::sweep:
    case AnalyzeMode::mapping:
    case AnalyzeMode::efficiency:
        // Appended last, so the charts before it keep the positions they have in reportChartsFor.
        charts.push_back(efficiencyByThrust(s, run, steps));
        break;
    case AnalyzeMode::step:
    case AnalyzeMode::endurance:
    case AnalyzeMode::ir:
    case AnalyzeMode::kv:
    case AnalyzeMode::thermal:
    case AnalyzeMode::manual:
        break;
    }
    return charts;
}

// Empties the trace's texts and quantities into the chart, hence the && on the method: it is
// called on a trace that is no longer needed. The colour, the decimals and pointsOf must be used
// before, to build `series`.
ReportChart ReportTrace::chartWith(std::vector<XySeries> series) &&
{
    return {std::move(title),
            std::move(note),
            std::move(series),
            std::move(xAxis),
            std::move(yAxis),
            std::nullopt,
            sortByX,
            minSpan,
            std::move(x),
            std::move(y),
            {}};
}

std::vector<ReportTrace> comparisonTracesFor(const S& s, AnalyzeMode mode)
{
    const auto title = [&s](ChartText text) { return chartText(s, text); };
    switch (mode) {
    case AnalyzeMode::sweep:
        // A braced list copies its items, which is cheap here: a trace holds a function that reads
        // the points, not the points themselves.
        return {throttleTrace(s, M::thrust), throttleTrace(s, M::power), timeTrace(s, M::escTemp)};
    case AnalyzeMode::step:
        return {timeTrace(s, M::thrust, title(ChartText::thrustResponse)),
                timeTrace(s, M::rpm, title(ChartText::speedResponse))};
    case AnalyzeMode::endurance:
        return {timeTrace(s, M::thrust, title(ChartText::thrustOverTheRun)),
                timeTrace(s, M::escTemp), timeTrace(s, M::voltage, title(ChartText::packVoltage))};
    case AnalyzeMode::ir:
        return {sagTrace(s), timeTrace(s, M::voltage)};
    case AnalyzeMode::kv:
        return {motorVoltageTrace(s), throttleTrace(s, M::rpm)};
    case AnalyzeMode::thermal:
        // In a comparison the colour tells the runs apart, so each trace carries a single series.
        // The two temperatures that share one chart for a single run become two charts here.
        return {timeTrace(s, M::escTemp), timeTrace(s, M::motorTemp)};
    case AnalyzeMode::mapping:
        return {throttleTrace(s, M::thrust), throttleTrace(s, M::rpm),
                throttleTrace(s, M::current)};
    case AnalyzeMode::efficiency:
        return {efficiencyTrace(s), throttleTrace(s, M::thrust)};
    case AnalyzeMode::manual:
        return {timeTrace(s, M::thrust, title(ChartText::thrustOverTheRun)),
                timeTrace(s, M::throttle, title(ChartText::commandedThrottle))};
    }
    Q_UNREACHABLE();
}

std::vector<ReportChart> comparisonChartsFor(const S& s, const AnalysisRun& run,
                                             const AnalysisRun& other)
{
    // Each label is made with the other run as its counterpart. The test in comparisonLabelOf
    // gives the same answer both ways round, so the two labels have the same form.
    const QString runLabel = comparisonLabelOf(s, run, other);
    const QString otherLabel = comparisonLabelOf(s, other, run);
    std::vector<ReportChart> charts;
    // The traces follow the mode of `run` alone and are applied to both runs, so `other` should
    // come from the same program. The reference is not const because each trace is moved from at
    // the end of its turn.
    for (ReportTrace& trace : comparisonTracesFor(s, run.mode())) {
        std::vector<XySeries> series =
            movedList(XySeries{runLabel, comparisonBaseColor, trace.pointsOf(run), trace.decimals},
                      XySeries{otherLabel, trace.color, trace.pointsOf(other), trace.decimals});
        charts.push_back(std::move(trace).chartWith(std::move(series)));
    }
    return charts;
}

QString comparisonLabelOf(const S& s, const AnalysisRun& run, const AnalysisRun& other)
{
    const QDateTime start = run.startTime();
    // With equal profiles the name would not tell the runs apart, so the label is the stamp alone.
    // Otherwise it reads as the profile, a dot and the date.
    if (run.deviceLabel() == other.deviceLabel())
        return formatStamp(s, start);
    return deviceLabel(s, run) + QStringLiteral(" · ") + formatDate(s, start);
}

} // namespace corvane

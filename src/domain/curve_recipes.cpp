/*
 * Turns the samples of one run into a headline figure and a list of supporting ones, with separate
 * recipes for a thrust curve, a manual session and an efficiency view. Each recipe extracts
 * readings or efficiency points, builds figures with the shared helpers and appends them in the
 * order they are listed. A maximum without readings stays in the list as not computed, while the
 * throttle span, the temperatures and the thrust curve's peak efficiency are left out when their
 * data is missing.
 */
#include "figure_parts.h"
#include "figure_recipes.h"
#include "format_fixed.h"

#include <algorithm>

namespace corvane {

namespace {

enum class Ties { earlierWins, laterWins };

// The point with the largest `measure`.
template <typename Measure>
const EfficiencyPoint& pointWithLargest(const std::vector<EfficiencyPoint>& points, Measure measure,
                                        Ties ties)
{
    // An empty vector has no front(), so callers must check for points first. The reference
    // returned refers into the caller's vector and is valid only as long as that vector is
    // unchanged.
    const EfficiencyPoint* best = &points.front();
    for (const EfficiencyPoint& point : points) {
        const double candidate = measure(point), current = measure(*best);
        // With measures 5, 7, 7, earlierWins keeps the second point and laterWins moves on to the
        // third.
        if (candidate > current || (ties == Ties::laterWins && candidate == current))
            best = &point;
    }
    return *best;
}

double efficiencyOf(const EfficiencyPoint& point)
{
    return point.efficiency();
}

double throttleOf(const EfficiencyPoint& point)
{
    return point.throttle;
}

RunFigure peakEfficiencyFigure(const EfficiencyPoint& peak)
{
    RunFigure figure =
        valueFigure(QStringLiteral("peak_efficiency"), QStringLiteral("Peak efficiency"),
                    peak.efficiency(), 2, Unit::gramPerWatt, FigureTrend::higherIsBetter);
    figure.note =
        QStringLiteral("At ") + formatFixed(peak.throttle, 0) + QStringLiteral(" % throttle");
    // The key and argument carry the same remark as the English note, with the throttle left
    // unrounded.
    figure.noteKey = QStringLiteral("at_throttle");
    figure.noteArgs = {peak.throttle};
    return figure;
}

// The trend stays neutral, as maxFigure sets it, so a higher maximum is judged neither better nor
// worse. The current figure below works the same way.
RunFigure maxPowerFigure(const RunSamples& samples)
{
    return maxFigure(QStringLiteral("max_power"), QStringLiteral("Max power"),
                     presentReadings(samples.power), 0, Unit::watt);
}

RunFigure maxCurrentFigure(const RunSamples& samples)
{
    return maxFigure(QStringLiteral("max_current"), QStringLiteral("Max current"),
                     presentReadings(samples.current), 2, Unit::ampere);
}

// Low to high throttle as the operator held it; the value is the highest.
std::optional<RunFigure> throttleSpanFigure(const RunSamples& samples)
{
    const std::vector<double> throttle = presentReadings(samples.throttle);
    if (throttle.empty())
        return std::nullopt;
    // Both iterators can be dereferenced only because the empty case has returned. Throttles of
    // 20, 55 and 40 give "20 – 55 %" with 55 as the value.
    const auto [low, high] = std::minmax_element(throttle.begin(), throttle.end());
    return RunFigure{.key = QStringLiteral("throttle_span"),
                     .label = QStringLiteral("Throttle held"),
                     .display = spanNumber(*low, *high, 0) + QStringLiteral(" %"),
                     .number = spanNumber(*low, *high, 0),
                     .value = *high,
                     .unit = Unit::percent,
                     .trend = FigureTrend::neutral};
}

} // namespace

RunAnalysis thrustCurveFigures(const RunSamples& samples)
{
    RunAnalysis analysis{.headline = maxThrustFigure(samples)};
    analysis.figures = {maxPowerFigure(samples), maxCurrentFigure(samples),
                        maxRpmFigure(presentReadings(samples.rpm))};
    const std::vector<EfficiencyPoint> points = EfficiencyPoint::of(samples);
    // Of equally efficient points the later wins here, whereas efficiencyFigures takes the
    // earlier, so the two recipes can note different throttles for the same run.
    if (!points.empty())
        analysis.figures.push_back(
            peakEfficiencyFigure(pointWithLargest(points, efficiencyOf, Ties::laterWins)));
    appendFigures(analysis.figures, temperatureFigures(samples));
    return analysis;
}

RunAnalysis manualSessionFigures(const RunSamples& samples)
{
    RunAnalysis analysis{.headline = maxThrustFigure(samples)};
    if (std::optional<RunFigure> span = throttleSpanFigure(samples))
        analysis.figures.push_back(std::move(*span));
    analysis.figures.push_back(maxPowerFigure(samples));
    analysis.figures.push_back(maxCurrentFigure(samples));
    appendFigures(analysis.figures, temperatureFigures(samples));
    analysis.figures.push_back(durationFigure(samples));
    return analysis;
}

RunAnalysis efficiencyFigures(const RunSamples& samples)
{
    const std::vector<EfficiencyPoint> points = EfficiencyPoint::of(samples);
    // Without a single usable point the headline keeps its default, and the only figure says what
    // is missing.
    if (points.empty())
        return RunAnalysis{.figures = {missingFigure(
                               QStringLiteral("peak_efficiency"), QStringLiteral("Peak efficiency"),
                               Unit::gramPerWatt, FigureTrend::higherIsBetter,
                               QStringLiteral("needs_thrust_and_power"),
                               QStringLiteral("Needs thrust and power together"))}};

    const EfficiencyPoint& peak = pointWithLargest(points, efficiencyOf, Ties::earlierWins);
    // This is the last point at the highest throttle recorded, which need not be 100 %; the note
    // on the figure built from it states the actual throttle.
    const EfficiencyPoint& top = pointWithLargest(points, throttleOf, Ties::laterWins);
    RunAnalysis analysis{.headline = peakEfficiencyFigure(peak)};

    analysis.figures.push_back(valueFigure(QStringLiteral("peak_throttle"),
                                           QStringLiteral("Peak at throttle"), peak.throttle, 0,
                                           Unit::percent, FigureTrend::neutral));

    RunFigure atFull =
        valueFigure(QStringLiteral("top_efficiency"), QStringLiteral("At full throttle"),
                    top.efficiency(), 2, Unit::gramPerWatt, FigureTrend::higherIsBetter);
    atFull.note = formatFixed(top.throttle, 0) + QStringLiteral(" % throttle, ") +
                  withUnit(top.thrust, 0, Unit::gram);
    atFull.noteKey = QStringLiteral("throttle_and_thrust");
    atFull.noteArgs = {top.throttle, top.thrust};
    analysis.figures.push_back(std::move(atFull));

    RunFigure thrustAtPeak =
        valueFigure(QStringLiteral("thrust_at_peak"), QStringLiteral("Thrust at peak"), peak.thrust,
                    1, Unit::gram, FigureTrend::higherIsBetter);
    thrustAtPeak.note = QStringLiteral("Drawing ") + withUnit(peak.power, 0, Unit::watt);
    thrustAtPeak.noteKey = QStringLiteral("drawing_watts");
    thrustAtPeak.noteArgs = {peak.power};
    analysis.figures.push_back(std::move(thrustAtPeak));

    // What running past the sweet spot costs: the efficiency given up at full throttle.
    const double span = top.throttle - peak.throttle;
    // The top point has the largest throttle, so the span is zero or more. A peak of 8 g/W at 50 %
    // and 6 g/W at 100 % give a span of 50 and a cost of (1 - 6 / 8) * 100 = 25 %. When peak and
    // top are the same point, both are 0.
    RunFigure cost =
        valueFigure(QStringLiteral("efficiency_cost"),
                    QStringLiteral("Cost of the last ") + withUnit(span, 0, Unit::percent),
                    (1 - top.efficiency() / peak.efficiency()) * 100, 0, Unit::percent,
                    FigureTrend::lowerIsBetter);
    // valueFigure discards a non-finite ratio, and its not-computed text must not have the word
    // added to it.
    if (cost.value)
        cost.display += QStringLiteral(" efficiency");
    // The label text holds the span already rounded; the exact number goes along separately.
    cost.labelArgs = {span};
    analysis.figures.push_back(std::move(cost));
    return analysis;
}

} // namespace corvane

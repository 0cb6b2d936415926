/*
 * Builds the figures for three kinds of run whose result lies in how readings change over time:
 * endurance, step response and thermal. Each recipe reduces the sample columns to means, peaks or
 * fitted slopes, and picks one figure as the headline with the rest listed after it in display
 * order. Absent readings are handled per figure: some become a figure without a value and a note
 * on what is needed, while pack sag is left out altogether.
 */
#include "figure_parts.h"
#include "figure_recipes.h"
#include "series_means.h"

#include <algorithm>

namespace corvane {

namespace {

// The last fifth's mean thrust against the first fifth's, or none when either the run is too
// short to have both or the start held no thrust to compare with.
std::optional<double> thrustHold(const std::vector<double>& thrust)
{
    if (thrust.size() < 4)
        return std::nullopt;
    const double start = headMean(thrust, 0.2);
    // Written as a negation so that a NaN mean is rejected along with zero and negative ones,
    // before it is used as the divisor.
    if (!(start > 0))
        return std::nullopt;
    return tailMean(thrust) / start;
}

RunFigure thrustHoldFigure(const RunSamples& samples)
{
    const QString key = QStringLiteral("thrust_hold"), label = QStringLiteral("Thrust hold");
    const Unit unit = Unit::percent;
    const std::optional<double> hold = thrustHold(presentReadings(samples.thrust));
    if (!hold)
        return missingFigure(key, label, unit, FigureTrend::higherIsBetter,
                             QStringLiteral("needs_thrust_across_run"),
                             QStringLiteral("Needs thrust across the run"));
    RunFigure figure = valueFigure(key, label, *hold * 100, 1, unit, FigureTrend::higherIsBetter);
    // The ratio is tested, not the rounded percentage: 500 g at the start and 480 g at the end
    // give 0.96, shown as 96 % and marked as fading, while 0.985 is not.
    const bool fading = *hold < 0.98;
    figure.note = fading ? QStringLiteral("End of run against its start — fading")
                         : QStringLiteral("End of run against its start");
    // The key names the same message as the text above, so both must follow the same condition.
    figure.noteKey =
        fading ? QStringLiteral("end_against_start_fading") : QStringLiteral("end_against_start");
    return figure;
}

std::optional<RunFigure> packSagFigure(const RunSamples& samples)
{
    const std::vector<double> voltage = presentReadings(samples.voltage);
    // With a single reading, start and end would be the same sample, so there is no sag to report.
    if (voltage.size() < 2)
        return std::nullopt;
    const Unit volts = Unit::volt;
    // Sag compares an averaged start with the single last reading, not with the lowest one: a
    // start of 16.4 V and a last reading of 15.1 V give 1.3 V. A pack that ends higher than it
    // began gives a negative sag.
    RunFigure figure =
        valueFigure(QStringLiteral("pack_sag"), QStringLiteral("Pack sag"),
                    headMean(voltage, 0.1) - voltage.back(), 2, volts, FigureTrend::lowerIsBetter);
    figure.note = QStringLiteral("Down to ") + withUnit(voltage.back(), 2, volts);
    figure.noteKey = QStringLiteral("down_to_volts");
    figure.noteArgs = {voltage.back()};
    return figure;
}

// Degrees per minute from a straight line through the column's readings over time.
std::optional<double> riseRate(const RunSamples& samples, const OptionalColumn<double>& column)
{
    const PairedReadings pairs = PairedReadings::of(samples, samples.timestamps, column);
    const std::optional<LinearFit> fit = LinearFit::of(pairs.xs, pairs.ys);
    if (!fit)
        return std::nullopt;
    // Timestamps are in seconds, so the slope is per second: 0.05 °C/s becomes 3 °C/min.
    return fit->slope * 60;
}

} // namespace

RunAnalysis enduranceFigures(const RunSamples& samples)
{
    RunAnalysis analysis{.headline = thrustHoldFigure(samples)};
    if (std::optional<RunFigure> sag = packSagFigure(samples))
        analysis.figures.push_back(std::move(*sag));
    // Appended rather than assigned, since the pack sag may already be in the list.
    appendFigures(analysis.figures, temperatureFigures(samples));
    analysis.figures.push_back(durationFigure(samples));
    return analysis;
}

RunAnalysis stepResponseFigures(const RunSamples& samples)
{
    const Unit seconds = Unit::second, grams = Unit::gram;
    // Pairing keeps times and thrust the same length and in step, so an index found in one is
    // valid in the other.
    const PairedReadings pairs = PairedReadings::of(samples, samples.timestamps, samples.thrust);
    const std::vector<double>& times = pairs.xs;
    const std::vector<double>& thrust = pairs.ys;
    // Too few readings give an analysis without a headline; the rise time then appears as a
    // missing figure in the list instead.
    if (thrust.size() < 3)
        return RunAnalysis{
            .figures = {missingFigure(QStringLiteral("rise_time"), QStringLiteral("Rise time"),
                                      seconds, FigureTrend::lowerIsBetter,
                                      QStringLiteral("needs_thrust_through_step"),
                                      QStringLiteral("Needs thrust through the step"))}};

    const double settled = tailMean(thrust);
    const double start = thrust.front();
    // The 90 % is of the change, not of the settled value: from 100 g to a settled 600 g the
    // threshold is 550 g, not 540 g.
    const double threshold = start + (settled - start) * 0.9;
    // The first reading at the threshold counts, even if thrust dips below it again afterwards.
    // There is no interpolation, so the rise time is only as fine as the sample spacing, and it
    // runs from the first paired reading.
    const auto reached = std::find_if(thrust.begin(), thrust.end(),
                                      [&](double value) { return value >= threshold; });
    std::optional<double> riseTime;
    if (reached != thrust.end())
        riseTime = times[size_t(reached - thrust.begin())] - times.front();
    const double peak = *std::max_element(thrust.begin(), thrust.end());
    std::optional<double> overshoot;
    // Overshoot is relative to the settled thrust, which must be positive to divide by: a peak of
    // 630 g over 600 g settled is 5 %. Otherwise the figure is still listed, without a value.
    if (settled > 0)
        overshoot = (peak / settled - 1) * 100;

    RunAnalysis analysis{.headline =
                             valueFigure(QStringLiteral("rise_time"), QStringLiteral("Rise time"),
                                         riseTime, 2, seconds, FigureTrend::lowerIsBetter)};
    analysis.headline->note = QStringLiteral("To 90 % of ") + withUnit(settled, 0, grams);
    analysis.headline->noteKey = QStringLiteral("to_settled_thrust");
    analysis.headline->noteArgs = {settled};

    analysis.figures.push_back(valueFigure(QStringLiteral("settled_thrust"),
                                           QStringLiteral("Settled thrust"), settled, 1, grams,
                                           FigureTrend::higherIsBetter));
    RunFigure overshootFigure =
        valueFigure(QStringLiteral("overshoot"), QStringLiteral("Overshoot"), overshoot, 1,
                    Unit::percent, FigureTrend::lowerIsBetter);
    overshootFigure.note = QStringLiteral("Peak ") + withUnit(peak, 1, grams);
    overshootFigure.noteKey = QStringLiteral("peak_thrust");
    overshootFigure.noteArgs = {peak};
    analysis.figures.push_back(std::move(overshootFigure));
    analysis.figures.push_back(valueFigure(QStringLiteral("held_for"), QStringLiteral("Held for"),
                                           times.back() - times.front(), 0, seconds,
                                           FigureTrend::neutral));
    return analysis;
}

RunAnalysis thermalFigures(const RunSamples& samples)
{
    const Unit unit = Unit::celsiusPerMinute;
    RunAnalysis analysis{.headline = valueFigure(QStringLiteral("esc_rise_rate"),
                                                 QStringLiteral("ESC rise rate"),
                                                 riseRate(samples, samples.escTemp), 1, unit,
                                                 FigureTrend::lowerIsBetter)};
    // riseRate() gives nothing when no line can be fitted; the headline then stays in place
    // without a value, and the note says why.
    if (!analysis.headline->value) {
        analysis.headline->note = QStringLiteral("Needs ESC temperature over time");
        analysis.headline->noteKey = QStringLiteral("needs_esc_temp");
    }
    // This assignment replaces the whole list, so it has to come before the figures pushed below.
    analysis.figures = temperatureFigures(samples);
    analysis.figures.push_back(
        valueFigure(QStringLiteral("motor_rise_rate"), QStringLiteral("Motor rise rate"),
                    riseRate(samples, samples.motorTemp), 1, unit, FigureTrend::lowerIsBetter));
    analysis.figures.push_back(durationFigure(samples));
    return analysis;
}

} // namespace corvane

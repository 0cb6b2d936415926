/*
 * Derives figures from a straight line fitted through a run's samples: voltage against current for
 * the pack, speed against effective voltage for the motor. Each recipe pairs its readings, fits
 * them and checks the sign of the slope before using the line. Without a usable slope it returns a
 * single missing figure and no headline; otherwise the headline comes from the slope and the
 * further figures from the intercept and the paired readings.
 */
#include "figure_parts.h"
#include "figure_recipes.h"
#include "format_fixed.h"

#include <algorithm>

namespace corvane {

namespace {

// Effective motor voltage (pack voltage scaled by throttle) against speed, for each sample
// where the motor turns under a throttle above zero.
PairedReadings motorVoltagePoints(const RunSamples& samples)
{
    PairedReadings points;
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> voltage = readingAt(samples.voltage, i);
        const std::optional<double> rpm = readingAt(samples.rpm, i);
        const std::optional<double> throttle = readingAt(samples.throttle, i);
        // A sample that lacks any of the three readings is dropped whole, so xs and ys stay the
        // same length and index i means the same sample in both.
        if (voltage && rpm && throttle && *throttle > 0 && *rpm > 0) {
            // Throttle is in percent, so 16 V at 50 % counts as 8 V.
            points.xs.push_back(*voltage * *throttle / 100);
            points.ys.push_back(*rpm);
        }
    }
    return points;
}

} // namespace

RunAnalysis batteryResistanceFigures(const RunSamples& samples)
{
    const Unit volts = Unit::volt, watts = Unit::watt;
    const PairedReadings pairs = PairedReadings::of(samples, samples.current, samples.voltage);
    const std::optional<LinearFit> fit = LinearFit::of(pairs.xs, pairs.ys);
    // A pack whose voltage does not fall as it delivers more current shows no resistance.
    if (!fit || !(fit->slope < 0))
        return RunAnalysis{
            .figures = {missingFigure(
                QStringLiteral("resistance"), QStringLiteral("Internal resistance"), Unit::milliohm,
                FigureTrend::lowerIsBetter, QStringLiteral("needs_voltage_sag"),
                QStringLiteral("Needs voltage sag across a spread of current"))}};

    // The slope is in volts per ampere and negative here. A line falling from 16.0 V at 0 A to
    // 15.2 V at 40 A has a slope of -0.02, so 0.02 ohms, shown as 20.0 milliohms; at 40 A that
    // makes a sag of 0.8 V and a loss of 32 W.
    const double ohms = -fit->slope;
    // Dereferenced unchecked: this relies on a fit existing only when there are pairs.
    const double topCurrent = *largest(pairs.xs);
    const double sag = ohms * topCurrent;

    RunAnalysis analysis{.headline = valueFigure(QStringLiteral("resistance"),
                                                 QStringLiteral("Internal resistance"), ohms * 1000,
                                                 1, Unit::milliohm, FigureTrend::lowerIsBetter),
                         .fit = fit};
    setFitNote(*analysis.headline, *fit);

    RunFigure openCircuit =
        valueFigure(QStringLiteral("open_circuit"), QStringLiteral("Open-circuit voltage"),
                    fit->intercept, 2, volts, FigureTrend::higherIsBetter);
    openCircuit.note = QStringLiteral("The fitted line at zero current");
    openCircuit.noteKey = QStringLiteral("fit_at_zero_current");
    analysis.figures.push_back(std::move(openCircuit));

    const QString atCurrent = withUnit(topCurrent, 1, Unit::ampere);
    RunFigure sagFigure = valueFigure(QStringLiteral("sag"), QStringLiteral("Sag at ") + atCurrent,
                                      sag, 2, volts, FigureTrend::lowerIsBetter);
    // The label holds the current rounded to one decimal; the argument keeps it unrounded, for
    // building the label in another language.
    sagFigure.labelArgs = {topCurrent};
    analysis.figures.push_back(std::move(sagFigure));

    RunFigure loss =
        valueFigure(QStringLiteral("internal_loss"), QStringLiteral("Loss at ") + atCurrent,
                    sag * topCurrent, 1, watts, FigureTrend::lowerIsBetter);
    loss.labelArgs = {topCurrent};
    loss.note = QStringLiteral("Burnt inside the pack, not by the motor");
    loss.noteKey = QStringLiteral("burnt_inside_pack");
    analysis.figures.push_back(std::move(loss));
    return analysis;
}

RunAnalysis kvFigures(const RunSamples& samples)
{
    const PairedReadings points = motorVoltagePoints(samples);
    const std::optional<LinearFit> fit = LinearFit::of(points.xs, points.ys);
    // Speed must rise with voltage; a flat, falling or NaN slope gives no KV.
    if (!fit || !(fit->slope > 0))
        return RunAnalysis{.figures = {missingFigure(
                               QStringLiteral("kv"), QStringLiteral("Motor KV"), Unit::rpmPerVolt,
                               FigureTrend::neutral, QStringLiteral("needs_rpm_points"),
                               QStringLiteral("Needs RPM at two or more throttle points"))}};

    RunAnalysis analysis{.headline =
                             valueFigure(QStringLiteral("kv"), QStringLiteral("Motor KV"),
                                         fit->slope, 0, Unit::rpmPerVolt, FigureTrend::neutral),
                         .fit = fit};
    setFitNote(*analysis.headline, *fit);

    RunFigure offset =
        valueFigure(QStringLiteral("no_load_offset"), QStringLiteral("No-load offset"),
                    fit->intercept, 0, Unit::rpm, FigureTrend::neutral);
    offset.note = QStringLiteral("Where the fitted line crosses zero volts");
    offset.noteKey = QStringLiteral("crosses_zero_volts");
    analysis.figures.push_back(std::move(offset));

    // Both iterators are dereferenced below, which needs at least one point, so this must stay
    // after the check on the fit.
    const auto [low, high] = std::minmax_element(points.xs.begin(), points.xs.end());
    analysis.figures.push_back(
        RunFigure{.key = QStringLiteral("voltage_span"),
                  .label = QStringLiteral("Effective voltage"),
                  .display = spanNumber(*low, *high, 2) + QStringLiteral(" V"),
                  .number = spanNumber(*low, *high, 2),
                  .unit = Unit::volt,
                  .trend = FigureTrend::neutral});
    // Takes the fitted points, not the whole rpm column, so a higher speed in a sample without
    // voltage or throttle does not count here.
    analysis.figures.push_back(maxRpmFigure(points.ys));
    return analysis;
}

} // namespace corvane

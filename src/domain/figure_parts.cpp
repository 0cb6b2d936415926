/*
 * Supplies the shared steps for turning columns of readings into labelled figures: reading one
 * sample, finding a maximum, formatting it and attaching notes. valueFigure is the common base,
 * reached directly or through maxFigure, and gives a missing or non-finite value the not-computed
 * text; the RPM maximum is assembled on its own. Callers then adjust the trend or add a note to
 * the figure they get back. Notes come as English text plus a key, with raw numbers where the text
 * quotes any.
 */
#include "figure_parts.h"

#include "format_fixed.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

std::optional<double> finite(std::optional<double> reading)
{
    // NaN and infinity are turned into a missing reading, so callers of readingAt have one case to
    // test instead of two.
    if (reading && !std::isfinite(*reading))
        return std::nullopt;
    return reading;
}

// A maximum figure of a temperature column, noting where the run started.
std::optional<RunFigure> temperatureFigure(const OptionalColumn<double>& column, const QString& key,
                                           const QString& label)
{
    const std::vector<double> readings = presentReadings(column);
    if (readings.empty())
        return std::nullopt;
    RunFigure figure = maxFigure(key, label, readings, 1, Unit::celsius);
    // maxFigure sets a neutral trend, so the direction has to be set after the call.
    figure.trend = FigureTrend::lowerIsBetter;
    // front() needs the empty check above, and stands for the start only while the readings are in
    // sample order.
    figure.note = QStringLiteral("Started at ") + withUnit(readings.front(), 1, figure.unit);
    figure.noteKey = QStringLiteral("started_at_temp");
    figure.noteArgs = {readings.front()};
    return figure;
}

} // namespace

std::optional<double> readingAt(const OptionalColumn<double>& column, size_t index)
{
    return finite(column.at(index));
}

std::optional<double> readingAt(const OptionalColumn<qint64>& column, size_t index)
{
    const std::optional<qint64> reading = column.at(index);
    if (!reading)
        return std::nullopt;
    // Integers up to 2^53 in magnitude convert exactly; larger ones may be rounded.
    return double(*reading);
}

std::optional<double> readingAt(const std::vector<double>& column, size_t index)
{
    // The vector's index operator does no range check, so an index past the end is answered here
    // as a missing reading.
    if (index >= column.size())
        return std::nullopt;
    return finite(column[index]);
}

QString withUnit(double value, int decimals, Unit unit)
{
    return formatFixed(value, decimals) + QLatin1Char(' ') + unitSymbol(unit);
}

QString spanNumber(double low, double high, int decimals)
{
    return formatFixed(low, decimals) + QStringLiteral(" – ") + formatFixed(high, decimals);
}

std::optional<double> largest(const std::vector<double>& readings)
{
    if (readings.empty())
        return std::nullopt;
    // For an empty range max_element returns end(), which must not be dereferenced, hence the
    // check above. Comparisons with NaN are false, so the result is meaningful only for readings
    // without one.
    return *std::max_element(readings.begin(), readings.end());
}

RunFigure valueFigure(const QString& key, const QString& label, std::optional<double> value,
                      int decimals, Unit unit, FigureTrend trend)
{
    // A ratio over a vanishing divisor can overflow; such a figure was not computed.
    if (value && !std::isfinite(*value))
        value.reset();
    // Both texts and the value follow the same optional, so they agree on whether the figure was
    // computed. Rounding touches only the texts: 12.34 with one decimal has the number 12.3 but
    // keeps 12.34 as its value.
    return RunFigure{.key = key,
                     .label = label,
                     .display = value ? withUnit(*value, decimals, unit) : notComputed,
                     .number = value ? formatFixed(*value, decimals) : notComputed,
                     .value = value,
                     .unit = unit,
                     .trend = trend};
}

RunFigure missingFigure(const QString& key, const QString& label, Unit unit, FigureTrend trend,
                        const QString& noteKey, const QString& note)
{
    // The zero decimals have no effect, as there is no value to format.
    RunFigure figure = valueFigure(key, label, std::nullopt, 0, unit, trend);
    figure.note = note;
    figure.noteKey = noteKey;
    return figure;
}

RunFigure maxFigure(const QString& key, const QString& label, const std::vector<double>& readings,
                    int decimals, Unit unit)
{
    return valueFigure(key, label, largest(readings), decimals, unit, FigureTrend::neutral);
}

RunFigure maxRpmFigure(const std::vector<double>& rpm)
{
    const std::optional<double> top = largest(rpm);
    // Built by hand rather than through valueFigure so that display carries no unit symbol; the
    // unit field still says rpm.
    return RunFigure{.key = QStringLiteral("max_rpm"),
                     .label = QStringLiteral("Max RPM"),
                     .display = top ? formatFixed(*top, 0) : notComputed,
                     .number = top ? formatFixed(*top, 0) : notComputed,
                     .value = top,
                     .unit = Unit::rpm,
                     .trend = FigureTrend::neutral};
}

void appendFigures(std::vector<RunFigure>& figures, std::vector<RunFigure> more)
{
    // The elements are moved out of the by-value parameter, so a vector the caller passed by name
    // is left intact.
    figures.insert(figures.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
}

RunFigure maxThrustFigure(const RunSamples& samples)
{
    RunFigure figure = maxFigure(QStringLiteral("max_thrust"), QStringLiteral("Max thrust"),
                                 presentReadings(samples.thrust), 1, Unit::gram);
    figure.trend = FigureTrend::higherIsBetter;
    // The figure is returned even without thrust, so a recipe that uses it as headline still has
    // one, with the reason in its note.
    if (!figure.value) {
        figure.note = QStringLiteral("Needs a load cell reading");
        figure.noteKey = QStringLiteral("needs_load_cell");
    }
    return figure;
}

std::vector<RunFigure> temperatureFigures(const RunSamples& samples)
{
    std::vector<RunFigure> figures;
    // Either column may have no readings, so the result holds zero, one or two figures, the ESC
    // before the motor.
    if (auto esc = temperatureFigure(samples.escTemp, QStringLiteral("max_esc_temp"),
                                     QStringLiteral("Max ESC temp")))
        figures.push_back(std::move(*esc));
    if (auto motor = temperatureFigure(samples.motorTemp, QStringLiteral("max_motor_temp"),
                                       QStringLiteral("Max motor temp")))
        figures.push_back(std::move(*motor));
    return figures;
}

RunFigure durationFigure(const RunSamples& samples)
{
    // The last timestamp serves as the duration, which counts on times that start at zero and
    // rise. An empty run gives a computed 0, not a missing value.
    const double seconds = samples.timestamps.empty() ? 0.0 : samples.timestamps.back();
    return valueFigure(QStringLiteral("duration"), QStringLiteral("Duration"), seconds, 0,
                       Unit::second, FigureTrend::neutral);
}

void setFitNote(RunFigure& figure, const LinearFit& fit)
{
    // Exactly 0.9 still counts as strong. An R² of 0.95 over 120 samples gets fit_quality and the
    // plain note; 0.42 gets fit_weak and the added warning.
    const bool strong = fit.rSquared >= 0.9;
    figure.note = QStringLiteral("R² ") + formatFixed(fit.rSquared, 3) + QStringLiteral(" over ") +
                  QString::number(fit.count) + QStringLiteral(" samples");
    if (!strong)
        *figure.note += QStringLiteral(" — scattered, treat as a hint");
    figure.noteKey = strong ? QStringLiteral("fit_quality") : QStringLiteral("fit_weak");
    // The count is converted because the arguments share one list of doubles; R² goes in
    // unrounded, unlike in the text.
    figure.noteArgs = {fit.rSquared, double(fit.count)};
}

} // namespace corvane

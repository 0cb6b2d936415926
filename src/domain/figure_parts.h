#pragma once

#include "linear_fit.h"
#include "optional_column.h"
#include "run_figure.h"
#include "run_samples.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// The pieces several figure recipes share.

// Shown for a figure that cannot be computed.
inline const QString notComputed = QStringLiteral("—");

// A sample's reading, absent past the column's end. A reading that is not finite counts as
// absent: a report file stores it as null, so a run read back from its file must not get
// figures other than the ones it had in memory.
std::optional<double> readingAt(const OptionalColumn<double>& column, size_t index);
std::optional<double> readingAt(const OptionalColumn<qint64>& column, size_t index);
std::optional<double> readingAt(const std::vector<double>& column, size_t index);

// The column's present readings in sample order.
template <typename Column> std::vector<double> presentReadings(const Column& column)
{
    std::vector<double> readings;
    readings.reserve(column.size());
    for (size_t i = 0; i < column.size(); ++i) {
        if (const std::optional<double> reading = readingAt(column, i))
            readings.push_back(*reading);
    }
    return readings;
}

// Two columns read side by side over the samples' indices, keeping only the indices where
// both have a reading.
struct PairedReadings {
    std::vector<double> xs;
    std::vector<double> ys;

    template <typename ColumnX, typename ColumnY>
    static PairedReadings of(const RunSamples& samples, const ColumnX& x, const ColumnY& y)
    {
        PairedReadings pairs;
        for (size_t i = 0; i < samples.count(); ++i) {
            const std::optional<double> xi = readingAt(x, i), yi = readingAt(y, i);
            if (xi && yi) {
                pairs.xs.push_back(*xi);
                pairs.ys.push_back(*yi);
            }
        }
        return pairs;
    }
};

// "12.3 g": fixed decimals, a blank and the unit.
QString withUnit(double value, int decimals, Unit unit);

// "3.10 – 4.20": a span of values from low to high, without a unit.
QString spanNumber(double low, double high, int decimals);

// The largest reading, or none for none.
std::optional<double> largest(const std::vector<double>& readings);

// A figure shown as a value with its unit, or "—" without a finite value.
RunFigure valueFigure(const QString& key, const QString& label, std::optional<double> value,
                      int decimals, Unit unit, FigureTrend trend);
// A figure that could not be computed, with the note saying what it needs.
RunFigure missingFigure(const QString& key, const QString& label, Unit unit, FigureTrend trend,
                        const QString& noteKey, const QString& note);
// A figure without a note whose value is the largest reading of a column.
RunFigure maxFigure(const QString& key, const QString& label, const std::vector<double>& readings,
                    int decimals, Unit unit);

void appendFigures(std::vector<RunFigure>& figures, std::vector<RunFigure> more);

RunFigure maxThrustFigure(const RunSamples& samples);
// The largest speed as a bare whole number.
RunFigure maxRpmFigure(const std::vector<double>& rpm);
// Max ESC temp, then max motor temp, each only when its column has a reading.
std::vector<RunFigure> temperatureFigures(const RunSamples& samples);
RunFigure durationFigure(const RunSamples& samples);
// Gives the figure the fit's quality as its note.
void setFitNote(RunFigure& figure, const LinearFit& fit);

} // namespace corvane

#pragma once

#include "run_figure.h"

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

namespace corvane {

// One run's value of a figure.
struct FigureReading {
    QDateTime time; // the run's start
    double value;
    QString display;
    QString number; // the display without its unit (RunFigure::number)

    bool operator==(const FigureReading&) const = default;
};

// One figure followed across runs of the same program, oldest first.
struct FigureTrace {
    QString key;
    QString label;                 // English, from the oldest run that produced the figure
    std::vector<double> labelArgs; // what that label was built from, for other languages
    Unit unit;
    FigureTrend trend;
    std::vector<FigureReading> readings; // never empty

    const FigureReading& first() const { return readings.front(); }
    const FigureReading& last() const { return readings.back(); }
    std::vector<double> values() const;
    // Last minus first; none with a single reading.
    std::optional<double> drift() const;
    // The highest or lowest reading as the figure's direction says, the older one on a tie;
    // none for a figure without a better direction.
    std::optional<FigureReading> best() const;

    bool operator==(const FigureTrace&) const = default;
};

} // namespace corvane

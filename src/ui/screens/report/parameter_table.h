#pragma once

#include "domain/metric_series.h"
#include "domain/series_stats.h"
#include "l10n/s.h"

#include <array>
#include <optional>

#include <QWidget>

class QLabel;

namespace corvane {

class AnalysisRun;
class StatusDot;

// Every recorded column of a run in the fixed order of the series: a dot in the series'
// colour (grey without readings), the label, the peak on the right (amber past the series'
// warning level), and a line of statistics under it. The statistics are worked out once per
// run; a language switch only renames.
class ParameterTable : public QWidget {
    Q_OBJECT

public:
    explicit ParameterTable(QWidget* parent = nullptr);

    void setRun(const S& s, const AnalysisRun& run);
    void setCatalogue(const S& s);
    // Shows thrust and temperatures in `units` from now on.
    void setUnits(const S& s, const DisplayUnits& units);

    QLabel* peakLabel(MetricSeries series) const { return m_rows[index(series)].peak; }
    QLabel* statsLabel(MetricSeries series) const { return m_rows[index(series)].line; }

private:
    struct Row {
        std::optional<SeriesStats> stats;
        StatusDot* dot = nullptr;
        QLabel* name = nullptr;
        QLabel* peak = nullptr;
        QLabel* line = nullptr;
    };

    static size_t index(MetricSeries series) { return size_t(series); }
    void updateTexts(const S& s);

    DisplayUnits m_units;

    std::array<Row, allMetricSeries.size()> m_rows;
};

} // namespace corvane

#pragma once

#include "domain/analyze_mode.h"
#include "domain/metric_series.h"

#include <map>
#include <vector>

#include <QObject>

namespace corvane {

// Which series each kind of run shows on its chart. A kind starts with the series it is
// usually judged by and keeps the operator's ticks for the rest of the session; the choice
// is not stored, so every session starts from the same picture. Lists come back in the
// order every list of series uses, whatever the order of the ticks.
class SeriesSelection : public QObject {
    Q_OBJECT

public:
    explicit SeriesSelection(QObject* parent = nullptr);

    std::vector<MetricSeries> of(AnalyzeMode mode);
    bool contains(AnalyzeMode mode, MetricSeries series);
    // Takes the series off the kind's chart when it is on, else puts it on.
    void toggle(AnalyzeMode mode, MetricSeries series);
    // Back to the series the kind starts with.
    void reset(AnalyzeMode mode);

signals:
    void changed(corvane::AnalyzeMode mode);

private:
    std::vector<MetricSeries>& entryOf(AnalyzeMode mode);

    std::map<AnalyzeMode, std::vector<MetricSeries>> m_selected;
};

} // namespace corvane

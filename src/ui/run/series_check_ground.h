#pragma once

#include "domain/metric_series.h"

#include <QRectF>

class QPainter;

namespace corvane {

// Room a series' check box takes from the left of its tile or choice.
inline constexpr int seriesCheckPadding = 10;
inline constexpr int seriesCheckSize = 18;

// The ground a ticked or unticked series sits on: a rounded frame washed in the series'
// colour when ticked, and its check box at the left.
void paintSeriesCheckGround(QPainter& painter, const QRectF& area, MetricSeries series,
                            bool checked, bool focused);

} // namespace corvane

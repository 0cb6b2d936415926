#pragma once

#include "chart_painter.h"

namespace corvane {

// How the window draws its charts: the theme's hairlines for the grid, muted labels.
ChartLook screenChartLook();

} // namespace corvane

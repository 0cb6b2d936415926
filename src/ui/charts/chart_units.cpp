#include "chart_units.h"

#include "l10n/quantity_texts.h"

namespace corvane {

namespace {

// The conversion of one axis, shown = scale × stored + offset: every conversion of display
// units is such a line.
struct AxisConversion {
    double scale = 1;
    double offset = 0;

    double of(double value) const { return scale * value + offset; }
};

AxisConversion conversionOf(const DisplayUnits& units, Unit stored)
{
    return {units.differenceOf(stored, 1.0), units.valueOf(stored, 0.0)};
}

// The quantity and its axis title in the shown unit; the title names the unit in its closing
// brackets, as every axis title does.
void convertAxis(const S& s, const DisplayUnits& units, ChartQuantity& quantity, QString& title)
{
    const QString shown = shownUnitText(s, units, quantity.stored);
    const QString oldEnd = QStringLiteral(" (") + quantity.unit + QLatin1Char(')');
    if (title.endsWith(oldEnd))
        title = title.left(title.size() - oldEnd.size()) + QStringLiteral(" (") + shown +
                QLatin1Char(')');
    quantity.unit = shown;
    quantity.decimals = units.decimalsOf(quantity.stored, quantity.decimals);
}

} // namespace

ReportChart chartInUnits(const S& s, const DisplayUnits& units, ReportChart chart)
{
    const bool xConverts = units.converts(chart.x.stored);
    const bool yConverts = units.converts(chart.y.stored);
    if (!xConverts && !yConverts)
        return chart;
    const AxisConversion x = conversionOf(units, chart.x.stored);
    const AxisConversion y = conversionOf(units, chart.y.stored);
    for (XySeries& series : chart.series) {
        for (QPointF& point : series.points)
            point = QPointF(x.of(point.x()), y.of(point.y()));
        series.decimals = units.decimalsOf(chart.y.stored, series.decimals);
    }
    for (StepMarker& marker : chart.markers) {
        marker.mean = QPointF(x.of(marker.mean.x()), y.of(marker.mean.y()));
        if (marker.spread)
            *marker.spread *= y.scale;
    }
    if (chart.fit) {
        // y = m·x + k becomes y' = (sy·m / sx)·x' + sy·(k − m·ox / sx) + oy.
        LinearFit& fit = *chart.fit;
        const double slope = fit.slope;
        fit.slope = y.scale * slope / x.scale;
        fit.intercept = y.scale * (fit.intercept - slope * x.offset / x.scale) + y.offset;
    }
    chart.minSpan *= y.scale;
    if (xConverts)
        convertAxis(s, units, chart.x, chart.xAxis);
    if (yConverts)
        convertAxis(s, units, chart.y, chart.yAxis);
    return chart;
}

std::vector<ReportChart> chartsInUnits(const S& s, const DisplayUnits& units,
                                       std::vector<ReportChart> charts)
{
    for (ReportChart& chart : charts)
        chart = chartInUnits(s, units, std::move(chart));
    return charts;
}

} // namespace corvane

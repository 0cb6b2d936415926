/*
 * Builds a chart of two or three series from a tune: two curves sampled from the same fit and,
 * when a hover actuator is known, a vertical line at it. The x axis is in percent, while the fit
 * takes the actuator as a fraction from 0 to 1.
 */
#include "flight_controller_chart.h"

#include "domain/metric_series.h"
#include "l10n/chart_texts.h"
#include "l10n/tune_texts.h"

namespace corvane {

namespace {

// One point a percent of the actuator: the curves' bends show, the chart stays light.
constexpr int tuneCurvePoints = 101;

const QColor linearisedColour{0x009253};
const QColor hoverColour{0xE0823D};

XyPoints tuneCurveOf(const ThrustCurveFit& fit, double (ThrustCurveFit::*thrustAt)(double) const)
{
    XyPoints points;
    points.reserve(tuneCurvePoints);
    for (int k = 0; k < tuneCurvePoints; ++k) {
        // Dividing by one less than the number of points makes both ends exact: k = 0 gives 0, k =
        // 25 gives 0.25, plotted at x = 25, and k = 100 gives 1.
        const double actuator = k / double(tuneCurvePoints - 1);
        points.emplace_back(100 * actuator, (fit.*thrustAt)(actuator));
    }
    return points;
}

} // namespace

std::optional<ReportChart> flightControllerChart(const S& s, const FlightControllerTune& tune)
{
    if (!tune.fit)
        return std::nullopt;
    ReportChart chart;
    chart.title = tuneText(s, TuneText::chartTitle);
    chart.xAxis = tuneText(s, TuneText::actuatorAxis);
    chart.yAxis = seriesAxisTitle(s, MetricSeries::thrust);
    chart.x = ChartQuantity{QStringLiteral("%"), 1, true};
    chart.y = ChartQuantity{seriesUnit(s, MetricSeries::thrust), 0, true};
    chart.series.push_back(XySeries{tuneText(s, TuneText::measured),
                                    QColor(QRgb(attributesOf(MetricSeries::thrust).color)),
                                    tuneCurveOf(*tune.fit, &ThrustCurveFit::measuredThrust), 0});
    chart.series.push_back(XySeries{tuneText(s, TuneText::linearised), linearisedColour,
                                    tuneCurveOf(*tune.fit, &ThrustCurveFit::linearisedThrust), 0});
    if (tune.hoverActuator) {
        // An actuator of 0.4 puts both ends of the line at x = 40. The thrust is read without a
        // test of its own, so it must be set whenever `hoverActuator` is.
        const double at = 100 * *tune.hoverActuator;
        chart.series.push_back(XySeries{tuneText(s, TuneText::hoverPoint),
                                        hoverColour,
                                        {{at, 0}, {at, *tune.settings.hoverThrust()}},
                                        0});
    }
    return chart;
}

} // namespace corvane

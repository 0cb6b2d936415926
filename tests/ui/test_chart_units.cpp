#include "l10n/chart_texts.h"
#include "support/run_builder.h"
#include "ui/charts/chart_units.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

namespace {

const DisplayUnits newtonsFahrenheit{ThrustUnit::newton, TemperatureUnit::fahrenheit};

// Thrust against temperature, so that both axes convert, one of them with an offset.
ReportChart thrustOverTemperature()
{
    const S& s = S::english();
    ReportChart chart;
    chart.xAxis = seriesAxisTitle(s, MetricSeries::escTemp);
    chart.yAxis = seriesAxisTitle(s, MetricSeries::thrust);
    chart.x = {seriesUnit(s, MetricSeries::escTemp), 1, false, Unit::celsius};
    chart.y = {seriesUnit(s, MetricSeries::thrust), 1, true, Unit::gram};
    chart.series = {XySeries{QStringLiteral("Thrust"), Qt::red, {{20, 0}, {40, 1000}}, 1}};
    chart.fit = LinearFit{.slope = 50, .intercept = -1000, .rSquared = 1, .count = 2};
    chart.markers = {StepMarker{{30, 500}, 10.0}};
    chart.minSpan = 24;
    return chart;
}

} // namespace

class TestChartUnits : public QObject {
    Q_OBJECT

private slots:
    void theDefaultsLeaveTheChart();
    void bothAxesConvert();
    void theFittedLineStillRunsThroughItsPoints();
    void anAxisOfAnotherQuantityStays();
    void everyReportChartConvertsItsThrust();
};

void TestChartUnits::theDefaultsLeaveTheChart()
{
    const ReportChart chart = thrustOverTemperature();
    const ReportChart shown = chartInUnits(S::english(), DisplayUnits{}, chart);
    QCOMPARE(shown.series.front().points, chart.series.front().points);
    QCOMPARE(shown.xAxis, chart.xAxis);
    QCOMPARE(shown.markers, chart.markers);
}

void TestChartUnits::bothAxesConvert()
{
    const ReportChart shown =
        chartInUnits(S::english(), newtonsFahrenheit, thrustOverTemperature());
    const XyPoints& points = shown.series.front().points;
    QCOMPARE(points.at(0).x(), 68.0);
    QCOMPARE(points.at(1).x(), 104.0);
    QVERIFY(qFuzzyCompare(points.at(1).y(), 9.80665));
    QCOMPARE(shown.xAxis, QStringLiteral("ESC temp (°F)"));
    QCOMPARE(shown.yAxis, QStringLiteral("Thrust (N)"));
    QCOMPARE(shown.y.unit, QStringLiteral("N"));
    QCOMPARE(shown.x.unit, QStringLiteral("°F"));
    // The tooltip keeps the grams' resolution.
    QCOMPARE(shown.series.front().decimals, 3);
    // The marker's spread and the axis' smallest span are widths: no offset.
    QCOMPARE(shown.markers.front().mean.x(), 86.0);
    QVERIFY(qFuzzyCompare(*shown.markers.front().spread, 10 / gramsPer(ThrustUnit::newton)));
    QVERIFY(qFuzzyCompare(shown.minSpan, 24 / gramsPer(ThrustUnit::newton)));
}

void TestChartUnits::theFittedLineStillRunsThroughItsPoints()
{
    const ReportChart shown =
        chartInUnits(S::english(), newtonsFahrenheit, thrustOverTemperature());
    const LinearFit& fit = *shown.fit;
    for (const QPointF& point : shown.series.front().points)
        QVERIFY(std::abs(fit.slope * point.x() + fit.intercept - point.y()) < 1e-9);
    QCOMPARE(fit.rSquared, 1.0);
}

void TestChartUnits::anAxisOfAnotherQuantityStays()
{
    ReportChart chart = thrustOverTemperature();
    chart.x = {seriesUnit(S::english(), MetricSeries::throttle), 0, true, Unit::percent};
    chart.xAxis = seriesAxisTitle(S::english(), MetricSeries::throttle);
    const ReportChart shown =
        chartInUnits(S::english(), DisplayUnits{.thrust = ThrustUnit::kilogramForce}, chart);
    QCOMPARE(shown.series.front().points.at(1), QPointF(40, 1));
    QCOMPARE(shown.xAxis, chart.xAxis);
}

void TestChartUnits::everyReportChartConvertsItsThrust()
{
    const S& s = S::russian();
    const AnalysisRun run = richRun(AnalyzeMode::sweep);
    const RunAnalysis analysis = RunAnalysis::of(run);
    const std::vector<ReportChart> charts = reportChartsFor(s, run, analysis);
    const std::vector<ReportChart> shown =
        chartsInUnits(s, DisplayUnits{.thrust = ThrustUnit::kilogramForce}, charts);
    QCOMPARE(shown.size(), charts.size());
    bool anyThrust = false;
    for (size_t i = 0; i < charts.size(); ++i) {
        const bool thrust = charts[i].y.stored == Unit::gram;
        anyThrust |= thrust;
        if (!thrust)
            continue;
        QVERIFY2(shown[i].yAxis.endsWith(QStringLiteral("(кгс)")), qPrintable(shown[i].yAxis));
        const XyPoints& from = charts[i].series.front().points;
        const XyPoints& to = shown[i].series.front().points;
        QCOMPARE(to.size(), from.size());
        for (size_t j = 0; j < from.size(); ++j)
            QVERIFY(qFuzzyCompare(1 + to[j].y(), 1 + from[j].y() / 1000));
    }
    QVERIFY(anyThrust);
}

QTEST_MAIN(TestChartUnits)
#include "test_chart_units.moc"

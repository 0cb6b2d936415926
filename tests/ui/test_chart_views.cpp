#include "../support/run_builder.h"
#include "domain/analysis_run.h"
#include "domain/run_analysis.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/s.h"
#include "ui/charts/chart_axis.h"
#include "ui/charts/legend_dot.h"
#include "ui/charts/legend_row.h"
#include "ui/charts/plotted_series.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/run_chart.h"
#include "ui/charts/run_chart_card.h"
#include "ui/charts/xy_card.h"
#include "ui/charts/xy_chart.h"
#include "ui/theme/theme_colors.h"
#include "window_rig.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::testing;
using namespace corvane::testruns;

namespace {

// With the default arguments no smallest y span is asked for and the points stay in the order
// given. The last number in each braced XySeries is its count of decimals in tooltips: 1 turns
// 250.25 into "250.3", 3 keeps "6.125".
ReportChart chartOf(std::vector<XySeries> series, double minSpan = 0, bool sortByX = false)
{
    ReportChart chart;
    chart.title = QStringLiteral("A chart");
    chart.xAxis = QStringLiteral("X");
    chart.yAxis = QStringLiteral("Y");
    chart.series = std::move(series);
    chart.minSpan = minSpan;
    chart.sortByX = sortByX;
    return chart;
}

// A run whose every sample carries `thrust(i)` and `escTemp(i)`, `step` seconds apart.
template <typename Thrust, typename Temp>
AnalysisRun timedRun(size_t count, double step, Thrust thrust, Temp temp)
{
    // Only thrust and ESC temperature are filled in, so a card asked to plot power from such a run
    // reports it as not reported.
    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    // The first sample lies at 0 s and the last at (count - 1) * step, so 20 samples half a second
    // apart end at 9.5 s, not 10. A count of 0 gives a run without samples.
    for (size_t i = 0; i < count; ++i)
        run.addSample(TelemetryData{.thrust = thrust(i), .escTemp = temp(i)}, double(i) * step,
                      50.0);
    return run;
}

// A line of `count` readings across 0..100: flat noise around 100, a step edge up to 400 at
// two fifths and back at three fifths, and single-sample spikes every 997 readings, which a
// thinned line would step over.
XyPoints spikesAndSteps(int count)
{
    XyPoints points;
    for (int i = 0; i < count; ++i) {
        double y = 100 + (i * 7919 % 13) - 6.0;
        if (i > count * 2 / 5 && i < count * 3 / 5)
            y += 300;
        if (i % 997 == 500)
            y = i % 2 ? 900.0 : 0.0;
        points.emplace_back(100.0 * i / (count - 1), y);
    }
    return points;
}

QStringList labelsOf(const ChartAxis& axis)
{
    return QStringList(axis.labels.begin(), axis.labels.end());
}

// Keeps the order of the dots, so comparing the result with a list checks the legend's order as
// well as its texts.
QStringList legendLabels(const std::vector<LegendDot*>& dots)
{
    QStringList labels;
    for (const LegendDot* dot : dots)
        labels << dot->label();
    return labels;
}

// How many pixels of the image are `colour`.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QColor::rgb() reports alpha as opaque, so the match is on red, green and blue alone.
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
        }
    }
    return count;
}

} // namespace

class TestChartViews : public QObject {
    Q_OBJECT

private slots:
    void xyAxesFallOnRoundTicks_data();
    void xyAxesFallOnRoundTicks();
    void emptySeriesLeaveOnlyTheText();
    void flatValuesGetTheirSmallestSpan_data();
    void flatValuesGetTheirSmallestSpan();
    void xyChartDrawsEveryPoint_data();
    void xyChartDrawsEveryPoint();
    void xyTooltipReadsTheNearestRecordedSample();
    void sortedCopyKeepsTheCallersOrder();
    void kvChartWithFitShowsBothLegendEntries();
    void legendOnlyForSeveralSeriesOrAFit();
    void cardIsTallerInTheExpandedLayout();
    void legendWrapsInsteadOfWidening();
    void xyTooltipListsEachLineButNotTheFit();
    void thinningByGroupMeans_data();
    void thinningByGroupMeans();
    void timeGrid_data();
    void timeGrid();
    void constantSeriesBesideAnotherIsFlatAtFifty();
    void oneSeriesKeepsItsOwnAxisAndFill();
    void liveAxisWidensOverSeveralRedraws();
    void finishedRunShowsTargetRangeAtOnce();
    void newPlotGlidesIn_data();
    void newPlotGlidesIn();
    void runTooltipShowsRecordedValues();
    void bodyNotices_data();
    void bodyNotices();
    void subtitles();
    void legendValueAmberAboveWarning();
    void smoothingChipAsksTheOwner();
    void smoothingDrawsTheFilteredSignal();
    void languageSwitchRetranslates();
};

void TestChartViews::xyAxesFallOnRoundTicks_data()
{
    QTest::addColumn<XyPoints>("points");
    QTest::addColumn<double>("minSpan");
    QTest::addColumn<bool>("neverNegative");
    QTest::addColumn<QStringList>("xLabels");
    QTest::addColumn<QStringList>("yLabels");
    // The quarter grid of the padded ranges read "-9.08, 40.9, 90.9" and "-83.7, 371, 825".
    QTest::newRow("thrust over a 90.9 s run")
        << XyPoints{{0, 0}, {45, 741.6}, {90.9, 512}} << 24.0 << true
        << QStringList{"0", "20", "40", "60", "80", "100"}
        << QStringList{"0", "200", "400", "600", "800"};
    QTest::newRow("voltage sag, far from zero")
        << XyPoints{{0.5, 25.2}, {30.5, 22.1}} << 0.6 << true
        << QStringList{"0", "10", "20", "30", "40"} << QStringList{"22", "23", "24", "25", "26"};
    QTest::newRow("a temperature below zero")
        << XyPoints{{0, -12.5}, {60, -3.2}} << 2.4 << false
        << QStringList{"0", "10", "20", "30", "40", "50", "60"}
        << QStringList{"-14", "-12", "-10", "-8", "-6", "-4", "-2"};
    QTest::newRow("efficiency, a narrow range")
        << XyPoints{{40, 2.31}, {60, 2.33}} << 0.2 << true
        << QStringList{"40", "45", "50", "55", "60"}
        << QStringList{"2.20", "2.25", "2.30", "2.35", "2.40", "2.45"};
}

void TestChartViews::xyAxesFallOnRoundTicks()
{
    QFETCH(XyPoints, points);
    QFETCH(double, minSpan);
    QFETCH(bool, neverNegative);
    QFETCH(QStringList, xLabels);
    QFETCH(QStringList, yLabels);
    ReportChart data = chartOf({{QStringLiteral("a"), QColor(0xFF0000), points, 1}}, minSpan);
    data.x.neverNegative = neverNegative;
    data.y.neverNegative = neverNegative;
    XyChart chart;
    chart.setChart(data);
    QCOMPARE(labelsOf(chart.xAxis()), xLabels);
    QCOMPARE(labelsOf(chart.yAxis()), yLabels);
    QCOMPARE(chart.xAxis().title, QStringLiteral("X"));
    QCOMPARE(chart.yAxis().title, QStringLiteral("Y"));
    // The axes span their first tick to their last.
    QCOMPARE(chart.yAxis().first, chart.yAxis().ticks.front());
    QCOMPARE(chart.yAxis().last, chart.yAxis().ticks.back());
}

void TestChartViews::emptySeriesLeaveOnlyTheText()
{
    WindowRig rig;
    // Both samples set thrust and nothing else, which leaves the other readings of the sweep
    // without data.
    const AnalysisRun run = runOf(AnalyzeMode::sweep, {{TelemetryData{.thrust = 100.0}, 50.0},
                                                       {TelemetryData{.thrust = 200.0}, 60.0}});
    // The sweep's power chart: the bench never reported power.
    const ReportChart chart = reportChartsFor(S::english(), run, RunAnalysis::of(run)).at(1);
    // The series itself exists and merely has no points. Emptiness therefore has to be judged by
    // points, not by the number of series.
    QVERIFY(chart.series.at(0).points.empty());
    XyCard card(rig.context, chart);
    card.resize(800, 300);
    QVERIFY(card.chart()->isEmpty());
    QCOMPARE(card.chart()->emptyText(),
             QStringLiteral("The bench did not report these readings in this run."));

    // Nothing of a chart is drawn: no grid, no labels, only the muted text.
    XyChart chartWidget;
    // Two series would normally bring a legend and axes, so this also covers several series that
    // are empty together.
    chartWidget.setChart(chartOf({{QStringLiteral("a"), QColor(0xFF0000), {}, 1},
                                  {QStringLiteral("b"), QColor(0x00FF00), {}, 1}}));
    // With the text cleared, whatever still got painted would have to come from the grid, the
    // labels or the lines.
    chartWidget.setEmptyText(QString());
    chartWidget.resize(400, 200);
    QImage image(chartWidget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined memory, so it needs a known fill before its pixels can be
    // counted. Rendering with DrawChildren alone leaves out the window background, which would
    // otherwise cover the fill.
    image.fill(Qt::transparent);
    chartWidget.render(&image, {}, {}, QWidget::DrawChildren);
    // The expected count is the whole image, 80,000 pixels; a single grid line in another colour
    // would lower it.
    QCOMPARE(pixelsOf(image, Qt::transparent), 400 * 200);
}

void TestChartViews::flatValuesGetTheirSmallestSpan_data()
{
    QTest::addColumn<double>("minSpan");
    QTest::addColumn<double>("span");
    QTest::newRow("no smallest span: one either side") << 0.0 << 2.0;
    QTest::newRow("temperatures") << 2.4 << 2.4;
    QTest::newRow("thrust") << 24.0 << 24.0;
}

void TestChartViews::flatValuesGetTheirSmallestSpan()
{
    QFETCH(double, minSpan);
    QFETCH(double, span);
    XyChart chart;
    chart.setChart(
        chartOf({{QStringLiteral("a"), QColor(0xFF0000), {{1, 7}, {2, 7}, {3, 7}}, 1}}, minSpan));
    const ChartAxis& values = chart.yAxis();
    // At least the smallest span around the value, out to the round ticks beyond it.
    QVERIFY(values.first <= 7 - span / 2 && values.last >= 7 + span / 2);
    QVERIFY2(values.ticks.size() >= 5 && values.ticks.size() <= 7,
             qPrintable(labelsOf(values).join(QLatin1Char(' '))));
    // The line is drawn inside the plot, level.
    chart.resize(400, 200);
    const QPointF from = chart.pixelOf({1, 7});
    QCOMPARE(chart.pixelOf({3, 7}).y(), from.y());
    QVERIFY(from.y() < chart.pixelOf({1, values.first}).y());
    QVERIFY(from.y() > chart.pixelOf({1, values.last}).y());
}

void TestChartViews::xyChartDrawsEveryPoint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sortByX");
    for (const int width : {300, 643, 1280}) {
        QTest::addRow("%d px, in sample order", width) << width << false;
        QTest::addRow("%d px, sorted by x", width) << width << true;
    }
}

void TestChartViews::xyChartDrawsEveryPoint()
{
    QFETCH(int, width);
    QFETCH(bool, sortByX);
    const XyPoints points = spikesAndSteps(20'000);
    const QColor colour(0xB545AE);
    XyChart chart;
    chart.resize(width, 240);
    chart.setChart(chartOf({{QStringLiteral("Thrust"), colour, points, 1}}, 24, sortByX));
    QCOMPARE(chart.lines().at(0).points.size(), points.size());
    const auto render = [&chart] {
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(ThemeColors::surface());
        chart.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage drawn = render();

    // The same chart with its line invisible, then every point joined on top of it with the
    // chart's pen: the picture of all points.
    chart.setChart(chartOf({{QStringLiteral("Thrust"), Qt::transparent, points, 1}}, 24, sortByX));
    const QImage bare = render();
    QImage whole = bare;
    {
        std::vector<QPointF> pixels;
        for (const QPointF& point : chart.lines().at(0).points)
            pixels.push_back(chart.pixelOf(point));
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour, 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(pixels.data(), int(pixels.size()));
    }
    QCOMPARE(drawn, whole);

    // Every spike reaches its height, and the step edges are drawn whole: the line shows there.
    const auto lineAt = [&](int x, int y) { return drawn.pixel(x, y) != bare.pixel(x, y); };
    for (int i = 500; i < int(points.size()); i += 997) {
        const QPointF tip = chart.pixelOf(points[size_t(i)]);
        bool reached = false;
        for (int dx = -1; dx <= 1 && !reached; ++dx)
            for (int dy = -1; dy <= 1 && !reached; ++dy)
                reached = lineAt(int(tip.x()) + dx, int(tip.y()) + dy);
        QVERIFY2(reached, qPrintable(QStringLiteral("spike %1").arg(i)));
    }
    if (!sortByX) {
        const QPointF edge = chart.pixelOf(points[points.size() * 2 / 5 + 1]);
        for (double y = edge.y() + 4; y < chart.pixelOf({0, 110}).y() - 4; y += 4)
            QVERIFY(lineAt(int(edge.x()), int(y)) || lineAt(int(edge.x()) + 1, int(y)));
    }
}

void TestChartViews::xyTooltipReadsTheNearestRecordedSample()
{
    // A thousand readings a pixel wide apart from one spike, and a sweep's many readings at one
    // throttle: the tooltip answers with a recorded one, never a point made for drawing.
    XyPoints points;
    for (int i = 0; i <= 1000; ++i)
        points.emplace_back(i * 0.01, i == 617 ? 912.34 : 100.0 + i * 0.001);
    points.emplace_back(10.0, 50.0);
    points.emplace_back(10.0, 300.0);
    ReportChart data = chartOf({{QStringLiteral("Thrust"), QColor(0xFF0000), points, 2}}, 24);
    data.x = {QStringLiteral("s"), 2, true};
    data.y = {QStringLiteral("g"), 1, true};
    XyChart chart;
    chart.setChart(data);
    chart.resize(300, 240);
    QCOMPARE(chart.tooltipAt(chart.pixelOf({6.17, 912.34})),
             QStringLiteral("Thrust  912.34 g · 6.17 s"));
    // Among the flat readings, four to a pixel: the one under the pointer, as recorded.
    QCOMPARE(chart.tooltipAt(chart.pixelOf({3.0, 100.3})),
             QStringLiteral("Thrust  100.30 g · 3.00 s"));
    // At one x the reading nearest the pointer answers, the top or the bottom one.
    QCOMPARE(chart.tooltipAt(chart.pixelOf({10.0, 290})),
             QStringLiteral("Thrust  300.00 g · 10.00 s"));
    QCOMPARE(chart.tooltipAt(chart.pixelOf({10.0, 60})),
             QStringLiteral("Thrust  50.00 g · 10.00 s"));
}

void TestChartViews::sortedCopyKeepsTheCallersOrder()
{
    XyChart chart;
    const XyPoints given{{3, 30}, {1, 10}, {2, 20}};
    // The points arrive as x = 3, 1, 2 with y = 10 * x, so a sort that moved x without its y would
    // show up.
    ReportChart data = chartOf({{QStringLiteral("a"), QColor(0xFF0000), given, 1}}, 0, true);
    chart.setChart(data);
    QCOMPARE(chart.lines().at(0).points, (XyPoints{{1, 10}, {2, 20}, {3, 30}}));
    // Sorting must happen on the widget's own points. If it reached the caller's chart, the second
    // half of the test would start from data already in order.
    QCOMPARE(data.series.at(0).points, given);
    // Passing the same data again without the flag must bring back 3, 1, 2, which shows that
    // setChart starts from what it is given and not from the points it sorted last time.
    data.sortByX = false;
    chart.setChart(data);
    QCOMPARE(chart.lines().at(0).points, given);
}

void TestChartViews::kvChartWithFitShowsBothLegendEntries()
{
    WindowRig rig;
    const AnalysisRun run = richRun(AnalyzeMode::kv);
    const RunAnalysis analysis = RunAnalysis::of(run);
    const ReportChart chart = reportChartsFor(S::english(), run, analysis).at(0);
    QVERIFY(chart.fit);
    QCOMPARE(chart.series.size(), size_t(1));
    XyCard card(rig.context, chart);
    QCOMPARE(legendLabels(card.legend()), (QStringList{"Measured", "Fitted line"}));
    QVERIFY(!card.legend().at(0)->dashed());
    QVERIFY(card.legend().at(1)->dashed());

    // The fitted line spans the measured x range, as in the PDF, and the value axis holds it.
    XyChart* xy = card.chart();
    QVERIFY(xy->fitLine());
    const LinearFit& fit = *chart.fit;
    const XyPoints& measured = xy->lines().at(0).points;
    QCOMPARE((*xy->fitLine())[0].x(), measured.front().x());
    QCOMPARE((*xy->fitLine())[1].x(), measured.back().x());
    QCOMPARE((*xy->fitLine())[1].y(), fit.slope * measured.back().x() + fit.intercept);
    for (const QPointF& end : *xy->fitLine())
        QVERIFY(end.y() >= xy->yAxis().first && end.y() <= xy->yAxis().last);

    rig.language.set(S::russian());
    QCOMPARE(card.legend().at(1)->label(), QStringLiteral("Подобранная прямая"));
}

void TestChartViews::legendOnlyForSeveralSeriesOrAFit()
{
    WindowRig rig;
    ReportChart chart = chartOf({{QStringLiteral("a"), QColor(0xFF0000), {{1, 1}, {2, 2}}, 1}});
    XyCard card(rig.context, chart);
    // A single line without a fit needs no key, so the card keeps the legend empty instead of
    // showing one entry.
    QVERIFY(card.legend().empty());
    chart.series.push_back({QStringLiteral("b"), QColor(0x00FF00), {{1, 2}, {2, 3}}, 1});
    card.setChart(chart);
    QCOMPARE(legendLabels(card.legend()), (QStringList{"a", "b"}));
    // Going back to one series checks that old entries are dropped, not just hidden behind a count
    // that only grows.
    chart.series.pop_back();
    card.setChart(chart);
    QVERIFY(card.legend().empty());
}

void TestChartViews::cardIsTallerInTheExpandedLayout()
{
    WindowRig rig;
    XyCard card(rig.context,
                chartOf({{QStringLiteral("a"), QColor(0xFF0000), {{1, 1}, {2, 2}}, 1}}));
    // The widths 1280 and 800 lie on either side of the layout switch. The height stays 400 for
    // both, so the chart's height can change only because of the width.
    card.resize(1280, 400);
    card.show();
    // Layout changes are posted, not applied on the spot. Without this flush the chart's height
    // would be read before the new layout had taken hold.
    QApplication::sendPostedEvents();
    QCOMPARE(card.chart()->height(), XyCard::expandedChartHeight);
    card.resize(800, 400);
    QApplication::sendPostedEvents();
    QCOMPARE(card.chart()->height(), XyCard::chartHeight);
}

void TestChartViews::legendWrapsInsteadOfWidening()
{
    LegendRow row;
    std::vector<LegendDot*> dots;
    // Eight labels of about the same length are too wide for 300 pixels but fit easily into the
    // 10,000 used for the one-line case.
    for (int i = 0; i < 8; ++i)
        dots.push_back(new LegendDot(QColor(0xFF0000), QStringLiteral("Motor temp %1").arg(i)));
    row.setEntries(dots);
    const int oneLine = dots.front()->sizeHint().height();
    QCOMPARE(row.heightForWidth(10'000), oneLine);
    // The row is given the height it asked for at this width, so the positions checked below are
    // those of a wrapped layout with enough room.
    row.resize(300, row.heightForWidth(300));
    row.show();
    // More than twice the height of one entry means at least three lines.
    QVERIFY(row.height() > 2 * oneLine);
    // A larger minimum width would force the surrounding layout wider, however well the entries
    // wrap.
    QVERIFY(row.minimumSizeHint().width() <= 300);
    // QRect::right() is left + width - 1, so a value below 300 means that the entry ends inside
    // the row.
    for (const LegendDot* dot : dots)
        QVERIFY2(dot->geometry().right() < 300, qPrintable(dot->label()));
    // The entries follow each other line by line, none on top of another.
    for (size_t i = 1; i < dots.size(); ++i)
        QVERIFY(!dots[i]->geometry().intersects(dots[i - 1]->geometry()));
}

void TestChartViews::xyTooltipListsEachLineButNotTheFit()
{
    XyChart chart;
    ReportChart data =
        chartOf({{QStringLiteral("Thrust"), QColor(0xFF0000), {{0, 100}, {10, 250.25}}, 1},
                 {QStringLiteral("Other"), QColor(0x00FF00), {{0, 5}, {10, 6.125}}, 3}});
    data.fit = LinearFit{1, 0, 1, 2};
    data.x = {QStringLiteral("%"), 1, true};
    data.y = {QStringLiteral("g"), 1, true};
    chart.setChart(data);
    chart.resize(600, 240);
    const QPointF atEnd = chart.pixelOf({10, 250.25});
    QCOMPARE(chart.tooltipAt(atEnd),
             QStringLiteral("Thrust  250.3 g · 10.0 %\nOther  6.125 g · 10.0 %"));
    // Halfway between the points neither line is touched; the fitted line never answers.
    const QPointF halfway = chart.pixelOf({5, 50});
    QCOMPARE(chart.tooltipAt(halfway), QString());
}

void TestChartViews::thinningByGroupMeans_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("points");
    // The limit is inclusive: 600 samples are plotted one to one, and thinning starts with the
    // next one.
    QTest::newRow("600 kept as they are") << 600 << 600;
    QTest::newRow("601 in pairs") << 601 << 301;
    // Groups of three give 400 full groups and one group holding the last sample, 401 points in
    // all.
    QTest::newRow("1201 in threes, last alone") << 1201 << 401;
}

void TestChartViews::thinningByGroupMeans()
{
    QFETCH(int, samples);
    QFETCH(int, points);
    WindowRig rig;
    // Thrust repeats 0 to 6, so neighbouring samples differ and a group's mean can't be mistaken
    // for its first reading.
    const AnalysisRun run = timedRun(
        size_t(samples), 0.05, [](size_t i) { return double(i % 7); },
        [](size_t i) { return 30.0 + double(i) / 100; });
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust, MetricSeries::escTemp});
    card.setRun(&run, false);
    QCOMPARE(card.plotted().size(), size_t(2));
    // Both series must be thinned to the same count, whatever their values look like.
    for (const PlottedSeries& plotted : card.plotted())
        QCOMPARE(plotted.points().size(), size_t(points));
    const PlottedSeries& thrust = card.plotted().at(0);
    QCOMPARE(thrust.series(), MetricSeries::thrust);
    // Adding 599 before the division rounds up: 601 gives 1200 / 600 = 2 and 1201 gives 1800 / 600
    // = 3. Plain division would give 1 and 2 and leave more than 600 points.
    const size_t group = size_t(samples) <= PlottedSeries::maxPoints ? 1 : (samples + 599) / 600;
    // The first point is the mean of the first group, the last point the last sample's
    // group; the latest value is the last reading before thinning.
    double meanTime = 0, meanValue = 0;
    // Time is averaged as well as value. For 601 samples the first point is at (0 + 0.05) / 2 =
    // 0.025 s with the value (0 + 1) / 2 = 0.5.
    for (size_t i = 0; i < group; ++i) {
        meanTime += double(i) * 0.05;
        meanValue += double(i % 7);
    }
    QCOMPARE(thrust.points().front(), QPointF(meanTime / group, meanValue / group));
    // In these rows the last group holds a single sample, so its mean time is that sample's own:
    // 600 * 0.05 = 30 s for 601 samples. A row with a fuller last group would need another
    // expectation.
    QCOMPARE(thrust.points().back().x(), double(samples - 1) * 0.05);
    // For 1201 samples this is 1200 % 7 = 3.
    QCOMPARE(thrust.latest(), double((samples - 1) % 7));
}

void TestChartViews::timeGrid_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QStringList>("labels");
    // The next line would fall at 60 s, past the end, so the labels stop at 45 s.
    QTest::newRow("50 s") << 50.0 << 15.0 << QStringList{"0s", "15s", "30s", "45s"};
    // 3000 is an exact multiple of 600, and the line at the very end is still labelled.
    QTest::newRow("3000 s") << 3000.0 << 600.0
                            << QStringList{"0s", "600s", "1200s", "1800s", "2400s", "3000s"};
    QTest::newRow("4 s") << 4.0 << 1.0 << QStringList{"0s", "1s", "2s", "3s", "4s"};
    // The interval does not grow beyond the 600 s used for 3000 s; two hours simply get more
    // lines. The empty list marks a row that checks the interval alone.
    QTest::newRow("two hours") << 7200.0 << 600.0 << QStringList{};
}

void TestChartViews::timeGrid()
{
    QFETCH(double, duration);
    QFETCH(double, interval);
    QFETCH(QStringList, labels);
    QCOMPARE(RunChart::timeGridInterval(duration), interval);
    // Rows without labels end here, before a run or a card is built.
    if (labels.isEmpty())
        return;
    WindowRig rig;
    // Two samples: at 0 and at the end.
    const AnalysisRun run = timedRun(
        2, duration, [](size_t i) { return double(i); }, [](size_t) { return 30.0; });
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    card.setRun(&run, false);
    const ChartAxis& axis = card.chart()->painter().xAxis();
    // The time axis runs from the first sample to the last without padding, unlike the value axes.
    QCOMPARE(axis.first, 0.0);
    QCOMPARE(axis.last, duration);
    QCOMPARE(QStringList(axis.labels.begin(), axis.labels.end()), labels);
}

void TestChartViews::constantSeriesBesideAnotherIsFlatAtFifty()
{
    WindowRig rig;
    // Thrust climbs from 0 to 490 while the temperature stays at 42, so one line has a wide range
    // and the other none.
    const AnalysisRun run = timedRun(
        50, 0.1, [](size_t i) { return double(i) * 10; }, [](size_t) { return 42.0; });
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::escTemp, MetricSeries::thrust});
    card.setRun(&run, false);
    RunChart* chart = card.chart();
    QCOMPARE(chart->series().size(), size_t(2));
    // Fixed order: thrust before the ESC temperature, whatever order they were ticked in.
    QCOMPARE(chart->series().at(0).series(), MetricSeries::thrust);
    // The drawn points are shares of each line's own range in percent. A constant value sits in
    // the middle of the range built around it, which makes it 50.
    for (const QPointF& point : chart->drawn().at(1))
        QCOMPARE(point.y(), 50.0);
    // The other one runs across its own range, inside 0..100.
    const std::vector<QPointF>& thrust = chart->drawn().at(0);
    // The bounds are strict because the range reaches a little beyond the data: the lowest reading
    // is drawn just above 0 and the highest just below 100.
    QVERIFY(thrust.front().y() > 0 && thrust.front().y() < 10);
    QVERIFY(thrust.back().y() > 90 && thrust.back().y() < 100);
    const ChartAxis& values = chart->painter().yAxis();
    // Grams and degrees can't share one scale, so the title speaks of shares and the labels are
    // percentages.
    QCOMPARE(values.title, QStringLiteral("Each line across its own range"));
    QCOMPARE(QStringList(values.labels.begin(), values.labels.end()),
             (QStringList{"0%", "25%", "50%", "75%", "100%"}));
}

void TestChartViews::oneSeriesKeepsItsOwnAxisAndFill()
{
    WindowRig rig;
    const AnalysisRun run = timedRun(
        50, 0.1, [](size_t i) { return 100.0 + double(i); }, [](size_t) { return 42.0; });
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    card.setRun(&run, false);
    RunChart* chart = card.chart();
    const ChartAxis& values = chart->painter().yAxis();
    QCOMPARE(values.title, QStringLiteral("Thrust (g)"));
    // With one series the axis takes the plotted range in real units, not 0 to 100.
    QCOMPARE(values.first, card.plotted().at(0).range().min);
    QCOMPARE(values.last, card.plotted().at(0).range().max);
    // The last of 50 samples is number 49, at 49 * 0.1 = 4.9 s with 100 + 49 = 149 g. It is drawn
    // as recorded, not as a share.
    QCOMPARE(chart->drawn().at(0).back(), QPointF(4.9, 149.0));

    // The area under the line is shaded in the series colour at 10 % over the surface.
    chart->resize(600, 300);
    QImage image(chart->size(), QImage::Format_ARGB32);
    // The shading is translucent, so the image starts out in the surface colour for the blend to
    // match the expected one.
    image.fill(ThemeColors::surface());
    chart->render(&image, {}, {}, QWidget::DrawChildren);
    // Sample 45 lies at 4.5 s and 145 g, so this is a point on the line itself.
    const QPointF last = chart->painter().toPixel({4.5, 145});
    // Thirty pixels below the line is inside the shaded area and clear of the line's own stroke.
    const QColor shade = image.pixelColor(QPoint(int(last.x()), int(last.y()) + 30));
    QColor expected =
        ThemeColors::blend(ThemeColors::surface(), ThemeColors::withAlpha(QColor(0xB545AE), 0.10));
    // Two steps per channel are allowed for rounding in the blend.
    QVERIFY2(std::abs(shade.red() - expected.red()) <= 2 &&
                 std::abs(shade.blue() - expected.blue()) <= 2,
             qPrintable(shade.name() + " vs " + expected.name()));
}

void TestChartViews::liveAxisWidensOverSeveralRedraws()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    for (int i = 0; i < 20; ++i)
        run.addSample(TelemetryData{.thrust = 10.0 + (i % 2)}, i * 0.05, 50);
    // The first plot of a live run takes its range at once; easing begins only when a later redraw
    // finds that the target has moved.
    card.setRun(&run, true);
    const double before = card.plotted().at(0).range().max;
    QVERIFY(before < 30);

    for (int i = 20; i < 40; ++i)
        run.addSample(TelemetryData{.thrust = 100.0 + (i % 2)}, i * 0.05, 50);
    std::vector<double> shown;
    // No samples are added and no time passes between these calls. Each setRun on the live run is
    // one redraw and moves the axis one step.
    for (int redraw = 0; redraw < 40; ++redraw) {
        card.setRun(&run, true);
        shown.push_back(card.plotted().at(0).range().max);
    }
    // The extremes of the whole run, 10 and 101, are enough to get the same range as all forty
    // samples.
    const double target = ValueRange::of(std::vector<double>{10, 101}, 24)->max;
    // A quarter of the way on the first redraw, closer on each, and there in the end.
    QVERIFY(shown.front() < target);
    // One step covers a quarter of the remaining distance: if the axis stood at 24 and the target
    // were 104, the first redraw would show 44.
    QCOMPARE(shown.front(), before + (target - before) / 4);
    QVERIFY(shown.at(1) > shown.front() && shown.at(2) > shown.at(1));
    // Quarter steps alone would still leave about 0.75^40, a hundred-thousandth of the distance,
    // so equality here needs the easing to land on the target.
    QCOMPARE(shown.back(), target);

    // Another run starts from its own target, not from the ranges of the last one.
    AnalysisRun other = emptyRun(AnalyzeMode::manual, startMicros + 60'000'000);
    for (int i = 0; i < 20; ++i)
        other.addSample(TelemetryData{.thrust = 500.0}, i * 0.05, 50);
    card.setRun(&other, true);
    QCOMPARE(card.plotted().at(0).range(), *ValueRange::of(std::vector<double>{500}, 24));
}

void TestChartViews::finishedRunShowsTargetRangeAtOnce()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    for (int i = 0; i < 20; ++i)
        run.addSample(TelemetryData{.thrust = 10.0}, i * 0.05, 50);
    // Shown live first, so that there is an eased range which the finished plot has to abandon.
    card.setRun(&run, true);
    for (int i = 20; i < 40; ++i)
        run.addSample(TelemetryData{.thrust = 100.0}, i * 0.05, 50);
    // The same run is passed again, now as finished. No further redraw will come to move the axis
    // along, so it must reach its target in this one call.
    card.setRun(&run, false);
    QCOMPARE(card.plotted().at(0).range(), *ValueRange::of(std::vector<double>{10, 100}, 24));
}

void TestChartViews::newPlotGlidesIn_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("secondSeries");
    QTest::addColumn<bool>("glides");
    QTest::newRow("finished run, same reading") << false << false << true;
    // A live run eases its axes sample by sample instead.
    QTest::newRow("live run") << true << false << false;
    // Another axis: thrust in grams does not morph into shares.
    QTest::newRow("another reading ticked") << false << true << false;
}

void TestChartViews::newPlotGlidesIn()
{
    QFETCH(bool, live);
    QFETCH(bool, secondSeries);
    QFETCH(bool, glides);
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    // Twenty samples half a second apart put the end of the time axis at 9.5 s; the run that
    // follows has forty and ends at 19.5 s.
    const AnalysisRun low = timedRun(
        20, 0.5, [](size_t i) { return 10.0 + double(i % 2); }, [](size_t) { return 30.0; });
    card.setRun(&low, false);
    RunChart* chart = card.chart();
    // The first plot has nothing to glide from and appears in place.
    QVERIFY(!chart->animating());
    // A copy, not a reference: the painter's axis changes during the glide and the starting values
    // are needed afterwards.
    const ChartAxis before = chart->painter().yAxis();

    const AnalysisRun high = timedRun(
        40, 0.5, [](size_t i) { return 100.0 + double(i % 2); },
        [](size_t i) { return 30.0 + double(i); });
    if (secondSeries)
        card.setSelected({MetricSeries::thrust, MetricSeries::escTemp});
    card.setRun(&high, live);
    // Two series share the percentage axis, so the target is 0 to 100 whatever the readings are.
    const ValueRange target = secondSeries ? ValueRange{0, 100} : card.plotted().at(0).range();
    QCOMPARE(chart->animating(), glides);
    // Without a glide the new axis has to be in place straight after setRun, before any time has
    // passed.
    if (!glides) {
        QCOMPARE(chart->painter().yAxis().last, target.max);
        return;
    }
    // Linear over 150 ms, a frame every 16 ms: where it was at first, 80/150 of the way at
    // 80 ms, there at the first frame from 150 ms on.
    QCOMPARE(chart->painter().yAxis().last, before.last);
    QCOMPARE(chart->painter().xAxis().last, 9.5);
    // 80 ms is the fifth frame of 16 ms, so the position is exactly 80 / 150 of the way. A time
    // between two frames would show the earlier frame's position.
    rig.app.run(80);
    QCOMPARE(chart->painter().yAxis().last, before.last + (target.max - before.last) * 80 / 150);
    QVERIFY(chart->painter().xAxis().last > 9.5 && chart->painter().xAxis().last < 19.5);
    // At 140 ms the latest frame was at 128 ms and the next is due at 144 ms, so the glide is
    // still running.
    rig.app.run(60);
    QVERIFY(chart->animating());
    // At 170 ms the frame at 160 ms has passed, the first one beyond 150 ms, and it ends the
    // glide.
    rig.app.run(30);
    QVERIFY(!chart->animating());
    QCOMPARE(chart->painter().yAxis().first, target.min);
    QCOMPARE(chart->painter().yAxis().last, target.max);
    QCOMPARE(chart->painter().xAxis().last, 19.5);
}

void TestChartViews::runTooltipShowsRecordedValues()
{
    WindowRig rig;
    const AnalysisRun run = timedRun(
        11, 1.0, [](size_t i) { return 200.0 + double(i); },
        [](size_t i) { return 40.0 + double(i) / 4; });
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust, MetricSeries::escTemp});
    card.setRun(&run, false);
    RunChart* chart = card.chart();
    chart->resize(800, 300);
    // 4.1 s lies between samples and the nearest is the one at 4 s, with 200 + 4 = 204 g and 40 +
    // 4 / 4 = 41 °C. The 50 is a share of the axis, as two series are plotted.
    const QPointF at = chart->painter().toPixel({4.1, 50});
    QCOMPARE(chart->tooltipAt(at), QStringLiteral("Thrust  204.0 g\nESC temp  41.0 °C"));
    // Left of the plot there is no reading to answer for, so the text is empty instead of that of
    // the first sample.
    QCOMPARE(chart->tooltipAt(QPointF(-100, at.y())), QString());
}

void TestChartViews::bodyNotices_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("selectThrust");
    QTest::addColumn<bool>("selectPower");
    QTest::addColumn<QString>("notice");
    // -1 stands for no run at all, which is different from a run without samples.
    QTest::newRow("no run") << -1 << false << true << false
                            << "Start a test and its readings are plotted here.";
    // One sample is already recorded here and the card still says it is waiting.
    QTest::newRow("live without samples")
        << 1 << true << true << false << "Waiting for the first samples of the run.";
    QTest::newRow("nothing ticked")
        << 5 << true << false << false << "Nothing on the chart. Tick a reading to plot it.";
    QTest::newRow("ticked but not reported")
        << 5 << false << false << true
        << "The bench reported none of the ticked readings in this run.";
    // An empty notice means that the chart itself is shown.
    QTest::newRow("plotted") << 5 << false << true << true << "";
}

void TestChartViews::bodyNotices()
{
    QFETCH(int, samples);
    QFETCH(bool, live);
    QFETCH(bool, selectThrust);
    QFETCH(bool, selectPower);
    QFETCH(QString, notice);
    WindowRig rig;
    RunChartCard card(rig.context);
    std::vector<MetricSeries> selected;
    if (selectThrust)
        selected.push_back(MetricSeries::thrust);
    if (selectPower)
        selected.push_back(MetricSeries::power);
    card.setSelected(selected);
    // Clamped because -1 converted to size_t would become an enormous count.
    const AnalysisRun run = timedRun(
        size_t(std::max(samples, 0)), 0.1, [](size_t i) { return double(i); },
        [](size_t) { return 30.0; });
    card.setRun(samples < 0 ? nullptr : &run, live);
    QCOMPARE(card.noticeText(), notice);
    // The notice takes the place of chart and legend together, so the three answers have to agree.
    QCOMPARE(card.showsChart(), notice.isEmpty());
    QCOMPARE(card.legend().empty(), !notice.isEmpty());

    // The new idle text is expected without another setRun, and it is compared only in the row
    // that has no run.
    card.setIdleText(QStringLiteral("Pick a run."));
    if (samples < 0)
        QCOMPARE(card.noticeText(), QStringLiteral("Pick a run."));
}

void TestChartViews::subtitles()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setRun(nullptr, false);
    QCOMPARE(card.title(), QStringLiteral("Test chart"));
    // 421 samples a tenth of a second apart span 420 steps, the 42 s quoted in the finished
    // subtitle.
    const AnalysisRun run = timedRun(
        421, 0.1, [](size_t i) { return double(i); }, [](size_t) { return 30.0; });
    card.setRun(&run, true);
    QVERIFY(card.findChild<QLabel*>());
    // Finds the subtitle among the card's labels by the words it can begin with. If none matches,
    // the result is an empty string and the comparison fails; a subtitle with a new opening has to
    // be added here.
    auto subtitle = [&card] {
        for (QLabel* label : card.findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Recording")) ||
                label->text().startsWith(QStringLiteral("Last")) ||
                label->text().startsWith(QStringLiteral("Nothing")))
                return label->text();
        }
        return QString();
    };
    const QString manual = modeLabel(S::english(), AnalyzeMode::manual);
    QCOMPARE(subtitle(), QStringLiteral("Recording ") + manual);
    card.setRun(&run, false);
    // The run started on another day than the rig's clock: date and time.
    QCOMPARE(subtitle(),
             QStringLiteral("Last %1 · %2 · 42 s · 421 samples")
                 .arg(manual, formatWhen(S::english(), run.startTime(), rig.app.clock.now())));
    card.setRun(nullptr, false);
    QCOMPARE(subtitle(), QStringLiteral("Nothing recorded yet."));
}

void TestChartViews::legendValueAmberAboveWarning()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust, MetricSeries::escTemp});
    // 69 °C is still below the warning level and 71.5 °C further down is above it, so the level
    // lies between the two.
    const AnalysisRun cool = timedRun(
        10, 0.1, [](size_t) { return 300.0; }, [](size_t) { return 69.0; });
    card.setRun(&cool, false);
    QCOMPARE(card.legend().at(1)->value(), QStringLiteral("69.0 °C"));
    QCOMPARE(card.legend().at(1)->valueColour(), ThemeColors::textBright());
    // Only the last of the ten samples is hot, which shows that both the text and its colour
    // follow the latest reading and not the average.
    const AnalysisRun hot = timedRun(
        10, 0.1, [](size_t) { return 300.0; }, [](size_t i) { return i < 9 ? 60.0 : 71.5; });
    card.setRun(&hot, false);
    QCOMPARE(card.legend().at(1)->value(), QStringLiteral("71.5 °C"));
    QCOMPARE(card.legend().at(1)->valueColour(), ThemeColors::warning());
    // Thrust has no warning level however high it goes.
    QCOMPARE(card.legend().at(0)->value(), QStringLiteral("300.0 g"));
    QCOMPARE(card.legend().at(0)->valueColour(), ThemeColors::textBright());
}

void TestChartViews::smoothingChipAsksTheOwner()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    // The spy has to exist before the click, as it records only signals emitted after it was
    // created.
    QSignalSpy asked(&card, &RunChartCard::smoothChanged);
    QToolButton* chip = card.smoothingChip();
    QCOMPARE(chip->text(), QStringLiteral("Raw"));
    QCOMPARE(chip->toolTip(), QStringLiteral("Drawing every reading as the bench sent it."));
    QTest::mouseClick(chip, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toBool(), true);
    // The card waits for its owner's answer.
    QVERIFY(!card.smooth());
    card.setSmooth(true);
    QCOMPARE(chip->text(), QStringLiteral("Smoothed"));
    QCOMPARE(chip->toolTip(), QStringLiteral("Drawing the filtered signal. Exports stay raw."));
    // The chip asks for the opposite of the card's present state, now false. Finding it as the
    // second entry also shows that setSmooth emitted nothing itself.
    QTest::mouseClick(chip, Qt::LeftButton);
    QCOMPARE(asked.at(1).at(0).toBool(), false);
}

void TestChartViews::smoothingDrawsTheFilteredSignal()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust});
    // The signal jumps between 70 and 130 around a mean of 100. Sample 199 is odd, so the raw
    // latest value is 130.
    const AnalysisRun run = timedRun(
        200, 0.05, [](size_t i) { return i % 2 ? 130.0 : 70.0; }, [](size_t) { return 30.0; });
    card.setRun(&run, false);
    const double rawLatest = card.plotted().at(0).latest();
    QCOMPARE(rawLatest, 130.0);
    card.setSmooth(true);
    // The run is set again after switching to smoothing, and the plotted series is read only then.
    card.setRun(&run, false);
    const PlottedSeries& smoothed = card.plotted().at(0);
    // A filtered signal settles near the mean, so its latest value has to leave the raw extremes
    // well behind.
    QVERIFY(smoothed.latest() < 120 && smoothed.latest() > 80);
    // The raw readings alone span 130 - 70 = 60, so a padded range narrower than that can only
    // come from smoothed points.
    QVERIFY(smoothed.range().max - smoothed.range().min < 60);
    // The run itself keeps what the bench sent.
    QCOMPARE(valuesOf(MetricSeries::thrust, run).back(), 130.0);
}

void TestChartViews::languageSwitchRetranslates()
{
    WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({MetricSeries::thrust, MetricSeries::voltage});
    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    for (int i = 0; i < 10; ++i)
        run.addSample(TelemetryData{.voltage = 16.0, .thrust = 100.0 + i}, i * 0.5, 50);
    card.setRun(&run, false);
    // The run is not set again; the card has to retranslate what it already shows, down to units
    // and axis titles.
    rig.language.set(S::russian());
    QCOMPARE(card.title(), QStringLiteral("График испытания"));
    QCOMPARE(card.smoothingChip()->text(), QStringLiteral("Сырые"));
    // Voltage comes before thrust in the fixed order, though thrust was ticked first, and is
    // written with two decimals.
    QCOMPARE(card.legend().at(0)->value(), QStringLiteral("16.00 В"));
    QCOMPARE(card.chart()->painter().yAxis().title,
             QStringLiteral("Каждая линия в своём диапазоне"));
    // The samples reach 4.5 s and the second grid label stands at 2 s.
    QCOMPARE(card.chart()->painter().xAxis().labels.at(1), QStringLiteral("2 с"));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestChartViews)
#include "test_chart_views.moc"

#include "../support/run_builder.h"
#include "domain/kalman_filter.h"
#include "domain/metric_series.h"
#include "ui/charts/group_mean_line.h"
#include "ui/charts/plot_buffer.h"
#include "ui/charts/run_plots.h"

#include <cmath>
#include <limits>

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

namespace {

// How samples come in: the live feed hands them over in batches, the bench falls silent,
// and a reading may be missing from some samples.
enum class Arrival {
    steady,     // every 50 ms, a redraw after each sample
    bursts,     // batches of 1 to 700 samples between redraws
    gaps,       // silences of up to a minute, and uneven steps
    nulls,      // thrust and ESC readings missing now and then, and for long stretches
    everything, // all of the above at once
};

// The drawing as the chart made it before it kept buffers: the whole run read, smoothed and
// thinned on every redraw. The incremental buffer must draw the same.
struct FullPlot {
    std::vector<QPointF> points;
    std::optional<ValueRange> range;
    double latest = 0;
};

FullPlot fullPlot(MetricSeries series, const AnalysisRun& run, bool smooth)
{
    const double noise = attributesOf(series).noise;
    const std::vector<double>& timestamps = run.samples().timestamps;
    std::vector<std::optional<double>> values = valuesOf(series, run);
    if (smooth) {
        const std::vector<std::optional<double>> times(timestamps.begin(), timestamps.end());
        values = KalmanFilter::smooth(values, times, noise);
    }
    std::vector<QPointF> points;
    std::vector<double> readings;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) {
            points.emplace_back(timestamps[i], *values[i]);
            readings.push_back(*values[i]);
        }
    }
    FullPlot plot;
    if (points.size() < 2)
        return plot;
    plot.range = ValueRange::of(readings, 4 * noise);
    plot.latest = points.back().y();
    const size_t count = points.size();
    const size_t maxPoints = PlottedSeries::maxPoints;
    if (count <= maxPoints) {
        plot.points = points;
        return plot;
    }
    const size_t group = (count + maxPoints - 1) / maxPoints;
    for (size_t start = 0; start < count; start += group) {
        const size_t end = std::min(count, start + group);
        double time = 0, value = 0;
        for (size_t i = start; i < end; ++i) {
            time += points[i].x();
            value += points[i].y();
        }
        plot.points.emplace_back(time / double(end - start), value / double(end - start));
    }
    return plot;
}

// A reading that wanders and jitters, as a motor's do; the same for a sample index whatever
// the arrival pattern.
TelemetryData sampleAt(size_t i, Arrival arrival)
{
    const double slow = std::sin(double(i) / 900.0);
    const double jitter = double((i * 7919) % 101) / 100.0 - 0.5;
    TelemetryData sample{.voltage = 16.4 - double(i) * 1e-5 + 0.05 * jitter,
                         .current = 12.0 + 4 * slow + 0.3 * jitter,
                         .thrust = 700.0 + 250 * slow + 9 * jitter,
                         .escTemp = 35.0 + double(i) / 3000.0 + 0.4 * jitter};
    const bool nulls = arrival == Arrival::nulls || arrival == Arrival::everything;
    if (nulls && (i % 13 == 5 || (i % 5000 >= 1200 && i % 5000 < 2100)))
        sample.thrust.reset();
    if (nulls && i % 3 == 0)
        sample.escTemp.reset();
    return sample;
}

double stepAfter(size_t i, Arrival arrival)
{
    const bool gaps = arrival == Arrival::gaps || arrival == Arrival::everything;
    if (!gaps)
        return 0.05;
    if (i % 2400 == 2399)
        return 60.0; // the bench fell silent for a minute
    if (i % 777 == 0)
        return 4.5;
    return 0.03 + double(i % 5) * 0.01;
}

size_t batchAfter(size_t redraw, Arrival arrival)
{
    const bool bursts = arrival == Arrival::bursts || arrival == Arrival::everything;
    return bursts ? 1 + (redraw * 2654435761u) % 700 : 1;
}

// Whether two drawings are the same within a small share of the axis: a pixel is about a
// thousandth of the widest chart, and the difference allowed is a millionth.
bool sameDrawing(const PlottedSeries& drawn, const FullPlot& full, double duration, QString& why)
{
    if (!full.range) {
        why = QStringLiteral("drawn although the full computation draws nothing");
        return false;
    }
    if (drawn.points().size() != full.points.size()) {
        why = QStringLiteral("%1 points against %2")
                  .arg(drawn.points().size())
                  .arg(full.points.size());
        return false;
    }
    if (!(drawn.range() == *full.range) || drawn.latest() != full.latest) {
        why = QStringLiteral("another range or latest reading");
        return false;
    }
    const double across = (full.range->max - full.range->min) * 1e-6;
    const double along = std::max(duration, 1.0) * 1e-6;
    for (size_t i = 0; i < full.points.size(); ++i) {
        const QPointF& a = drawn.points()[i];
        const QPointF& b = full.points[i];
        if (std::fabs(a.x() - b.x()) > along || std::fabs(a.y() - b.y()) > across) {
            why = QStringLiteral("point %1 at (%2, %3) instead of (%4, %5)")
                      .arg(i)
                      .arg(a.x(), 0, 'g', 17)
                      .arg(a.y(), 0, 'g', 17)
                      .arg(b.x(), 0, 'g', 17)
                      .arg(b.y(), 0, 'g', 17);
            return false;
        }
    }
    return true;
}

} // namespace

class TestPlotBuffer : public QObject {
    Q_OBJECT

private slots:
    void incrementalEqualsFullComputation_data();
    void incrementalEqualsFullComputation();
    void aReadingThatIsNotANumberSpoilsOnlyItsGroup();
    void followStartsAfreshForAnotherRun_data();
    void followStartsAfreshForAnotherRun();
};

void TestPlotBuffer::incrementalEqualsFullComputation_data()
{
    QTest::addColumn<int>("arrival");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<QList<int>>("lengths");
    // Around every change of group size the thinning goes through, and an hour at 20 Hz.
    const QList<int> boundaries{1, 2, 3, 599, 600, 601, 1199, 1200, 1201, 1800, 1801, 7201};
    const QList<int> long_{599, 601, 20'000, 72'001};
    for (const bool smooth : {true, false}) {
        const char* mode = smooth ? "smoothed" : "raw";
        QTest::addRow("steady, %s", mode) << int(Arrival::steady) << smooth << boundaries;
        QTest::addRow("bursts, %s", mode) << int(Arrival::bursts) << smooth << boundaries;
        QTest::addRow("gaps, %s", mode) << int(Arrival::gaps) << smooth << boundaries;
        QTest::addRow("nulls, %s", mode) << int(Arrival::nulls) << smooth << boundaries;
        QTest::addRow("everything, %s", mode) << int(Arrival::everything) << smooth << boundaries;
        QTest::addRow("an hour in bursts, %s", mode) << int(Arrival::bursts) << smooth << long_;
        QTest::addRow("an hour of everything, %s", mode)
            << int(Arrival::everything) << smooth << long_;
    }
}

void TestPlotBuffer::incrementalEqualsFullComputation()
{
    QFETCH(int, arrival);
    QFETCH(bool, smooth);
    QFETCH(QList<int>, lengths);
    const auto pattern = Arrival(arrival);
    const std::vector<MetricSeries> series{MetricSeries::thrust, MetricSeries::escTemp,
                                           MetricSeries::throttle};
    std::vector<PlotBuffer> buffers;
    for (const MetricSeries one : series)
        buffers.emplace_back(one, smooth);

    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    double time = 0;
    size_t added = 0;
    size_t redraws = 0;
    for (const int length : lengths) {
        // Batches as they come, the last cut short where the length is checked.
        while (added < size_t(length)) {
            const size_t batch = std::min(batchAfter(redraws++, pattern), length - added);
            for (size_t i = 0; i < batch; ++i, ++added) {
                run.addSample(sampleAt(added, pattern), time, 40.0 + double(added % 11));
                time += stepAfter(added, pattern);
            }
            for (PlotBuffer& buffer : buffers)
                buffer.read(run.samples());
        }
        for (size_t s = 0; s < series.size(); ++s) {
            const FullPlot full = fullPlot(series[s], run, smooth);
            const std::optional<PlottedSeries> drawn = buffers[s].plotted(std::nullopt);
            QCOMPARE(drawn.has_value(), full.range.has_value());
            if (!drawn)
                continue;
            QString why;
            QVERIFY2(sameDrawing(*drawn, full, run.duration(), why),
                     qPrintable(QStringLiteral("%1 samples, series %2: %3")
                                    .arg(length)
                                    .arg(int(series[s]))
                                    .arg(why)));
        }
    }
}

void TestPlotBuffer::aReadingThatIsNotANumberSpoilsOnlyItsGroup()
{
    // 1,800 points in threes; point 700 is not a number, and point 1,000 infinite.
    GroupMeanLine line(PlottedSeries::maxPoints);
    for (int i = 0; i < 1800; ++i) {
        const double value = i == 700    ? std::numeric_limits<double>::quiet_NaN()
                             : i == 1000 ? std::numeric_limits<double>::infinity()
                                         : double(i % 9);
        line.add(QPointF(i * 0.05, value));
    }
    const std::vector<QPointF> points = line.points();
    QCOMPARE(points.size(), size_t(600));
    for (size_t group = 0; group < points.size(); ++group) {
        const double expected = group == 233   ? std::numeric_limits<double>::quiet_NaN()
                                : group == 333 ? std::numeric_limits<double>::infinity()
                                               : double((group * 3) % 9 + 1);
        if (std::isnan(expected))
            QVERIFY2(std::isnan(points[group].y()), qPrintable(QString::number(group)));
        else
            QCOMPARE(points[group].y(), expected);
        QCOMPARE(points[group].x(), double(group * 3 + 1) * 0.05);
    }

    // The axis spans the readings that are numbers.
    AnalysisRun run = emptyRun(AnalyzeMode::manual);
    for (int i = 0; i < 10; ++i)
        run.addSample(
            TelemetryData{.thrust = i == 4 ? std::numeric_limits<double>::quiet_NaN() : 100.0 + i},
            i * 0.05, 50);
    PlotBuffer buffer(MetricSeries::thrust, false);
    buffer.read(run.samples());
    QCOMPARE(buffer.plotted(std::nullopt)->range(), ValueRange::between(100, 109, 24));
}

void TestPlotBuffer::followStartsAfreshForAnotherRun_data()
{
    QTest::addColumn<bool>("sameObject");
    QTest::addColumn<qint64>("otherStart");
    QTest::addColumn<int>("otherLength");
    QTest::addColumn<bool>("otherSmooth");
    QTest::addColumn<bool>("sameReadings");
    // Each row hands in, after a 1,000-sample run, what is drawn as a fresh buffer draws it.
    QTest::newRow("other readings, same start") << false << startMicros << 1500 << true << false;
    QTest::newRow("another run") << false << startMicros + 1'000'000 << 1500 << true << true;
    QTest::newRow("the run drawn raw") << true << startMicros << 1000 << false << true;
    QTest::newRow("a shorter run, same start") << false << startMicros << 700 << true << true;
    // The run read again into another object, grown meanwhile: the buffers carry on.
    QTest::newRow("the run in another object") << false << startMicros << 1500 << true << true;
}

void TestPlotBuffer::followStartsAfreshForAnotherRun()
{
    QFETCH(bool, sameObject);
    QFETCH(qint64, otherStart);
    QFETCH(int, otherLength);
    QFETCH(bool, otherSmooth);
    QFETCH(bool, sameReadings);
    const std::vector<MetricSeries> selected{MetricSeries::thrust};
    AnalysisRun first = emptyRun(AnalyzeMode::manual);
    for (int i = 0; i < 1000; ++i)
        first.addSample(TelemetryData{.thrust = 10.0 + i % 4}, i * 0.05, 50);
    RunPlots plots;
    QVERIFY(plots.follow(first, selected, true));
    QVERIFY(!plots.follow(first, selected, true));

    AnalysisRun other = emptyRun(AnalyzeMode::manual, otherStart);
    for (int i = 0; i < otherLength; ++i)
        other.addSample(TelemetryData{.thrust = sameReadings ? 10.0 + i % 4 : 500.0 - i % 7},
                        i * 0.05, 50);
    const AnalysisRun& next = sameObject ? first : other;
    QVERIFY(plots.follow(next, selected, otherSmooth));

    PlotBuffer fresh(MetricSeries::thrust, otherSmooth);
    fresh.read(next.samples());
    const PlottedSeries expected = *fresh.plotted(std::nullopt);
    const PlottedSeries drawn = *plots.buffer(MetricSeries::thrust)->plotted(std::nullopt);
    QCOMPARE(drawn.points(), expected.points());
    QCOMPARE(drawn.range(), expected.range());
    QVERIFY(!plots.buffer(MetricSeries::current));
}

QTEST_GUILESS_MAIN(TestPlotBuffer)
#include "test_plot_buffer.moc"

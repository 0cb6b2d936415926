/*
 * Checks a bounded history of telemetry samples and the thinned view of its last minute. Each test
 * fills a fresh history through add with samples at chosen offsets from a fixed instant, then
 * reads back the stored samples or the window. Sample times are seconds since the first sample
 * added, so the first add after construction or clear sets the zero point.
 */
#include "domain/telemetry_history.h"

#include <QTest>

using namespace corvane;

namespace {

// Given in UTC so that adding milliseconds cannot meet a daylight-saving change.
const QDateTime origin(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);

// Some tests store the loop index as thrust, which then identifies the sample that survived.
TelemetryData sampleAt(qint64 millis, double thrust = 0)
{
    return TelemetryData{.thrust = thrust, .timestamp = origin.addMSecs(millis)};
}

} // namespace

class TestTelemetryHistory : public QObject {
    Q_OBJECT

private slots:
    void timesCountFromTheFirstSample();
    void keepsAtMostItsCapacity();
    void shortWindowIsReturnedWhole();
    void windowCoversTheLastMinuteThinned();
    void newestSampleIsAlwaysShown();
    void clearStartsANewOrigin();
};

void TestTelemetryHistory::timesCountFromTheFirstSample()
{
    TelemetryHistory history;
    QVERIFY(history.window().empty());
    history.add(sampleAt(5000), 10);
    history.add(sampleAt(6250), 20);
    // The first sample, not the fixed instant, is time zero: 6250 - 5000 ms gives 1.25 s for the
    // second.
    QCOMPARE(history.origin(), std::optional(origin.addMSecs(5000)));
    QCOMPARE(history.samples().at(0).t, 0.0);
    QCOMPARE(history.samples().at(1).t, 1.25);
    QCOMPARE(history.samples().at(1).throttle, 20.0);
}

void TestTelemetryHistory::keepsAtMostItsCapacity()
{
    TelemetryHistory history;
    for (int i = 0; i < 3000; ++i)
        history.add(sampleAt(i * 10, i), 0);
    QCOMPARE(history.samples().size(), size_t(3000));
    // One sample past the capacity of 3000 pushes out the oldest, so the front moves from thrust 0
    // to thrust 1.
    history.add(sampleAt(30000, 3000), 0);
    QCOMPARE(history.samples().size(), size_t(3000));
    QCOMPARE(history.samples().front().data.thrust, std::optional(1.0));
    QCOMPARE(history.samples().back().data.thrust, std::optional(3000.0));
}

void TestTelemetryHistory::shortWindowIsReturnedWhole()
{
    TelemetryHistory history;
    // These 120 samples span 11.9 s, only 24 half-second buckets. Getting all 120 back shows that
    // a small set skips thinning altogether.
    for (int i = 0; i < 120; ++i)
        history.add(sampleAt(i * 100), 0);
    QCOMPARE(history.window().size(), size_t(120));
}

void TestTelemetryHistory::windowCoversTheLastMinuteThinned()
{
    // 61 s at 10 samples a second.
    TelemetryHistory history;
    for (int i = 0; i <= 610; ++i)
        history.add(sampleAt(i * 100, i), 0);
    const std::vector<TelemetrySample> window = history.window();
    QVERIFY(window.size() <= 122);
    QCOMPARE(window.front().t, 1.0); // 61 s minus the last 60
    QCOMPARE(window.back().t, 61.0);
    // One sample per half-second bucket: the first of each.
    QCOMPARE(window.at(1).t, 1.5);
    // Bucket starts run from 1.0 to 61.0 s in steps of 0.5, which makes 60 / 0.5 + 1 = 121. The
    // newest sample opens the last bucket itself, so nothing extra is appended.
    QCOMPARE(window.size(), size_t(121));
}

void TestTelemetryHistory::newestSampleIsAlwaysShown()
{
    // Samples every 0.2 s over 59.9 s: buckets of 0.5 s, and the newest at 59.9 s falls in
    // the bucket [59.5, 60) whose first sample is at 59.6 s.
    TelemetryHistory history;
    for (int i = 0; i < 300; ++i)
        history.add(sampleAt(i * 200), 0);
    history.add(sampleAt(59900), 0);
    const std::vector<TelemetrySample> window = history.window();
    QCOMPARE(window.back().t, 59.9);
    // The sample at 59.8 s is thinned out, while the one at 59.9 s is appended after the bucket's
    // first.
    QCOMPARE(window.at(window.size() - 2).t, 59.6);
}

void TestTelemetryHistory::clearStartsANewOrigin()
{
    TelemetryHistory history;
    history.add(sampleAt(0), 0);
    history.clear();
    QVERIFY(history.samples().empty());
    QCOMPARE(history.origin(), std::nullopt);
    // A stale origin would give 90 s here instead of 0.
    history.add(sampleAt(90000), 0);
    QCOMPARE(history.samples().front().t, 0.0);
}

QTEST_GUILESS_MAIN(TestTelemetryHistory)
#include "test_telemetry_history.moc"

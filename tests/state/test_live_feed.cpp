/*
 * Checks that LiveFeed gathers telemetry samples into batches at a pace a display can follow,
 * without losing or reordering them. The tests push numbered samples, move a manual clock and look
 * at which numbers arrived and when. A push hands nothing over by itself: a batch leaves when the
 * clock runs what is due, or when the feed is cleared.
 */
#include "platform/manual_clock.h"
#include "state/live_feed.h"

#include <algorithm>
#include <vector>

#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// The sample's time carries its sequence number, so a lost, repeated or misplaced sample shows up
// in the numbers received.
TelemetrySample numbered(int n)
{
    return TelemetrySample{double(n), TelemetryData{}, 0};
}

// Every batch the feed hands over, with the time it left.
struct Batches {
    // The connection captures this, so the object must stay where it was built and the feed must
    // not emit once it is gone.
    explicit Batches(LiveFeed& feed, ManualClock& clock)
    {
        QObject::connect(&feed, &LiveFeed::samplesArrived, &feed,
                         [this, &clock](const std::vector<TelemetrySample>& batch) {
                             times.push_back(clock.monotonicMs());
                             for (const TelemetrySample& sample : batch)
                                 numbers.push_back(int(sample.t));
                         });
    }

    // The most batches that left within any one second.
    int mostInOneSecond() const
    {
        int most = 0;
        for (size_t i = 0; i < times.size(); ++i) {
            // The window covers times[i] to times[i] + 999 inclusive. For batches at 0, 500, 999
            // and 1000, the window from 0 holds three and leaves out 1000. The binary search needs
            // sorted times, which a monotonic clock gives.
            const auto end = std::upper_bound(times.begin(), times.end(), times[i] + 999);
            most = std::max(most, int(end - (times.begin() + qsizetype(i))));
        }
        return most;
    }

    std::vector<qint64> times;
    std::vector<int> numbers;
};

std::vector<int> oneTo(int count)
{
    std::vector<int> numbers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        numbers[size_t(i)] = i + 1;
    return numbers;
}

} // namespace

class TestLiveFeed : public QObject {
    Q_OBJECT

private slots:
    void batchesAtTheDisplaysPace_data();
    void batchesAtTheDisplaysPace();
    void loneSampleGoesOutAtOnce();
    void clearHandsOverWhatIsPendingFirst();
    void disposedFeedIsSilent();
};

void TestLiveFeed::batchesAtTheDisplaysPace_data()
{
    QTest::addColumn<int>("perSecond");
    QTest::addColumn<int>("perPacket");
    QTest::newRow("20 Hz") << 20 << 1;
    QTest::newRow("100 Hz") << 100 << 1;
    QTest::newRow("1 kHz") << 1000 << 1;
    QTest::newRow("100 Hz, five to a packet") << 100 << 5;
}

void TestLiveFeed::batchesAtTheDisplaysPace()
{
    QFETCH(int, perSecond);
    QFETCH(int, perPacket);
    ManualClock clock;
    LiveFeed feed(clock);
    Batches batches(feed, clock);

    int pushed = 0;
    // Five samples to a packet at 100 per second make 1000 * 5 / 100 = 50 ms. The division must
    // come out even and at least 1, or the count of pushed samples below will not match.
    const qint64 packetMs = 1000 * perPacket / perSecond;
    Timer source = clock.periodic(packetMs, [&] {
        for (int i = 0; i < perPacket; ++i)
            feed.push(numbered(++pushed));
    });
    clock.advance(10'000);
    source.cancel();
    // One more period after the source stops lets the last pending samples leave; otherwise the
    // list could end short.
    clock.advance(LiveFeed::periodMs);

    QCOMPARE(pushed, 10 * perSecond);
    QCOMPARE(batches.numbers, oneTo(pushed));
    // The upper limit holds for any one-second window, not just on average. The lower limit comes
    // to 20 in every row, as with min(20, 100 / 5).
    QVERIFY2(batches.mostInOneSecond() <= 30,
             qPrintable(QString::number(batches.mostInOneSecond())));
    // At 20 Hz and up the display still gets a steady stream, not one batch a second.
    QVERIFY(batches.mostInOneSecond() >= std::min(20, perSecond / perPacket));
    QCOMPARE(int(feed.latest()->t), pushed);
}

void TestLiveFeed::loneSampleGoesOutAtOnce()
{
    ManualClock clock;
    LiveFeed feed(clock);
    Batches batches(feed, clock);
    // After a long idle time no period is left to wait out, so runDue() delivers without the clock
    // moving.
    clock.advance(5'000);
    feed.push(numbered(1));
    feed.push(numbered(2));
    QVERIFY(batches.numbers.empty());
    clock.runDue();
    QCOMPARE(batches.numbers, oneTo(2));
    QCOMPARE(batches.times.size(), size_t(1));

    // Right after a batch, the next waits out the period.
    feed.push(numbered(3));
    // Pins the boundary: nothing one millisecond before the period ends, the batch exactly at its
    // end.
    clock.advance(LiveFeed::periodMs - 1);
    QCOMPARE(batches.numbers.size(), size_t(2));
    clock.advance(1);
    QCOMPARE(batches.numbers, oneTo(3));
}

void TestLiveFeed::clearHandsOverWhatIsPendingFirst()
{
    ManualClock clock;
    LiveFeed feed(clock);
    Batches batches(feed, clock);
    QStringList order;
    QObject::connect(&feed, &LiveFeed::samplesArrived, &feed, [&] { order.append("samples"); });
    QObject::connect(&feed, &LiveFeed::cleared, &feed, [&] { order.append("cleared"); });

    feed.push(numbered(1));
    feed.clear();
    QCOMPARE(order, (QStringList{"samples", "cleared"}));
    QVERIFY(!feed.latest());
    // The sample went out with clear(), so whatever the push had scheduled must not deliver it
    // again.
    clock.advance(1'000);
    QCOMPARE(batches.numbers, oneTo(1));
}

void TestLiveFeed::disposedFeedIsSilent()
{
    ManualClock clock;
    LiveFeed feed(clock);
    QSignalSpy batches(&feed, &LiveFeed::samplesArrived);
    feed.push(numbered(1));
    // Drops the sample still pending, and the push after it is ignored as well.
    feed.dispose();
    feed.push(numbered(2));
    clock.advance(1'000);
    QCOMPARE(batches.size(), 0);
}

QTEST_GUILESS_MAIN(TestLiveFeed)
#include "test_live_feed.moc"

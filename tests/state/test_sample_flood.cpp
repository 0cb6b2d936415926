/*
 * Checks that SampleFloodGate keeps every sample up to a bound on the arrival rate, and past it
 * thins them to about one per sampling period with one warning per burst. Most tests call the gate
 * directly with made-up millisecond times through feed, which gathers what was kept. The last one
 * records a manual run from a virtual bench that may send too fast, then reads the stored report.
 * Warnings are counted by a Qt message handler, which is global to the process, so only one
 * counter object should live at a time.
 */
#include "app_on_virtual_bench.h"
#include "sim/virtual_bench_peripheral.h"
#include "state/sample_flood_gate.h"
#include "support/report_file.h"

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::readReportFile;

namespace {

// Counts, while it lives, the diagnostic lines that say a flood is being thinned.
class FloodWarnings {
public:
    // While the object lives, other messages are swallowed too, since collect passes nothing on to
    // the previous handler.
    FloodWarnings() : m_previous(qInstallMessageHandler(&FloodWarnings::collect)) { count() = 0; }
    ~FloodWarnings() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back a second time, at the wrong moment.
    FloodWarnings(const FloodWarnings&) = delete;
    FloodWarnings& operator=(const FloodWarnings&) = delete;

    // Static because a Qt message handler is a plain function with no object to hang a count on.
    // That is also why the constructor has to reset it.
    static int& count()
    {
        static int seen = 0;
        return seen;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& line)
    {
        if (type == QtWarningMsg &&
            line.startsWith(QStringLiteral("SampleFloodGate: samples arrive")))
            ++count();
    }

    QtMessageHandler m_previous;
};

// What a gate made of a stretch of arrivals.
struct Admitted {
    int arrived = 0;
    QList<qint64> kept;
    // How often the gate went into or out of flooding.
    int flips = 0;
};

// Arrivals every `intervalMs` from `fromMs` until before `untilMs`, `together` at a time.
void feed(SampleFloodGate& gate, qint64 fromMs, qint64 untilMs, qint64 intervalMs,
          Admitted& admitted, int together = 1)
{
    for (qint64 at = fromMs; at < untilMs; at += intervalMs) {
        for (int i = 0; i < together; ++i) {
            // Read before the call because admits may change the state; a difference afterwards is
            // one flip, in either direction.
            const bool flooding = gate.flooding();
            ++admitted.arrived;
            if (gate.admits(at))
                admitted.kept.append(at);
            admitted.flips += gate.flooding() != flooding ? 1 : 0;
        }
    }
}

// Has to match the sampling period in the virtual bench's profile, which the last test checks
// before it relies on it.
constexpr qint64 periodMs = 50;
// Arrivals that fill the gate's window before it can call them a flood.
constexpr int windowBound = SampleFloodGate::floodFactor * SampleFloodGate::windowPeriods;

} // namespace

class TestSampleFlood : public QObject {
    Q_OBJECT

private slots:
    void withinTheBoundEverySampleIsKept_data();
    void withinTheBoundEverySampleIsKept();
    void aFloodIsThinnedToTheSamplingPeriod_data();
    void aFloodIsThinnedToTheSamplingPeriod();
    void eachBurstIsLoggedOnce();
    void theVirtualBenchFloodingIsThinnedInTheReport_data();
    void theVirtualBenchFloodingIsThinnedInTheReport();
};

void TestSampleFlood::withinTheBoundEverySampleIsKept_data()
{
    QTest::addColumn<qint64>("intervalMs");
    QTest::addColumn<int>("together");
    QTest::newRow("at the sampling period") << periodMs << 1;
    QTest::newRow("five times over") << qint64(10) << 1;
    // With a window of 500 ms this puts 500 / 5 = 100 arrivals in each, which is the bound and not
    // yet a flood.
    QTest::newRow("ten times over, the bound itself") << qint64(5) << 1;
    // A link that holds notifications back and hands them over in bunches.
    QTest::newRow("a second's samples at once, every second") << qint64(1000) << 20;
    // The same rate as one arrival every 5 ms, but in lumps, so the gate must judge by the window
    // and not by the gap between two arrivals.
    QTest::newRow("the bound's worth at once, every window") << qint64(500) << windowBound;
}

void TestSampleFlood::withinTheBoundEverySampleIsKept()
{
    QFETCH(qint64, intervalMs);
    QFETCH(int, together);
    // Needs a name: an unnamed object would be destroyed at once and count nothing.
    const FloodWarnings warnings;
    SampleFloodGate gate(periodMs);
    Admitted admitted;
    feed(gate, 1'000, 11'000, intervalMs, admitted, together);
    QCOMPARE(admitted.kept.size(), admitted.arrived);
    QCOMPARE(admitted.flips, 0);
    QCOMPARE(FloodWarnings::count(), 0);
}

void TestSampleFlood::aFloodIsThinnedToTheSamplingPeriod_data()
{
    QTest::addColumn<qint64>("intervalMs");
    QTest::addColumn<int>("together");
    // At 4 ms a 500 ms window takes in 125 arrivals, past the bound of 100.
    QTest::newRow("twelve and a half times over") << qint64(4) << 1;
    QTest::newRow("fifty times over") << qint64(1) << 1;
    QTest::newRow("two hundred at each millisecond") << qint64(1) << 200;
    QTest::newRow("two hundred at once, every period") << periodMs << 200;
}

void TestSampleFlood::aFloodIsThinnedToTheSamplingPeriod()
{
    QFETCH(qint64, intervalMs);
    QFETCH(int, together);
    const FloodWarnings warnings;
    SampleFloodGate gate(periodMs);
    Admitted admitted;
    const qint64 startMs = 1'000;
    const qint64 floodMs = 10'000;
    feed(gate, startMs, startMs + floodMs, intervalMs, admitted, together);

    QCOMPARE(FloodWarnings::count(), 1);
    // Up to the bound everything is kept; past it one sample per period, with no period
    // left without one.
    QVERIFY(admitted.kept.size() >= windowBound);
    // Skips the samples kept before the gate could tell that this is a flood.
    const QList<qint64> thinnedStretch = admitted.kept.mid(windowBound);
    // The gaps must lie from 50 to below 100 ms. Arrivals 4 ms apart cannot hit 50 exactly, so the
    // smallest gap possible there is 52.
    for (qsizetype i = 1; i < thinnedStretch.size(); ++i) {
        const qint64 gap = thinnedStretch[i] - thinnedStretch[i - 1];
        QVERIFY2(gap >= periodMs && gap < periodMs + std::max(intervalMs, periodMs),
                 qPrintable(QString::number(gap)));
    }
    // The bound, one sample for each of the 10,000 / 50 = 200 periods, and one for the edge: 301
    // at most.
    QVERIFY(admitted.kept.size() <= windowBound + floodMs / periodMs + 1);
}

void TestSampleFlood::eachBurstIsLoggedOnce()
{
    const FloodWarnings warnings;
    SampleFloodGate gate(periodMs);
    Admitted admitted;
    // A pace hovering at the bound: in and out of flooding within one window.
    feed(gate, 0, 1'000, 4, admitted);
    // Slow enough to leave the flood: the 500 ms before 1,400 hold about 67 arrivals at this pace
    // and 25 at the old one, 92 in all and under the bound.
    feed(gate, 1'000, 1'400, 6, admitted);
    feed(gate, 1'400, 2'400, 4, admitted);
    // In, out and in again, yet one warning, because so short a lull does not end the burst.
    QVERIFY2(admitted.flips >= 3, qPrintable(QString::number(admitted.flips)));
    QCOMPARE(FloodWarnings::count(), 1);

    // Back to the profile's pace for a while; then a new burst.
    feed(gate, 2'400, 4'400, periodMs, admitted);
    QVERIFY(!gate.flooding());
    // After two seconds at the normal pace the same rate counts as a new burst and is logged
    // again, which brings the running count to two.
    feed(gate, 4'400, 5'400, 4, admitted);
    QVERIFY(gate.flooding());
    QCOMPARE(FloodWarnings::count(), 2);
}

void TestSampleFlood::theVirtualBenchFloodingIsThinnedInTheReport_data()
{
    QTest::addColumn<std::optional<qint64>>("benchPeriodMs");
    QTest::addColumn<bool>("thinned");
    // The virtual bench's profile asks for 50 ms.
    QTest::newRow("as its profile asks") << std::optional<qint64>() << false;
    QTest::newRow("five times over") << std::optional<qint64>(10) << false;
    QTest::newRow("ten times over") << std::optional<qint64>(5) << false;
    QTest::newRow("twelve and a half times over") << std::optional<qint64>(4) << true;
    QTest::newRow("fifty times over") << std::optional<qint64>(1) << true;
}

void TestSampleFlood::theVirtualBenchFloodingIsThinnedInTheReport()
{
    QFETCH(std::optional<qint64>, benchPeriodMs);
    QFETCH(bool, thinned);

    VirtualBenchConfig config;
    // An empty value leaves the bench at its profile's own pace.
    config.faults.samplePeriodOverrideMs = benchPeriodMs;
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    QCOMPARE(app.state().activeProfile()->samplingPeriod, int(periodMs));
    // Created after connecting, so that only messages from the recording are counted.
    const FloodWarnings warnings;
    AppState& state = app.state();
    state.startManualRun();
    QVERIFY(state.recording());
    int received = 0;
    // Counts what the device client delivers, to set against what the run kept.
    const QMetaObject::Connection counting = QObject::connect(
        &app.device(), &DeviceClient::telemetryReceived, [&received] { ++received; });
    const qint64 recordedMs = 5'000;
    app.run(recordedMs);
    // Stops counting before the run ends. The lambda also refers to a local variable that is
    // destroyed before the app is, so the connection must not outlast it.
    QObject::disconnect(counting);
    state.stopAnalysis();
    QVERIFY(!state.recording());

    QCOMPARE(state.runs().size(), size_t(1));
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.runs().front()));
    QVERIFY(stored);
    const int kept = int(stored->samples().count());
    // The stored report and the run held in memory have to agree on the count.
    QCOMPARE(kept, int(state.runs().front()->sampleCount()));
    if (!thinned) {
        QCOMPARE(kept, received);
        QCOMPARE(FloodWarnings::count(), 0);
        return;
    }
    QCOMPARE(FloodWarnings::count(), 1);
    QVERIFY2(kept < received, qPrintable(QStringLiteral("%1 of %2").arg(kept).arg(received)));
    // Five seconds hold 100 periods, so between 100 and 100 + 100 + 1 = 201 samples may remain, of
    // about 1,250 sent at 4 ms or 5,000 at 1 ms.
    QVERIFY2(kept >= recordedMs / periodMs && kept <= windowBound + recordedMs / periodMs + 1,
             qPrintable(QString::number(kept)));
}

QTEST_GUILESS_MAIN(TestSampleFlood)

#include "test_sample_flood.moc"

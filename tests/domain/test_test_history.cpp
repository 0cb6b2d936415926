/*
 * Builds small runs in memory and checks what TestHistory::of makes of them. It keeps the runs of
 * one mode, sorts them by start time and gathers each figure's readings into a trace found by its
 * key. The tests then read first, last, drift and best from those traces. Start times are set
 * apart by whole hours, so the expected order does not hang on the order in which the runs are
 * passed.
 */
#include "domain/test_history.h"
#include "support/run_builder.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

namespace {

// One hour in microseconds, the unit of startMicros. The value does not fit in 32 signed bits, so
// it has to be a qint64.
constexpr qint64 hour = 3'600'000'000;

// A battery run of 20 mΩ whose highest current is `topCurrent`.
AnalysisRun batteryRun(qint64 start, double topCurrent)
{
    Samples samples;
    // The voltage falls by 0.02 V per ampere from 16.8 V. A top current of 30 A ends at 16.2 V, a
    // sag of 0.60 V, and 20 A ends at 16.4 V, a sag of 0.40 V.
    for (const double amps : {0.0, topCurrent / 2, topCurrent})
        samples.push_back({TelemetryData{.voltage = 16.8 - 0.02 * amps, .current = amps}, 40.0});
    return runOf(AnalyzeMode::ir, samples, start);
}

QStringList keysOf(const std::vector<FigureTrace>& traces)
{
    // Keeps the order of the traces, because the tests check that order as well as the keys.
    QStringList keys;
    for (const FigureTrace& trace : traces)
        keys << trace.key;
    return keys;
}

const FigureTrace& traceOf(const TestHistory& history, const QString& key)
{
    // The result refers into `history`, so the history must outlive it. The tests keep theirs in a
    // named local for this reason.
    for (const FigureTrace& trace : history.traces) {
        if (trace.key == key)
            return trace;
    }
    // Ends the whole test program, not just the current test. qFatal does not return, so no value
    // is needed after it.
    qFatal("no trace %s", qPrintable(key));
}

} // namespace

class TestTestHistory : public QObject {
    Q_OBJECT

private slots:
    void onlyRunsOfTheKind();
    void runsOldestFirstAndKeysInFirstMetOrder();
    void figuresWithoutValueGetNoTrace();
    void driftAndBest();
    void traceDescribedByItsOldestRun();
};

void TestTestHistory::onlyRunsOfTheKind()
{
    const TestHistory history =
        TestHistory::of(AnalyzeMode::kv, {thrustRun(AnalyzeMode::sweep, {500}),
                                          thrustRun(AnalyzeMode::mapping, {600})});
    QVERIFY(history.runs.empty());
    QVERIFY(history.traces.empty());
    // With no runs the times are absent rather than zero.
    QCOMPARE(history.firstRun(), std::nullopt);
    QCOMPARE(history.lastRun(), std::nullopt);
}

void TestTestHistory::runsOldestFirstAndKeysInFirstMetOrder()
{
    // Given newest first, with a mapping run among them. The oldest sweep had no power, so
    // its efficiency figure is first met in the newer one.
    const AnalysisRun newest =
        runOf(AnalyzeMode::sweep,
              {{TelemetryData{.current = 8.0, .power = 100.0, .rpm = 9000, .thrust = 700.0}, 60.0}},
              startMicros + 2 * hour);
    const AnalysisRun oldest =
        runOf(AnalyzeMode::sweep,
              {{TelemetryData{.current = 7.0, .rpm = 8800, .thrust = 650.0}, 60.0}}, startMicros);
    const AnalysisRun other = thrustRun(AnalyzeMode::mapping, {900}, startMicros + hour);
    // The runs go in newest first, so the order checked below can come only from sorting.
    const TestHistory history = TestHistory::of(AnalyzeMode::sweep, {newest, other, oldest});

    QCOMPARE(history.runs.size(), size_t(2));
    QCOMPARE(history.runs[0], oldest);
    QCOMPARE(history.runs[1], newest);
    QCOMPARE(history.firstRun(), oldest.startTime());
    QCOMPARE(history.lastRun(), newest.startTime());
    // Max power was met (without a value) in the oldest run, so it keeps that place.
    QCOMPARE(keysOf(history.traces),
             QStringList({"max_thrust", "max_power", "max_current", "max_rpm", "peak_efficiency"}));

    const FigureTrace& thrust = traceOf(history, "max_thrust");
    QCOMPARE(thrust.values(), (std::vector<double>{650.0, 700.0}));
    QCOMPARE(thrust.first().time, oldest.startTime());
    QCOMPARE(thrust.last().display, QStringLiteral("700.0 g"));
    // A run without a value leaves no reading behind. The trace has one reading for two runs, so
    // an index into readings is not an index into runs.
    QCOMPARE(traceOf(history, "max_power").readings.size(), size_t(1));
}

void TestTestHistory::figuresWithoutValueGetNoTrace()
{
    // No load cell in either run: the max thrust figure is "—" every time.
    const Samples samples{{TelemetryData{.current = 5.0}, 40.0}};
    const TestHistory history = TestHistory::of(
        AnalyzeMode::sweep, {runOf(AnalyzeMode::sweep, samples),
                             runOf(AnalyzeMode::sweep, samples, startMicros + hour)});
    // Only the current was measured, so the other figures of a sweep leave no trace, not even an
    // empty one.
    QCOMPARE(keysOf(history.traces), QStringList({"max_current"}));
}

void TestTestHistory::driftAndBest()
{
    const TestHistory one =
        TestHistory::of(AnalyzeMode::step, {thrustRun(AnalyzeMode::step, {100, 900, 1000})});
    // One reading has nothing to drift from, so the result is empty and not 0.
    QCOMPARE(traceOf(one, "settled_thrust").drift(), std::nullopt);

    // Settled thrust 1000, 1200, 1200 g: the first 1200 is the best; drift +200.
    const TestHistory history =
        TestHistory::of(AnalyzeMode::step,
                        {thrustRun(AnalyzeMode::step, {100, 1000, 1000}, startMicros),
                         thrustRun(AnalyzeMode::step, {100, 1200, 1200}, startMicros + hour),
                         thrustRun(AnalyzeMode::step, {100, 1200, 1200}, startMicros + 2 * hour)});
    const FigureTrace& settled = traceOf(history, "settled_thrust");
    // Drift is the last reading minus the first: 1200 - 1000 = 200.
    QCOMPARE(settled.drift(), 200.0);
    // Checked before best() is dereferenced below, since it is empty for some figures.
    QVERIFY(settled.best());
    QCOMPARE(settled.best()->value, 1200.0);
    // The second and third runs tie at 1200. The earlier one holds the title, so a later run has
    // to beat the best and not just equal it.
    QCOMPARE(settled.best()->time, history.runs[1].startTime());

    // Lower is better: the smallest rise time wins.
    const FigureTrace& rise = traceOf(history, "rise_time");
    QCOMPARE(rise.trend, FigureTrend::lowerIsBetter);
    QCOMPARE(rise.best()->time, history.runs[0].startTime());

    // Neutral figures have no best.
    QCOMPARE(traceOf(history, "held_for").best(), std::nullopt);
}

void TestTestHistory::traceDescribedByItsOldestRun()
{
    // The 30 A run is the older one although it is passed second.
    const TestHistory history = TestHistory::of(
        AnalyzeMode::ir, {batteryRun(startMicros + hour, 20.0), batteryRun(startMicros, 30.0)});
    const FigureTrace& sag = traceOf(history, "sag");
    // The current in the label comes from the oldest run, even though the newer run went only to
    // 20 A.
    QCOMPARE(sag.label, QStringLiteral("Sag at 30.0 A"));
    QCOMPARE(unitSymbol(sag.unit), QStringLiteral("V"));
    QCOMPARE(sag.trend, FigureTrend::lowerIsBetter);
    QCOMPARE(sag.readings.size(), size_t(2));
    // Each reading keeps the text of its own run: 0.02 * 20 = 0.40 V, under a label that speaks of
    // 30.0 A.
    QCOMPARE(sag.last().display, QStringLiteral("0.40 V"));
}

QTEST_GUILESS_MAIN(TestTestHistory)
#include "test_test_history.moc"

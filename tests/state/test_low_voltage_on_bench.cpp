// The low-voltage cut on the virtual bench, in a manual clock's time: a pack that a long
// program runs down cuts it once it has stayed below the floor for a second, with the cut on
// record in the report; a sag shorter than that, a cut switched off or a bench supply cuts
// nothing; direct control only warns.

#include "app_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "l10n/limit_texts.h"
#include "l10n/s.h"
#include "support/report_file.h"

#include <algorithm>
#include <cmath>

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::readReportFile;
using corvane::testing::TaskProbe;

namespace {

// The default profile's six cells at the default 3.3 V.
constexpr double packFloor = 6 * LowVoltageCut::defaultVoltsPerCell;

void chooseEndurance(AppState& state, qint64 seconds)
{
    state.setMode(AnalyzeMode::endurance);
    state.setParam(QStringLiteral("throttle"), WireNumber(qint64(70)));
    state.setParam(QStringLiteral("duration"), WireNumber(seconds));
}

QStringList warningsWith(const AppState& state, const QString& part)
{
    QStringList lines;
    for (const LogEntry& entry : state.logs()) {
        if (entry.level == LogLevel::warning && entry.message.contains(part))
            lines.append(entry.message);
    }
    return lines;
}

// Sags the pack's reading by far more than the pack holds above its floor, for `ms`.
void sag(AppOnVirtualBench& app, qint64 ms)
{
    BenchFaults faults = app.config().faults;
    faults.packSagVolts = 6.0;
    app.bench().setFaults(faults);
    app.run(ms);
    faults.packSagVolts = 0;
    app.bench().setFaults(faults);
}

} // namespace

class TestLowVoltageOnBench : public QObject {
    Q_OBJECT

private slots:
    void dischargingPackCutsTheProgramAndTheReportSaysSo();
    void benchCuttingAFailingPackFirstNamesTheVoltage();
    void onlyALastingSagCutsAProgram_data();
    void onlyALastingSagCutsAProgram();
    void directControlWarnsAndCutsNothing();
    void settingIsKeptAcrossStarts();
};

void TestLowVoltageOnBench::dischargingPackCutsTheProgramAndTheReportSaysSo()
{
    VirtualBenchConfig config;
    config.faults.dischargingPackMah = 1000;
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    chooseEndurance(state, 600);
    state.startCurrentProcedure();
    QVERIFY(state.analyzing());
    app.run(600'000);

    QVERIFY(!state.analyzing());
    QCOMPARE(state.runEnd(), std::optional(RunEndCause::lowVoltage));
    QCOMPARE(state.endReason(), std::optional(RunEndReason::lowVoltage));
    // The motor is put down to idle as after any cut, not left at the program's throttle.
    QCOMPARE(state.throttlePercent(), 0.0);

    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.currentRun()));
    QVERIFY(stored);
    QVERIFY(!stored->completed());
    QCOMPARE(stored->endReason(), std::optional(RunEndReason::lowVoltage));
    const std::optional<RunEndLimit> cut = stored->endLimit();
    QVERIFY(cut);
    QCOMPARE(cut->code, LimitCode::voltage);
    QVERIFY(cut->limit && qAbs(*cut->limit - packFloor) < 1e-9);
    QVERIFY2(cut->reading && *cut->reading < packFloor, qPrintable(QString::number(*cut->reading)));

    // The pack stayed below the floor for a second before the cut, and not much longer.
    const RunSamples& samples = stored->samples();
    // The start of the last stretch below the floor; NaN while above it.
    double belowSince = std::nan("");
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> volts = samples.voltage.at(i);
        if (volts && *volts >= packFloor)
            belowSince = std::nan("");
        else if (volts && std::isnan(belowSince))
            belowSince = samples.timestamps[i];
    }
    QVERIFY(!std::isnan(belowSince));
    const double heldSeconds = cut->atSeconds - belowSince;
    QVERIFY2(heldSeconds >= 0.95 && heldSeconds < 1.3, qPrintable(QString::number(heldSeconds)));
    // Well before the plan's end: the pack, not the plan, ended it.
    QVERIFY(cut->atSeconds < 590);

    const S& s = S::english();
    const std::optional<QString> why =
        runEndText(s, DisplayUnits{}, stored->endReason(), stored->endLimit());
    QVERIFY(why);
    QVERIFY2(why->startsWith(QStringLiteral("Stopped: the pack stayed below the low-voltage cut "
                                            "(limit 19.80 V, last reading ")),
             qPrintable(*why));
    QCOMPARE(runEndBadge(s, *stored->endReason()), QStringLiteral("Low voltage"));
    const QStringList cutLines =
        warningsWith(state, QStringLiteral("The program was cut: the pack stayed below"));
    QCOMPARE(cutLines.size(), 1);
    QVERIFY(std::any_of(state.logs().begin(), state.logs().end(), [](const LogEntry& entry) {
        return entry.message ==
               QStringLiteral("Program cut: the pack stayed below its low-voltage cut.");
    }));
    QVERIFY2(cutLines.front().contains(QStringLiteral("Voltage limit 19.80 V")),
             qPrintable(cutLines.front()));
}

// A pack so small that it collapses within the second the program waits: the bench's own
// battery-low cut comes first, and the report still says it was the pack.
void TestLowVoltageOnBench::benchCuttingAFailingPackFirstNamesTheVoltage()
{
    VirtualBenchConfig config;
    config.faults.dischargingPackMah = 40;
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    chooseEndurance(state, 600);
    state.startCurrentProcedure();
    app.run(120'000);

    QVERIFY(!state.analyzing());
    const std::optional<AnalysisRun> stored = readReportFile(app.reportPath(*state.currentRun()));
    QVERIFY(stored);
    QCOMPARE(stored->endReason(), std::optional(RunEndReason::benchLimitCut));
    const std::optional<RunEndLimit> cut = stored->endLimit();
    QVERIFY(cut);
    QCOMPARE(cut->code, LimitCode::voltage);
    QVERIFY(cut->limit && qAbs(*cut->limit - packFloor) < 1e-9);
    const std::optional<QString> why =
        runEndText(S::english(), DisplayUnits{}, stored->endReason(), stored->endLimit());
    QVERIFY(why);
    QVERIFY2(why->contains(QStringLiteral("Voltage")), qPrintable(*why));
}

void TestLowVoltageOnBench::onlyALastingSagCutsAProgram_data()
{
    QTest::addColumn<qint64>("sagMs");
    QTest::addColumn<bool>("cutOn");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("cuts");

    QTest::newRow("a momentary sag") << qint64(600) << true << 6 << false;
    QTest::newRow("a sag of a second and a half") << qint64(1'500) << true << 6 << true;
    QTest::newRow("the cut switched off") << qint64(5'000) << false << 6 << false;
    QTest::newRow("a bench supply, zero cells") << qint64(5'000) << true << 0 << false;
}

void TestLowVoltageOnBench::onlyALastingSagCutsAProgram()
{
    QFETCH(qint64, sagMs);
    QFETCH(bool, cutOn);
    QFETCH(int, cells);
    QFETCH(bool, cuts);

    VirtualBenchConfig config;
    config.profiles.front().cells = cells;
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    state.lowVoltageSetting().setOn(cutOn);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    chooseEndurance(state, 20);
    state.startCurrentProcedure();
    app.run(5'000);
    sag(app, sagMs);
    app.run(22'000);

    QVERIFY(!state.analyzing());
    QCOMPARE(state.endReason() == RunEndReason::lowVoltage, cuts);
    QCOMPARE(state.runEnd(), std::optional(cuts ? RunEndCause::lowVoltage : RunEndCause::finished));
}

void TestLowVoltageOnBench::directControlWarnsAndCutsNothing()
{
    AppOnVirtualBench app;
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    TaskProbe<void> throttle(state.setThrottle(40));
    app.run(2'000);
    QVERIFY(throttle.succeeded());
    QVERIFY(!state.packLow());

    QSignalSpy limitChanges(&state, &AppState::limitChanged);
    BenchFaults faults;
    faults.packSagVolts = 6.0;
    app.bench().setFaults(faults);
    app.run(900);
    QVERIFY(!state.packLow());
    app.run(1'000);
    QVERIFY(state.packLow());
    QVERIFY(limitChanges.count() > 0);
    QVERIFY(state.armed());
    QCOMPARE(state.throttlePercent(), 40.0);
    QCOMPARE(warningsWith(state, QStringLiteral("low-voltage cut")).size(), 1);

    app.bench().setFaults(BenchFaults{});
    app.run(500);
    QVERIFY(!state.packLow());
    QVERIFY(state.armed());

    // A low pack is not remembered past its link: the next one may be another pack.
    app.bench().setFaults(faults);
    app.run(1'500);
    QVERIFY(state.packLow());
    TaskProbe<void> leaving(app.device().disconnect());
    app.run(500);
    QVERIFY(!state.isConnected());
    QVERIFY(!state.packLow());
}

void TestLowVoltageOnBench::settingIsKeptAcrossStarts()
{
    AppOnVirtualBench app;
    QCOMPARE(app.state().lowVoltageSetting().cut(), LowVoltageCut{});
    app.state().lowVoltageSetting().setVoltsPerCell(3.45);
    app.state().lowVoltageSetting().setOn(false);
    app.restart();
    QCOMPARE(app.state().lowVoltageSetting().cut(),
             (LowVoltageCut{.on = false, .voltsPerCell = 3.45}));

    // Beyond a full cell the cut would stop every program at its first step.
    app.state().lowVoltageSetting().setVoltsPerCell(9);
    QCOMPARE(app.state().lowVoltageSetting().cut().voltsPerCell, LowVoltageCut::maxVoltsPerCell);
}

QTEST_GUILESS_MAIN(TestLowVoltageOnBench)
#include "test_low_voltage_on_bench.moc"

/*
 * Checks the comparison of two runs from the bottom up: first the text of a signed number, then
 * the change and verdict for a single pair of values, then whole runs with their settings,
 * figures, bench and start time. Run a is the reference and run b is judged against it, so a
 * change is b minus a and swapping the runs turns the verdicts round. Table rows hold optionals,
 * because a missing value and a missing text are results in their own right.
 */
#include "domain/format_signed.h"
#include "domain/run_comparison.h"
#include "support/run_builder.h"

#include <QTest>

using namespace corvane;
using namespace corvane::testruns;

// These types travel through table columns as QVariants. The declarations specialise a Qt template
// and must stand at global scope.
Q_DECLARE_METATYPE(corvane::FigureTrend)
Q_DECLARE_METATYPE(corvane::DeltaVerdict)
Q_DECLARE_METATYPE(corvane::Unit)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Typed empty optionals for the table rows: a streamed cell must have exactly the type of its
// column, which a bare std::nullopt does not.
const std::optional<double> none;
const std::optional<QString> noText;

// Builds a new run from the parts of the old one with other parameters, so a test can start from
// emptyRun and vary just the settings.
AnalysisRun withParams(AnalysisRun run, const ParamValues& params)
{
    return AnalysisRun(run.mode(), run.startMicros(), run.bench(), run.name(), params,
                       run.profile(), run.samples());
}

// A WireNumber can be made from a double or a qint64, so a test can give the same setting in
// either form.
ParamValues paramsOf(std::initializer_list<std::pair<const char*, WireNumber>> entries)
{
    ParamValues params;
    for (const auto& [key, value] : entries)
        params.set(QString::fromLatin1(key), value);
    return params;
}

QStringList keysOf(const std::vector<FigureDelta>& deltas)
{
    QStringList keys;
    for (const FigureDelta& delta : deltas)
        keys << delta.key;
    return keys;
}

// Returns a reference into the vector passed in, so keep that vector if the reference is to
// outlive the statement. An unknown key ends the whole test program through qFatal, which does not
// return; that is why nothing follows the call.
const FigureDelta& deltaOf(const std::vector<FigureDelta>& deltas, const QString& key)
{
    for (const FigureDelta& delta : deltas) {
        if (delta.key == key)
            return delta;
    }
    qFatal("no figure %s", qPrintable(key));
}

} // namespace

class TestRunComparison : public QObject {
    Q_OBJECT

private slots:
    void formatSignedText_data();
    void formatSignedText();
    void verdicts_data();
    void verdicts();
    void settingsAsShown();
    void figuresOfBothRuns();
    void swappedJudgesTheOtherWay();
    void benchDeviceAndTimeApart();
};

void TestRunComparison::formatSignedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<int>>("decimals");
    QTest::addColumn<QString>("text");
    // An empty optional leaves the decimals to the size of the number: none from 100 up, one from
    // 10 up, two below that. The rows at exactly 100 and 10 pin both limits.
    const std::optional<int> byMagnitude;
    QTest::newRow("hundreds") << 123.4 << byMagnitude << "+123";
    QTest::newRow("exactly 100") << 100.0 << byMagnitude << "+100";
    // The expected sign is the typographic minus, not the hyphen on the keyboard, and the size is
    // judged without the sign: 12.34 gets one decimal.
    QTest::newRow("tens, negative") << -12.34 << byMagnitude << "−12.3";
    QTest::newRow("exactly 10") << 10.0 << byMagnitude << "+10.0";
    QTest::newRow("below 10") << 5.0 << byMagnitude << "+5.00";
    QTest::newRow("tiny") << 0.004 << byMagnitude << "+0.00";
    // Negative zero is not less than zero, so it gets a plus.
    QTest::newRow("negative zero") << -0.0 << byMagnitude << "+0.00";
    // The sign comes from the value before rounding: −0.04 is negative, so the minus stays
    // although the digits show zero.
    QTest::newRow("rounds to zero, keeps its sign") << -0.04 << std::optional<int>(1) << "−0.0";
    QTest::newRow("given decimals") << 2.0 << std::optional<int>(1) << "+2.0";
}

void TestRunComparison::formatSignedText()
{
    QFETCH(double, value);
    QFETCH(std::optional<int>, decimals);
    QFETCH(QString, text);
    QCOMPARE(formatSigned(value, decimals), text);
}

void TestRunComparison::verdicts_data()
{
    QTest::addColumn<FigureTrend>("trend");
    QTest::addColumn<std::optional<double>>("valueA");
    QTest::addColumn<std::optional<double>>("valueB");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<std::optional<QString>>("changeText");
    QTest::addColumn<std::optional<QString>>("relativeText");
    QTest::addColumn<DeltaVerdict>("verdict");
    const auto higher = FigureTrend::higherIsBetter, lower = FigureTrend::lowerIsBetter,
               neutral = FigureTrend::neutral;
    // Both helpers wrap a cell in the exact optional type of its column. QString reads the literal
    // as UTF-8, which the minus and degree signs need.
    const auto text = [](const char* value) { return std::optional<QString>(value); };
    const auto value = [](double number) { return std::optional<double>(number); };
    // 5 / 1000 is 0.5 %, under the 1 % limit, so the change is shown but not judged as better.
    QTest::newRow("within 1 %") << higher << value(1000) << value(1005) << Unit::gram
                                << text("+5.00 g") << text("+0.5 %") << DeltaVerdict::same;
    QTest::newRow("higher and better") << higher << value(1000) << value(1020) << Unit::gram
                                       << text("+20.0 g") << text("+2.0 %") << DeltaVerdict::better;
    // The percentage is relative to run a: −20 / 1020 is −1.96 %, shown as −2.0 %.
    QTest::newRow("higher and worse") << higher << value(1020) << value(1000) << Unit::gram
                                      << text("−20.0 g") << text("−2.0 %") << DeltaVerdict::worse;
    QTest::newRow("lower and better") << lower << value(50) << value(40) << Unit::none
                                      << text("−10.0") << text("−20.0 %") << DeltaVerdict::better;
    QTest::newRow("lower and worse") << lower << value(40) << value(50) << Unit::celsius
                                     << text("+10.0 °C") << text("+25.0 %") << DeltaVerdict::worse;
    // A neutral figure that changes by more than the limit is neither better nor worse, just
    // moved.
    QTest::newRow("no better direction")
        << neutral << value(5) << value(6) << Unit::second << text("+1.00 s") << text("+20.0 %")
        << DeltaVerdict::moved;
    QTest::newRow("unchanged, neutral") << neutral << value(5) << value(5) << Unit::second
                                        << text("+0.00 s") << text("+0.0 %") << DeltaVerdict::same;
    // Nothing can be expressed as a percentage of zero, so the relative text is missing and the 1
    // % limit does not apply. Even 0.001 g, which prints as +0.00 g, counts as better.
    QTest::newRow("from zero, up") << higher << value(0) << value(0.001) << Unit::gram
                                   << text("+0.00 g") << noText << DeltaVerdict::better;
    QTest::newRow("from zero, up, lower is better")
        << lower << value(0) << value(0.001) << Unit::volt << text("+0.00 V") << noText
        << DeltaVerdict::worse;
    QTest::newRow("zero to zero") << higher << value(0) << value(0) << Unit::gram << text("+0.00 g")
                                  << noText << DeltaVerdict::same;
    // The change is divided by the size of the reference: −90 − (−100) = 10, over 100, is +10 %.
    // Dividing by −100 would turn the sign round.
    QTest::newRow("negative reference")
        << higher << value(-100) << value(-90) << Unit::gram << text("+10.0 g") << text("+10.0 %")
        << DeltaVerdict::better;
    // With one side missing there is neither change nor percentage, and no verdict, whichever side
    // it is.
    QTest::newRow("only b has it")
        << higher << none << value(3) << Unit::gram << noText << noText << DeltaVerdict::unknown;
    QTest::newRow("only a has it")
        << lower << value(3) << none << Unit::gram << noText << noText << DeltaVerdict::unknown;
}

void TestRunComparison::verdicts()
{
    QFETCH(FigureTrend, trend);
    QFETCH(std::optional<double>, valueA);
    QFETCH(std::optional<double>, valueB);
    QFETCH(Unit, unit);
    QFETCH(std::optional<QString>, changeText);
    QFETCH(std::optional<QString>, relativeText);
    QFETCH(DeltaVerdict, verdict);
    // Label and display texts stay at their defaults, which shows that the change and the verdict
    // come from values, unit and trend alone.
    const FigureDelta delta{.key = QStringLiteral("figure"),
                            .unit = unit,
                            .trend = trend,
                            .valueA = valueA,
                            .valueB = valueB};
    QCOMPARE(delta.changeText(), changeText);
    QCOMPARE(delta.relativeText(), relativeText);
    QCOMPARE(delta.verdict(), verdict);
}

void TestRunComparison::settingsAsShown()
{
    // Run b is a KV run: it is read with the sweep's parameters all the same.
    const AnalysisRun a =
        withParams(emptyRun(AnalyzeMode::sweep), paramsOf({{"minThrottle", WireNumber(20.0)},
                                                           {"maxThrottle", WireNumber(80.0)},
                                                           {"step", WireNumber(10.0)},
                                                           {"dwellTime", WireNumber(2.5)}}));
    // Its minThrottle is an integer where run a has a double, and it lacks step but has steps, a
    // parameter the sweep does not know.
    const AnalysisRun b =
        withParams(emptyRun(AnalyzeMode::kv), paramsOf({{"minThrottle", WireNumber(qint64(20))},
                                                        {"maxThrottle", WireNumber(90.0)},
                                                        {"dwellTime", WireNumber(2.0)},
                                                        {"steps", WireNumber(qint64(8))}}));
    const RunComparison comparison(a, b);
    const std::vector<SettingDelta> settings = comparison.settings();
    // The list follows the kind of run a, so steps does not appear and the missing step becomes a
    // dash.
    QCOMPARE(settings.size(), size_t(4));
    QCOMPARE(settings[0], (SettingDelta{"minThrottle", "Min throttle", "20 %", "20 %"}));
    QCOMPARE(settings[1], (SettingDelta{"maxThrottle", "Max throttle", "80 %", "90 %"}));
    QCOMPARE(settings[2], (SettingDelta{"step", "Step", "10 %", "—"}));
    // Whole numbers are shown without decimals, 2 s, and others with two, 2.50 s.
    QCOMPARE(settings[3], (SettingDelta{"dwellTime", "Dwell time", "2.50 s", "2 s"}));

    // A setting that only one run has is not counted as changed, so step is left out although 10 %
    // and a dash differ. The minimum throttle is equal despite its two number types.
    const std::vector<SettingDelta> changed = comparison.changedSettings();
    QCOMPARE(changed.size(), size_t(2));
    QCOMPARE(changed[0].key, QStringLiteral("maxThrottle"));
    QCOMPARE(changed[1].key, QStringLiteral("dwellTime"));
    QVERIFY(!comparison.sameSettings());
    QVERIFY(RunComparison(a, a).sameSettings());
}

void TestRunComparison::figuresOfBothRuns()
{
    // Run a has no power, so no efficiency figure; run b has one, which comes last.
    const AnalysisRun a = runOf(AnalyzeMode::sweep, {{TelemetryData{.thrust = 1000.0}, 50.0}});
    const AnalysisRun b = runOf(
        AnalyzeMode::sweep,
        {{TelemetryData{.current = 8.0, .power = 100.0, .rpm = 9000, .thrust = 1020.0}, 50.0}});
    const std::vector<FigureDelta> deltas = RunComparison(a, b).figures();
    // The order is that of run a's figures; one that only run b has is added at the end.
    QCOMPARE(keysOf(deltas),
             QStringList({"max_thrust", "max_power", "max_current", "max_rpm", "peak_efficiency"}));

    // 1000 to 1020 g is +2 %, beyond the 1 % limit and in the better direction.
    const FigureDelta& thrust = deltaOf(deltas, "max_thrust");
    QCOMPARE(thrust.displayA, QStringLiteral("1000.0 g"));
    QCOMPARE(thrust.displayB, QStringLiteral("1020.0 g"));
    QCOMPARE(thrust.label, QStringLiteral("Max thrust"));
    QCOMPARE(thrust.verdict(), DeltaVerdict::better);

    const FigureDelta& power = deltaOf(deltas, "max_power");
    QCOMPARE(power.displayA, QStringLiteral("—"));
    QCOMPARE(power.valueA, none);
    QCOMPARE(power.verdict(), DeltaVerdict::unknown);

    // Run a has no such figure, so its side becomes a dash, while the unit and trend come from run
    // b. The efficiency itself is 1020 g / 100 W = 10.20 g/W.
    const FigureDelta& efficiency = deltaOf(deltas, "peak_efficiency");
    QCOMPARE(efficiency.displayA, QStringLiteral("—"));
    QCOMPARE(efficiency.displayB, QStringLiteral("10.20 g/W"));
    QCOMPARE(unitSymbol(efficiency.unit), QStringLiteral("g/W"));
    QCOMPARE(efficiency.trend, FigureTrend::higherIsBetter);
    QCOMPARE(efficiency.changeText(), noText);
    QCOMPARE(efficiency.verdict(), DeltaVerdict::unknown);
}

void TestRunComparison::swappedJudgesTheOtherWay()
{
    // Thrust up 2 %, rise time down from 0.30 s to 0.20 s: both better; swapped, both worse.
    const AnalysisRun a =
        thrustRun(AnalyzeMode::step, {100, 400, 900, 950, 1000, 1000, 1000, 1000, 1000, 1000});
    // The settled thrust is 1020 g and the threshold 100 + 0.9 × 920 = 928 g, so 900 falls short
    // and the third reading, 1000, passes after 0.20 s.
    const AnalysisRun b =
        thrustRun(AnalyzeMode::step, {100, 900, 1000, 1020, 1020, 1020, 1020, 1020, 1020, 1020},
                  startMicros + 3'600'000'000);
    const RunComparison comparison(a, b);
    QCOMPARE(deltaOf(comparison.figures(), "rise_time").verdict(), DeltaVerdict::better);
    QCOMPARE(deltaOf(comparison.figures(), "settled_thrust").verdict(), DeltaVerdict::better);
    QCOMPARE(deltaOf(comparison.figures(), "held_for").verdict(), DeltaVerdict::same);
    // Thrust and rise time make the two. Neither run goes above its settled level, so the
    // overshoot is equal, as is the time held.
    QCOMPARE(comparison.betterCount(), 2);
    QCOMPARE(comparison.worseCount(), 0);

    const RunComparison back = comparison.swapped();
    // Swapping makes the old run b the new reference.
    QCOMPARE(back.a(), b);
    QCOMPARE(deltaOf(back.figures(), "settled_thrust").changeText(), QStringLiteral("−20.0 g"));
    QCOMPARE(back.betterCount(), 0);
    // Judged from the other side, thrust falls by 20 / 1020, still more than 1 %, and the rise
    // time grows from 0.20 to 0.30 s, so both turn to worse.
    QCOMPARE(back.worseCount(), 2);
}

void TestRunComparison::benchDeviceAndTimeApart()
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207 1750KV");
    const AnalysisRun plain = emptyRun(AnalyzeMode::sweep);
    // Starts 90 s after the plain run, the offset being in microseconds, and has neither bench nor
    // motor profile.
    const AnalysisRun later(AnalyzeMode::sweep, startMicros + 90'000'000, std::nullopt, QString(),
                            ParamValues(), std::nullopt);
    const AnalysisRun onBench(AnalyzeMode::sweep, startMicros, QStringLiteral("Corvane-01"),
                              QString(), ParamValues(), profile);

    // Both stay equal although the start times differ: neither check looks at the time, and a
    // missing bench or profile does not by itself make two runs differ.
    QVERIFY(RunComparison(plain, later).sameBench());
    QVERIFY(RunComparison(plain, later).sameDevice());
    QVERIFY(!RunComparison(plain, onBench).sameBench());
    QVERIFY(!RunComparison(plain, onBench).sameDevice());
    // The distance comes out positive in both orders, so it does not tell which run came first.
    QCOMPARE(RunComparison(later, plain).apart(), std::chrono::seconds(90));
    QCOMPARE(RunComparison(plain, later).apart(), std::chrono::seconds(90));
}

QTEST_GUILESS_MAIN(TestRunComparison)
#include "test_run_comparison.moc"

/*
 * Checks two judgments on one telemetry sample: passedBy, which names a limit as soon as a reading
 * is above it, and exceededBy, which for some quantities waits for a margin beyond it. Each table
 * row sends the same sample through both. The other slots build the limits from a motor profile,
 * or from no profile, where unusable values must leave no limit behind.
 */
#include "domain/run_limits.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(RunLimits)
Q_DECLARE_METATYPE(TelemetryData)

class TestRunLimits : public QObject {
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void ofTakesOnlyPositiveProfileValues();
    void noProfileMeansNoLimits();
};

void TestRunLimits::checks_data()
{
    QTest::addColumn<RunLimits>("limits");
    QTest::addColumn<TelemetryData>("sample");
    QTest::addColumn<QString>("passed");   // empty: none
    QTest::addColumn<QString>("exceeded"); // empty: none

    // An absent limit. The constructor is positional, in the order current, rpm, ESC temperature,
    // motor temperature, thrust, so a misplaced value would silently limit another quantity.
    const std::nullopt_t no = std::nullopt;
    const RunLimits current(30.0, no, no, no, no);
    const RunLimits escTemp(no, no, 80.0, no, no);
    const RunLimits all(30.0, 20000.0, 80.0, 70.0, 1000.0);

    QTest::newRow("30 A: 32 warns") << current << TelemetryData{.current = 32} << "current"
                                    << "";
    // The current may run 10 % over: 30 · 1.1 = 33. Both comparisons are strict, so exactly 33
    // still only warns, and exactly 30 further down does not even do that.
    QTest::newRow("30 A: 33 is at the cut") << current << TelemetryData{.current = 33} << "current"
                                            << "";
    QTest::newRow("30 A: 33.1 cuts") << current << TelemetryData{.current = 33.1} << "current"
                                     << "current";
    QTest::newRow("30 A: exactly 30") << current << TelemetryData{.current = 30} << ""
                                      << "";
    QTest::newRow("ESC 80: 80") << escTemp << TelemetryData{.escTemp = 80} << ""
                                << "";
    // Temperatures have no margin: half a degree above the limit both warns and cuts.
    QTest::newRow("ESC 80: 80.5") << escTemp << TelemetryData{.escTemp = 80.5} << "esc_temp"
                                  << "esc_temp";
    // The margin applies to rpm too: 20000 · 1.1 = 22000, and the sample is one turn above.
    QTest::newRow("rpm whole numbers") << all << TelemetryData{.rpm = 22001} << "rpm"
                                       << "rpm";
    // Five percent over the thrust limit warns without cutting, unlike a temperature.
    QTest::newRow("thrust") << all << TelemetryData{.thrust = 1050} << "thrust"
                            << "";
    QTest::newRow("motor temp") << all << TelemetryData{.motorTemp = 70.1} << "motor_temp"
                                << "motor_temp";
    // The two answers can name different limits. 31 A passes 30 and comes first in the order, but
    // stays below the cut at 33, so exceededBy goes on to the ESC temperature at 95.
    QTest::newRow("table order: current before temperatures")
        << all << TelemetryData{.current = 31, .escTemp = 95, .motorTemp = 95} << "current"
        << "esc_temp";
    QTest::newRow("table order: rpm before thrust")
        << all << TelemetryData{.rpm = 30000, .thrust = 2000} << "rpm"
        << "rpm";
    QTest::newRow("table order: esc before motor")
        << all << TelemetryData{.escTemp = 81, .motorTemp = 71} << "esc_temp"
        << "esc_temp";
    // A voltage has no limit here, and the readings that are limited are missing from the sample;
    // a missing reading passes nothing.
    QTest::newRow("missing readings skipped") << all << TelemetryData{.voltage = 99} << ""
                                              << "";
    QTest::newRow("absent limit skipped")
        << escTemp << TelemetryData{.current = 500, .rpm = 90000, .thrust = 9000} << ""
        << "";
}

void TestRunLimits::checks()
{
    QFETCH(RunLimits, limits);
    QFETCH(TelemetryData, sample);
    QFETCH(QString, passed);
    QFETCH(QString, exceeded);
    // Compared by stored name, so a failure prints which limit it was.
    const auto nameOf = [](const std::optional<LimitCode>& code) {
        // No code becomes an empty string, which is how the table writes "none".
        return code ? limitCodeName(*code) : QString();
    };
    QCOMPARE(nameOf(limits.passedBy(sample)), passed);
    QCOMPARE(nameOf(limits.exceededBy(sample)), exceeded);
}

// A zero or negative profile value stands for no limit and is dropped; taken literally, a maximum
// current of 0 would flag every positive current.
void TestRunLimits::ofTakesOnlyPositiveProfileValues()
{
    MotorProfile profile;
    profile.maxCurrent = 0;
    profile.maxRpm = 12000;
    profile.maxEscTemp = -5;
    profile.maxMotorTemp = 90;
    profile.maxThrust = 1500;
    const RunLimits limits = RunLimits::of(profile);
    QCOMPARE(limits, RunLimits(std::nullopt, 12000.0, std::nullopt, 90.0, 1500.0));
    // The readings are aimed at the two dropped limits, so 1000 on each must pass unnoticed.
    QCOMPARE(limits.passedBy(TelemetryData{.current = 1000, .escTemp = 1000}), std::nullopt);
}

void TestRunLimits::noProfileMeansNoLimits()
{
    const RunLimits limits = RunLimits::of(std::nullopt);
    QVERIFY(limits.isEmpty());
    // Sets a huge reading for each of the five limited quantities, so a single limit left over
    // would show up in the answers below.
    const TelemetryData hot{
        .current = 1e6, .rpm = 1000000, .thrust = 1e6, .escTemp = 500, .motorTemp = 500};
    QCOMPARE(limits.exceededBy(hot), std::nullopt);
    QCOMPARE(limits.passedBy(hot), std::nullopt);
}

QTEST_GUILESS_MAIN(TestRunLimits)
#include "test_run_limits.moc"

/*
 * Checks the thrust coefficient (Ct), figure of merit (FM) and normalised thrust that
 * PropellerCoefficients works out for steady steps. The ofStep tests build a single step by hand
 * and compare with worked numbers or check which figures are absent. The of tests start from raw
 * samples, let SteadySteps find the steps, and then look at the mean Ct and the air density used.
 * A figure whose inputs are missing must come back empty, not as zero or NaN.
 */
#include "domain/propeller_coefficients.h"

#include <QTest>

using namespace corvane;

namespace {

// 5 × 0.0254 m. ofStep takes metres, whereas a profile holds its diameter in inches.
constexpr double fiveInches = 0.127; // m

// A step holding the given means (absent where none), n = 20.
SteadyStep stepOf(double throttle, std::optional<double> thrust, std::optional<double> rpm,
                  std::optional<double> power)
{
    // The readings start out empty and are then filled by StepReading index. An absent mean gets a
    // count of 0, so mean and count agree.
    SteadyStep step{throttle, 0, 4, 1, 20, {}, std::nullopt};
    step.readings[size_t(StepReading::thrust)] = ReadingStats{thrust, 1.0, thrust ? 20 : 0};
    step.readings[size_t(StepReading::rpm)] = ReadingStats{rpm, 10.0, rpm ? 20 : 0};
    step.readings[size_t(StepReading::power)] = ReadingStats{power, 0.5, power ? 20 : 0};
    return step;
}

// Samples of steps at the given throttles, each 4 s at 10 samples a second with constant
// readings: thrust, rpm and power scaling with the throttle.
RunSamples stepsAt(std::initializer_list<double> throttles)
{
    RunSamples samples;
    // Time runs on across the steps instead of restarting, so the timestamps keep rising through
    // the whole run.
    double time = 0;
    for (const double throttle : throttles) {
        for (int i = 0; i < 40; ++i, time += 0.1) {
            samples.timestamps.push_back(time);
            samples.throttle.push_back(throttle);
            samples.thrust.push_back(throttle * 10);
            // The cast drops any fraction, but throttle × 200 is whole for the throttles used
            // here. At 50 % a sample reads 500 g, 10 000 rpm and 100 W.
            samples.rpm.push_back(qint64(throttle * 200));
            samples.power.push_back(throttle * 2);
        }
    }
    return samples;
}

MotorProfile profileOf(double inches)
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207 on 5x4.3");
    profile.diameter = inches;
    return profile;
}

// An absent value is near nothing, so a missing figure fails the check instead of being read.
bool near(const std::optional<double>& value, double expected, double tolerance)
{
    return value && qAbs(*value - expected) < tolerance;
}

} // namespace

class TestPropellerCoefficients : public QObject {
    Q_OBJECT

private slots:
    // 500 g at 12000 RPM on 100 W, a 5-inch propeller in standard air, worked by hand:
    // T = 4.90333 N, n = 200 rev/s, D⁴ = 2.60145e-4 m⁴, so ρn²D⁴ = 12.7471 and Ct = 0.38466;
    // A = 0.0126677 m², √(2ρA) = 0.176170, T^1.5 = 10.8577, so FM = 0.61632.
    void aHandComputedStep()
    {
        // The last argument asks for the normalised thrust; with false it must stay empty even
        // though the thrust is known.
        const StepCoefficients coefficients = PropellerCoefficients::ofStep(
            stepOf(60, 500, 12000, 100), fiveInches, standardAirDensity, false);
        QVERIFY2(near(coefficients.ct, 0.38466, 0.00001),
                 qPrintable(QString::number(*coefficients.ct)));
        QVERIFY2(near(coefficients.fm, 0.61632, 0.00001),
                 qPrintable(QString::number(*coefficients.fm)));
        QCOMPARE(coefficients.normalisedThrust, std::nullopt);
    }

    // Thinner air: the same thrust needs a larger coefficient, and is worth more at sea level.
    void theRunsAirEntersEveryFigure()
    {
        const double hotHumid = 1.12387; // 35 °C, 1013.25 hPa, 90 %
        const StepCoefficients coefficients =
            PropellerCoefficients::ofStep(stepOf(60, 500, 12000, 100), fiveInches, hotHumid, true);
        // 500 g × 1.225 / 1.12387 = 544.99 g. Ct grows by the same ratio, from 0.38466 to 0.41928.
        QVERIFY(near(coefficients.normalisedThrust, 544.99, 0.01));
        QVERIFY(near(coefficients.ct, 0.41928, 0.00001));
        // FM goes as 1/√ρ.
        QVERIFY(near(coefficients.fm, 0.61632 * std::sqrt(standardAirDensity / hotHumid), 0.00001));
    }

    void aFigureNeedsItsReadings_data()
    {
        QTest::addColumn<SteadyStep>("step");
        QTest::addColumn<std::optional<double>>("diameter");
        QTest::addColumn<bool>("ct");
        QTest::addColumn<bool>("fm");
        // Spelled as an optional because a row value must have exactly the type of its column.
        const std::optional<double> d = fiveInches;
        QTest::newRow("all readings") << stepOf(50, 400, 10000, 80) << d << true << true;
        QTest::newRow("no rpm") << stepOf(50, 400, std::nullopt, 80) << d << false << true;
        // Ct divides by the square of the speed, so an rpm of 0 counts as no reading. FM does not
        // use the rpm and survives.
        QTest::newRow("rpm 0") << stepOf(50, 400, 0, 80) << d << false << true;
        QTest::newRow("no power") << stepOf(50, 400, 10000, std::nullopt) << d << true << false;
        // FM divides by the power, so 0 W leaves it empty, while Ct never needs the power.
        QTest::newRow("power 0") << stepOf(50, 400, 10000, 0) << d << true << false;
        // A load cell tared under a pull reads below zero: no coefficient, not a NaN.
        QTest::newRow("negative thrust") << stepOf(50, -3, 10000, 80) << d << false << false;
        QTest::newRow("no thrust") << stepOf(50, std::nullopt, 10000, 80) << d << false << false;
        // Both figures depend on the propeller's size, so without a diameter neither exists,
        // however complete the readings.
        QTest::newRow("no diameter")
            << stepOf(50, 400, 10000, 80) << std::optional<double>() << false << false;
    }
    void aFigureNeedsItsReadings()
    {
        QFETCH(SteadyStep, step);
        QFETCH(std::optional<double>, diameter);
        QFETCH(bool, ct);
        QFETCH(bool, fm);
        const StepCoefficients coefficients =
            PropellerCoefficients::ofStep(step, diameter, standardAirDensity, false);
        QCOMPARE(coefficients.ct.has_value(), ct);
        QCOMPARE(coefficients.fm.has_value(), fm);
    }

    // Thrust here goes as the throttle and n² as its square, so Ct falls as 1/throttle and
    // the mean shows which steps it took.
    void theMeanCtTakesOnlyTheStepsAbove30Percent()
    {
        // The samples must split into exactly four steps, since the indexes below rely on it: step
        // 2 is 40 % and step 3 is 80 %.
        const SteadySteps steps = SteadySteps::of(stepsAt({20, 30, 40, 80}));
        QCOMPARE(steps.steps().size(), size_t(4));
        const PropellerCoefficients coefficients =
            PropellerCoefficients::of(steps, profileOf(5), std::nullopt);
        const double at40 = *coefficients.step(2).ct;
        const double at80 = *coefficients.step(3).ct;
        QVERIFY(qAbs(at40 - 2 * at80) < 1e-9 * at40);
        // In standard air Ct is about 0.692 at 40 % and 0.346 at 80 %, so the mean is 0.519.
        // Letting in the 30 % step, at 0.923, would raise it to 0.654 and fail here.
        QVERIFY(near(coefficients.meanCt(), (at40 + at80) / 2, 1e-12));
        QVERIFY(coefficients.standardAir());
        QCOMPARE(coefficients.density(), standardAirDensity);
        QVERIFY(!coefficients.anyNormalised());
    }

    void noStepAbove30PercentHasNoMeanCt()
    {
        // 30 % itself is outside the mean, as the bound is strict. The steps still have their own
        // Ct, so anyCt holds while meanCt is empty.
        const PropellerCoefficients coefficients = PropellerCoefficients::of(
            SteadySteps::of(stepsAt({10, 30})), profileOf(5), std::nullopt);
        QVERIFY(coefficients.anyCt());
        QCOMPARE(coefficients.meanCt(), std::nullopt);
    }

    void conditionsGiveTheDensityAndTheNormalisedThrust_data()
    {
        QTest::addColumn<std::optional<TestConditions>>("conditions");
        QTest::addColumn<bool>("standardAir");
        const std::optional<double> none;
        QTest::newRow("none") << std::optional<TestConditions>() << true;
        // Humidity alone cannot give a density, so these conditions count as standard air, just
        // like having none.
        QTest::newRow("humidity only")
            << std::optional(TestConditions{none, none, none, 60.0}) << true;
        // No pressure is given: the altitude is enough, together with the temperature, to get a
        // density.
        QTest::newRow("temperature and altitude")
            << std::optional(TestConditions{28.0, none, 1200.0, 60.0}) << false;
    }
    void conditionsGiveTheDensityAndTheNormalisedThrust()
    {
        QFETCH(std::optional<TestConditions>, conditions);
        QFETCH(bool, standardAir);
        const PropellerCoefficients coefficients =
            PropellerCoefficients::of(SteadySteps::of(stepsAt({50})), profileOf(5), conditions);
        QCOMPARE(coefficients.standardAir(), standardAir);
        QCOMPARE(coefficients.anyNormalised(), !standardAir);
        // The density is read from the conditions just in the row that can supply one; the other
        // two rows have nothing to dereference.
        const double density = standardAir ? standardAirDensity : *conditions->density();
        QCOMPARE(coefficients.density(), density);
        if (!standardAir)
            QVERIFY(near(coefficients.step(0).normalisedThrust, 500 * standardAirDensity / density,
                         1e-9));
    }

    void withoutAProfileOnlyTheNormalisedThrust()
    {
        // No profile means no diameter, which rules out Ct and FM. Normalising the thrust takes
        // just the air density, so it still works.
        const PropellerCoefficients coefficients = PropellerCoefficients::of(
            SteadySteps::of(stepsAt({50})), std::nullopt, TestConditions{20.0, 1000.0, {}, {}});
        QVERIFY(!coefficients.anyCt());
        QVERIFY(!coefficients.anyFm());
        QVERIFY(coefficients.anyNormalised());
    }
};

// No application object is created; these tests are plain arithmetic and need no event loop.
QTEST_APPLESS_MAIN(TestPropellerCoefficients)
#include "test_propeller_coefficients.moc"

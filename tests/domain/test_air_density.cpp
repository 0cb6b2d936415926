/*
 * Checks the physics of air density and the handling of the conditions a user types in or a file
 * stores. The first tables hold vapour pressure, density and standard pressure against reference
 * figures, within a tolerance for each. The later ones follow TestConditions and ConditionEntry
 * from typed text through the setters to a density, and to JSON and back. Qt Test fills a table
 * from the slot with the _data suffix, then runs the slot of the bare name once per row. No state
 * passes from one test to the next.
 */
#include "domain/air_density.h"
#include "domain/test_conditions.h"

#include <QTest>

using namespace corvane;

namespace {

// Gives the empty value the exact type std::optional<double>, which the density column declares
// and its QFETCH asks for, so it can be streamed into a row as it stands.
std::optional<double> none()
{
    return std::nullopt;
}

} // namespace

class TestAirDensity : public QObject {
    Q_OBJECT

private slots:
    // Steam-table values at saturation; the Magnus form is good to about 0.3 % here.
    void saturationVapourPressureFollowsTheTables_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("pascals");
        QTest::newRow("0 °C") << 0.0 << 611.2;
        QTest::newRow("20 °C") << 20.0 << 2339.0;
        QTest::newRow("30 °C") << 30.0 << 4246.0;
        QTest::newRow("40 °C") << 40.0 << 7384.0;
        // This is the pressure over supercooled water. Over ice the tables give about 103 Pa,
        // which the 0.4 % bound would turn down.
        QTest::newRow("-20 °C") << -20.0 << 125.6;
    }
    void saturationVapourPressureFollowsTheTables()
    {
        QFETCH(double, celsius);
        QFETCH(double, pascals);
        // The tolerance is relative because the pressures span a factor of nearly sixty: it allows
        // 2.4 Pa at 0 °C and 29.5 Pa at 40 °C. A fixed bound wide enough for the top row would
        // hide an error of almost a quarter at -20 °C.
        QVERIFY2(qAbs(saturationVapourPressure(celsius) - pascals) < pascals * 0.004,
                 qPrintable(QString::number(saturationVapourPressure(celsius))));
    }

    void densityOfDryAndHumidAir_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("hpa");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<double>("density");
        // Sea-level standard air.
        QTest::newRow("15 °C, 1013.25 hPa, dry") << 15.0 << 1013.25 << 0.0 << 1.2250;
        // Dry air follows p / (R T): 101325 / (287.05 × 293.15) gives 1.2041.
        QTest::newRow("20 °C, 1013.25 hPa, dry") << 20.0 << 1013.25 << 0.0 << 1.2041;
        // Worked by hand: p_sat(35 °C) = 5617 Pa, p_v = 5055 Pa; the vapour, lighter than the
        // dry air it displaces, takes 2 % off the dry 1.1455.
        QTest::newRow("35 °C, 1013.25 hPa, 90 %") << 35.0 << 1013.25 << 90.0 << 1.1239;
        // Cold air holds little vapour: half of 611.2 Pa is 306 Pa, which takes only about 0.0015
        // off the dry 1.2923. That is still seven times the tolerance, so ignoring the humidity
        // fails here too.
        QTest::newRow("0 °C, 1013.25 hPa, 50 %") << 0.0 << 1013.25 << 50.0 << 1.2908;
        // A high site on a cool day.
        QTest::newRow("10 °C, 795 hPa, 40 %") << 10.0 << 795.0 << 40.0 << 0.9758;
    }
    void densityOfDryAndHumidAir()
    {
        QFETCH(double, celsius);
        QFETCH(double, hpa);
        QFETCH(double, humidity);
        QFETCH(double, density);
        const double computed = airDensity(celsius, hpa, humidity);
        // The message prints five decimals, one more than the expected values have, so that a near
        // miss can be told from the bound.
        QVERIFY2(qAbs(computed - density) < 0.0002, qPrintable(QString::number(computed, 'f', 5)));
    }

    // The standard atmosphere's table.
    void pressureAtAltitudeFollowsTheStandardAtmosphere_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("hpa");
        QTest::newRow("sea level") << 0.0 << 1013.25;
        QTest::newRow("1000 m") << 1000.0 << 898.76;
        QTest::newRow("2000 m") << 2000.0 << 794.98;
        QTest::newRow("5000 m") << 5000.0 << 540.48;
        // A negative altitude is valid input and gives more than the sea-level pressure.
        QTest::newRow("below sea level") << -500.0 << 1074.78;
    }
    void pressureAtAltitudeFollowsTheStandardAtmosphere()
    {
        QFETCH(double, metres);
        QFETCH(double, hpa);
        // An absolute bound is enough here: 0.35 hPa is 0.03 % at sea level and 0.06 % at 5000 m.
        QVERIFY2(qAbs(pressureAtAltitude(metres) - hpa) < 0.35,
                 qPrintable(QString::number(pressureAtAltitude(metres), 'f', 2)));
    }

    void densityNeedsTemperatureAndPressure_data()
    {
        QTest::addColumn<TestConditions>("conditions");
        QTest::addColumn<std::optional<double>>("density");
        // The values go in by position: temperature, pressure, altitude, humidity. They share one
        // type, so two of them swapped would still compile.
        QTest::newRow("all given")
            << TestConditions{35.0, 1013.25, none(), 90.0} << std::optional(1.1239);
        QTest::newRow("no humidity is dry air")
            << TestConditions{15.0, 1013.25, none(), none()} << std::optional(1.2250);
        // The altitude replaces only the pressure; the temperature stays the one given. 1000 m
        // gives 898.76 hPa, and 89876 / (287.05 × 288.15) is 1.0866. With the standard
        // atmosphere's own 8.5 °C at that height it would be 1.1117.
        QTest::newRow("pressure from altitude")
            << TestConditions{15.0, none(), 1000.0, 0.0} << std::optional(1.0866);
        QTest::newRow("no temperature") << TestConditions{none(), 1013.25, none(), 50.0} << none();
        QTest::newRow("no pressure") << TestConditions{20.0, none(), none(), 50.0} << none();
    }
    void densityNeedsTemperatureAndPressure()
    {
        QFETCH(TestConditions, conditions);
        QFETCH(std::optional<double>, density);
        const std::optional<double> computed = conditions.density();
        // QCOMPARE leaves the test on a mismatch, so past this line computed holds a value
        // whenever density does and may be dereferenced.
        QCOMPARE(computed.has_value(), density.has_value());
        if (density)
            QVERIFY2(qAbs(*computed - *density) < 0.0002, qPrintable(QString::number(*computed)));
    }

    // Setting the pressure clears the altitude and the other way round, so the two can't
    // contradict each other when the density is worked out.
    void thePressureOrTheAltitudeGivenLastIsKept()
    {
        TestConditions conditions;
        conditions.set(ConditionField::pressure, 990.0);
        conditions.set(ConditionField::altitude, 400.0);
        QCOMPARE(conditions.pressure, none());
        QCOMPARE(conditions.altitude, std::optional(400.0));
        conditions.set(ConditionField::pressure, 985.0);
        QCOMPARE(conditions.altitude, none());
        QCOMPARE(conditions.pressureHpa(), std::optional(985.0));
        // An empty value clears the field. The altitude went when 985 was set and does not come
        // back, so nothing is left.
        conditions.set(ConditionField::pressure, std::nullopt);
        QVERIFY(conditions.isEmpty());
    }

    void typedEntries_data()
    {
        QTest::addColumn<ConditionField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ConditionEntry>("entry");
        using Kind = ConditionEntry::Kind;
        // Blank text is no error: it reads as the default entry, not as notANumber.
        QTest::newRow("blank") << ConditionField::airTemp << "  " << ConditionEntry{};
        QTest::newRow("point") << ConditionField::airTemp << " 21.5 "
                               << ConditionEntry{Kind::value, 21.5};
        QTest::newRow("decimal comma")
            << ConditionField::pressure << "1004,5" << ConditionEntry{Kind::value, 1004.5};
        // The text carries the minus sign U+2212 instead of the ASCII hyphen and still has to read
        // as negative.
        QTest::newRow("typographic minus")
            << ConditionField::airTemp << "−5" << ConditionEntry{Kind::value, -5.0};
        // The upper end belongs to the range: 100 passes, 100.5 in the next row does not.
        QTest::newRow("range end")
            << ConditionField::humidity << "100" << ConditionEntry{Kind::value, 100.0};
        QTest::newRow("past the range") << ConditionField::humidity << "100.5"
                                        << ConditionEntry{Kind::outOfRange, std::nullopt};
        // 101.3 is an ordinary sea-level reading in kilopascals. It parses as a number, so it is
        // the lower end of the range that catches the mistaken unit.
        QTest::newRow("kPa for hPa") << ConditionField::pressure << "101.3"
                                     << ConditionEntry{Kind::outOfRange, std::nullopt};
        QTest::newRow("words") << ConditionField::altitude << "high"
                               << ConditionEntry{Kind::notANumber, std::nullopt};
        // Number parsers commonly accept this word, so it is turned down as no number before a
        // range has any say.
        QTest::newRow("infinity") << ConditionField::altitude << "inf"
                                  << ConditionEntry{Kind::notANumber, std::nullopt};
    }
    void typedEntries()
    {
        QFETCH(ConditionField, field);
        QFETCH(QString, text);
        QFETCH(ConditionEntry, entry);
        QCOMPARE(ConditionEntry::read(field, text), entry);
    }

    void typedInTheChosenUnit_data()
    {
        QTest::addColumn<ConditionField>("field");
        QTest::addColumn<DisplayUnits>("units");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ConditionEntry>("entry");
        using Kind = ConditionEntry::Kind;
        const DisplayUnits fahrenheit{.temperature = TemperatureUnit::fahrenheit};
        // (50 − 32) × 5 / 9 = 10: the entry holds degrees Celsius whichever unit was typed.
        QTest::newRow("°F kept as °C")
            << ConditionField::airTemp << fahrenheit << "50" << ConditionEntry{Kind::value, 10.0};
        QTest::newRow("a warm room in °F is no reading past 60 °C")
            << ConditionField::airTemp << fahrenheit << "95" << ConditionEntry{Kind::value, 35.0};
        QTest::newRow("the same number in °C is")
            << ConditionField::airTemp << DisplayUnits{} << "95"
            << ConditionEntry{Kind::outOfRange, std::nullopt};
        // The range applies after the conversion: 140 °F is exactly 60 °C and passes, 141 °F is
        // 60.56 °C and does not. Checked on the typed number, 95 and 140 would both fail.
        QTest::newRow("the range's top in °F")
            << ConditionField::airTemp << fahrenheit << "140" << ConditionEntry{Kind::value, 60.0};
        QTest::newRow("past it in °F") << ConditionField::airTemp << fahrenheit << "141"
                                       << ConditionEntry{Kind::outOfRange, std::nullopt};
        QTest::newRow("the pressure has no °F") << ConditionField::pressure << fahrenheit
                                                << "1004.5" << ConditionEntry{Kind::value, 1004.5};
        QTest::newRow("newtons leave the temperature")
            << ConditionField::airTemp << DisplayUnits{.thrust = ThrustUnit::newton} << "21.5"
            << ConditionEntry{Kind::value, 21.5};
    }
    void typedInTheChosenUnit()
    {
        QFETCH(ConditionField, field);
        QFETCH(DisplayUnits, units);
        QFETCH(QString, text);
        QFETCH(ConditionEntry, entry);
        QCOMPARE(ConditionEntry::read(field, text, units), entry);
    }

    void storedConditionsReadBack()
    {
        const TestConditions given{21.5, none(), 350.0, 48.0};
        const Json stored = given.toJson();
        // A condition not given leaves no key at all, not a null, and whole values keep their .0.
        QCOMPARE(QString::fromStdString(stored.dump()),
                 QStringLiteral(R"({"airTempC":21.5,"altitudeM":350.0,"humidityPercent":48.0})"));
        QCOMPARE(TestConditions::fromJson(stored), given);
    }

    void unreadableStoredValuesReadAsNotGiven_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<TestConditions>("conditions");
        // An unusable member is dropped by itself; its neighbours still read.
        QTest::newRow("text for a number") << R"({"airTempC":"warm","pressureHpa":1001.0})"
                                           << TestConditions{none(), 1001.0, none(), none()};
        QTest::newRow("humidity past 100 %") << R"({"airTempC":18.0,"humidityPercent":130.0})"
                                             << TestConditions{18.0, none(), none(), none()};
        // Stored values pass a range check as typed ones do, so 101325 does not count as
        // hectopascals.
        QTest::newRow("pressure in pascals") << R"({"pressureHpa":101325})" << TestConditions{};
        QTest::newRow("not an object") << R"([21.0])" << TestConditions{};
        QTest::newRow("a member of a later version")
            << R"({"airTempC":18.0,"windMps":3.0})" << TestConditions{18.0, none(), none(), none()};
    }
    void unreadableStoredValuesReadAsNotGiven()
    {
        QFETCH(QString, stored);
        QFETCH(TestConditions, conditions);
        QCOMPARE(TestConditions::fromJson(Json::parse(stored.toStdString())), conditions);
    }
};

// The class is defined in this source file, so its generated meta-object code has to be included
// after it. The tests run without an application object.
QTEST_APPLESS_MAIN(TestAirDensity)
#include "test_air_density.moc"

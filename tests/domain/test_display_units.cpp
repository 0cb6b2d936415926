/*
 * Checks how DisplayUnits turns stored values, kept in grams and degrees Celsius, into the units
 * shown, and how the choice of units is written as text and read back. Thrust and temperature are
 * chosen independently, and units derived from them, such as grams per watt, follow along.
 * Conversions are tested in both directions, together with the decimals a shown value needs. The
 * text tests cover the names that must be accepted, the round trip through the written form, and
 * the names that must be refused.
 */
#include "domain/display_units.h"

#include <QTest>

using namespace corvane;

class TestDisplayUnits : public QObject {
    Q_OBJECT

private slots:
    void thrust_data();
    void thrust();
    void storedValues_data();
    void storedValues();
    void decimals_data();
    void decimals();
    void names_data();
    void names();
    void unknownNames_data();
    void unknownNames();
};

void TestDisplayUnits::thrust_data()
{
    QTest::addColumn<ThrustUnit>("unit");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("shown");
    QTest::newRow("gram") << ThrustUnit::gram << 1624.8 << 1624.8;
    QTest::newRow("1 kgf is 1000 g") << ThrustUnit::kilogramForce << 1000.0 << 1.0;
    // 1000 / 9.80665 is 101.97162 when rounded to eight digits.
    QTest::newRow("1 N is 1000 / g0 g") << ThrustUnit::newton << 101.97162 << 1.0;
    QTest::newRow("a kilogram-force is g0 newtons") << ThrustUnit::newton << 1000.0 << 9.80665;
    QTest::newRow("1 ozf is 28.349523 g") << ThrustUnit::ounceForce << 28.349523 << 1.0;
    QTest::newRow("1 lbf is 453.59237 g") << ThrustUnit::poundForce << 453.59237 << 1.0;
    QTest::newRow("a pound is 16 ounces") << ThrustUnit::ounceForce << 453.59237 << 16.0;
    // Readings around zero can be slightly negative, and the conversion must neither clamp them
    // nor drop the sign.
    QTest::newRow("negative noise keeps its sign") << ThrustUnit::kilogramForce << -2.0 << -0.002;
}

void TestDisplayUnits::thrust()
{
    QFETCH(ThrustUnit, unit);
    QFETCH(double, grams);
    QFETCH(double, shown);
    const DisplayUnits units{.thrust = unit};
    // The published figures carry eight significant digits.
    QVERIFY2(std::abs(units.thrustOf(grams) - shown) < 1e-7 * std::max(1.0, std::abs(shown)),
             qPrintable(QString::number(units.thrustOf(grams), 'g', 12)));
    // The general conversion and the one for thrust must give the same number for grams.
    QCOMPARE(units.valueOf(Unit::gram, grams), units.thrustOf(grams));
}

void TestDisplayUnits::storedValues_data()
{
    QTest::addColumn<DisplayUnits>("units");
    // The unit travels through the table as an int and is cast back to Unit in the test.
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shown");
    QTest::addColumn<bool>("converts");
    const DisplayUnits fahrenheit{.temperature = TemperatureUnit::fahrenheit};
    const DisplayUnits kgf{.thrust = ThrustUnit::kilogramForce};
    const DisplayUnits defaults;
    QTest::newRow("0 °C is 32 °F") << fahrenheit << int(Unit::celsius) << 0.0 << 32.0 << true;
    QTest::newRow("100 °C is 212 °F") << fahrenheit << int(Unit::celsius) << 100.0 << 212.0 << true;
    QTest::newRow("-40 is the same on both scales")
        << fahrenheit << int(Unit::celsius) << -40.0 << -40.0 << true;
    // A rate is a difference over time, so only the factor applies: 5 * 9 / 5 = 9, without adding
    // 32.
    QTest::newRow("a rate converts by 9/5 without the offset")
        << fahrenheit << int(Unit::celsiusPerMinute) << 5.0 << 9.0 << true;
    QTest::newRow("a zero rate stays zero")
        << fahrenheit << int(Unit::celsiusPerMinute) << 0.0 << 0.0 << true;
    // Only the thrust part of the unit changes: 4.5 g/W is 4.5 / 1000 = 0.0045 kgf/W.
    QTest::newRow("efficiency follows the thrust")
        << kgf << int(Unit::gramPerWatt) << 4.5 << 0.0045 << true;
    QTest::newRow("a thrust in newtons") << DisplayUnits{.thrust = ThrustUnit::newton}
                                         << int(Unit::gram) << 1000.0 << 9.80665 << true;
    // 21 1/9 * 9 / 5 = 38, and 38 + 32 = 70. It is a stored value that has no exact binary form.
    QTest::newRow("a room's 70 °F")
        << fahrenheit << int(Unit::celsius) << 21.0 + 1.0 / 9.0 << 70.0 << true;
    // Changing one of the two choices must leave values of the other kind alone, and converts()
    // must then say false.
    QTest::newRow("thrust in grams under Fahrenheit")
        << fahrenheit << int(Unit::gram) << 812.0 << 812.0 << false;
    QTest::newRow("temperature in Celsius under kilogram-force")
        << kgf << int(Unit::celsius) << 41.0 << 41.0 << false;
    QTest::newRow("a voltage never converts")
        << DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit} << int(Unit::volt) << 25.2
        << 25.2 << false;
    QTest::newRow("the defaults leave a thrust")
        << defaults << int(Unit::gram) << 812.0 << 812.0 << false;
    QTest::newRow("the defaults leave a temperature")
        << defaults << int(Unit::celsius) << 41.0 << 41.0 << false;
}

void TestDisplayUnits::storedValues()
{
    QFETCH(DisplayUnits, units);
    QFETCH(int, stored);
    QFETCH(double, value);
    QFETCH(double, shown);
    QFETCH(bool, converts);
    // Much tighter than the check in thrust(), because the figures here follow from exact
    // definitions and not from rounded ones.
    QVERIFY(std::abs(units.valueOf(Unit(stored), value) - shown) < 1e-12);
    // What the operator types in the shown unit is kept as the stored value.
    QVERIFY(std::abs(units.storedOf(Unit(stored), shown) - value) < 1e-12);
    // A difference carries no offset: its zero stays zero.
    QCOMPARE(units.differenceOf(Unit(stored), 0.0), 0.0);
    QCOMPARE(units.converts(Unit(stored)), converts);
}

void TestDisplayUnits::decimals_data()
{
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<int>("stored");
    // The decimals used for the stored unit go in, and those for the shown unit come out.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("shown");
    QTest::newRow("grams keep theirs") << DisplayUnits{} << int(Unit::gram) << 1 << 1;
    // A gram is 0.001 kgf, so three more decimals are needed to keep steps of one gram visible.
    QTest::newRow("kilogram-force: three more")
        << DisplayUnits{.thrust = ThrustUnit::kilogramForce} << int(Unit::gram) << 0 << 3;
    // A gram is about 0.0098 N, so two are added to the one given: 1 + 2 = 3.
    QTest::newRow("newton: two more")
        << DisplayUnits{.thrust = ThrustUnit::newton} << int(Unit::gram) << 1 << 3;
    // A gram is about 0.035 ozf, so one more decimal keeps roughly the same resolution.
    QTest::newRow("ounce-force: one more")
        << DisplayUnits{.thrust = ThrustUnit::ounceForce} << int(Unit::gram) << 0 << 1;
    QTest::newRow("pound-force: three more")
        << DisplayUnits{.thrust = ThrustUnit::poundForce} << int(Unit::gram) << 0 << 3;
    QTest::newRow("efficiency as its thrust")
        << DisplayUnits{.thrust = ThrustUnit::newton} << int(Unit::gramPerWatt) << 2 << 4;
    // A degree Fahrenheit is 5/9 of a degree Celsius, too close in size to call for another
    // decimal.
    QTest::newRow("Fahrenheit keeps the decimals")
        << DisplayUnits{.temperature = TemperatureUnit::fahrenheit} << int(Unit::celsius) << 1 << 1;
    QTest::newRow("a current keeps them")
        << DisplayUnits{.thrust = ThrustUnit::kilogramForce} << int(Unit::ampere) << 2 << 2;
}

void TestDisplayUnits::decimals()
{
    QFETCH(DisplayUnits, units);
    QFETCH(int, stored);
    QFETCH(int, decimals);
    QFETCH(int, shown);
    QCOMPARE(units.decimalsOf(Unit(stored), decimals), shown);
}

void TestDisplayUnits::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<DisplayUnits>("units");
    QTest::newRow("both") << "N,F" << DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit};
    // A part is recognised by its name and not by its place, so the temperature may come first.
    QTest::newRow("either order") << "F,lbf"
                                  << DisplayUnits{ThrustUnit::poundForce,
                                                  TemperatureUnit::fahrenheit};
    QTest::newRow("spaces after the comma")
        << "kgf, C" << DisplayUnits{ThrustUnit::kilogramForce, TemperatureUnit::celsius};
    // A part left out falls back to its default and does not make the name invalid.
    QTest::newRow("thrust alone keeps Celsius")
        << "ozf" << DisplayUnits{ThrustUnit::ounceForce, TemperatureUnit::celsius};
    QTest::newRow("temperature alone keeps grams")
        << "F" << DisplayUnits{ThrustUnit::gram, TemperatureUnit::fahrenheit};
    QTest::newRow("the defaults") << "g,C" << DisplayUnits{};
}

void TestDisplayUnits::names()
{
    QFETCH(QString, name);
    QFETCH(DisplayUnits, units);
    QCOMPARE(displayUnitsByName(name), std::optional(units));
    // The written form need not match the text read, as with "F,lbf" or "kgf, C"; it only has to
    // lead back to the same units.
    QCOMPARE(displayUnitsByName(displayUnitsName(units)), std::optional(units));
    // Each unit must also survive the round trip through its own name, apart from the combined
    // form.
    QCOMPARE(thrustUnitByName(thrustUnitName(units.thrust)), std::optional(units.thrust));
    QCOMPARE(temperatureUnitByName(temperatureUnitName(units.temperature)),
             std::optional(units.temperature));
}

void TestDisplayUnits::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "stone";
    QTest::newRow("names are case-sensitive") << "n,f";
    // Each part is a valid name, but two of the same kind contradict each other, so the whole is
    // refused and neither one wins.
    QTest::newRow("two thrusts") << "N,kgf";
    QTest::newRow("two temperatures") << "C,F";
    QTest::newRow("three parts") << "N,F,g";
    // The part after the comma is empty. It counts as an unknown name, not as a part left out.
    QTest::newRow("a trailing comma") << "N,";
}

void TestDisplayUnits::unknownNames()
{
    QFETCH(QString, name);
    QCOMPARE(displayUnitsByName(name), std::nullopt);
}

QTEST_APPLESS_MAIN(TestDisplayUnits)
#include "test_display_units.moc"

/*
 * Checks how display units travel between the settings object and the preferences: stored text is
 * read at construction, a changed choice is written back and signalled, and a repeated choice does
 * neither. Each test makes the preferences first, because the settings are constructed on them and
 * a second settings object can then read the same store.
 */
#include "platform/memory_preferences.h"
#include "state/unit_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

const QString thrustKey = QStringLiteral("thrustUnit");
const QString temperatureKey = QStringLiteral("temperatureUnit");

} // namespace

class TestUnitSettings : public QObject {
    Q_OBJECT

private slots:
    void restores_data();
    void restores();
    void aChoiceIsStoredAndNotified();
    void theCurrentChoiceChangesNothing();
};

void TestUnitSettings::restores_data()
{
    // Optional, so that a row can tell a key that was never stored from one that holds text.
    QTest::addColumn<std::optional<QString>>("thrust");
    QTest::addColumn<std::optional<QString>>("temperature");
    QTest::addColumn<DisplayUnits>("units");
    using Stored = std::optional<QString>;
    QTest::newRow("nothing stored") << Stored() << Stored() << DisplayUnits{};
    QTest::newRow("both") << Stored(QStringLiteral("lbf")) << Stored(QStringLiteral("F"))
                          << DisplayUnits{ThrustUnit::poundForce, TemperatureUnit::fahrenheit};
    QTest::newRow("thrust alone") << Stored(QStringLiteral("N")) << Stored()
                                  << DisplayUnits{ThrustUnit::newton, TemperatureUnit::celsius};
    // The two units fall back independently: "stone" gives grams, while the valid "F" beside it
    // still counts.
    QTest::newRow("an unknown thrust reads as grams")
        << Stored(QStringLiteral("stone")) << Stored(QStringLiteral("F"))
        << DisplayUnits{ThrustUnit::gram, TemperatureUnit::fahrenheit};
    QTest::newRow("an unknown temperature reads as Celsius")
        << Stored(QStringLiteral("kgf")) << Stored(QStringLiteral("K"))
        << DisplayUnits{ThrustUnit::kilogramForce, TemperatureUnit::celsius};
}

void TestUnitSettings::restores()
{
    QFETCH(std::optional<QString>, thrust);
    QFETCH(std::optional<QString>, temperature);
    QFETCH(DisplayUnits, units);
    MemoryPreferences preferences;
    // An absent value leaves its key unset, which the comparison with nullopt at the end relies
    // on.
    if (thrust)
        preferences.setValue(thrustKey, *thrust);
    if (temperature)
        preferences.setValue(temperatureKey, *temperature);
    const UnitSettings settings(preferences);
    QCOMPARE(settings.units(), units);
    // Restoring never rewrites what was stored.
    QCOMPARE(preferences.value(thrustKey), thrust);
    QCOMPARE(preferences.value(temperatureKey), temperature);
}

void TestUnitSettings::aChoiceIsStoredAndNotified()
{
    MemoryPreferences preferences;
    UnitSettings settings(preferences);
    QSignalSpy changed(&settings, &UnitSettings::changed);
    settings.setThrustUnit(ThrustUnit::ounceForce);
    QCOMPARE(changed.count(), 1);
    settings.setTemperatureUnit(TemperatureUnit::fahrenheit);
    QCOMPARE(changed.count(), 2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(settings.units(), (DisplayUnits{ThrustUnit::ounceForce, TemperatureUnit::fahrenheit}));
    // The next start reads the same choice back.
    QCOMPARE(UnitSettings(preferences).units(), settings.units());
}

void TestUnitSettings::theCurrentChoiceChangesNothing()
{
    MemoryPreferences preferences;
    UnitSettings settings(preferences);
    QSignalSpy changed(&settings, &UnitSettings::changed);
    // With nothing stored, gram and Celsius are already current, so neither call may signal.
    settings.setThrustUnit(ThrustUnit::gram);
    settings.setTemperatureUnit(TemperatureUnit::celsius);
    QCOMPARE(changed.count(), 0);
    // The default is not written out either: the key stays absent.
    QCOMPARE(preferences.value(thrustKey), std::nullopt);
}

QTEST_GUILESS_MAIN(TestUnitSettings)
#include "test_unit_settings.moc"

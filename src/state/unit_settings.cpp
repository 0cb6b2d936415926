/*
 * Holds the chosen units in memory and mirrors them to the preferences as names. Both setters
 * change one field in a copy of the current units and hand it to replace(), which stores and
 * notifies.
 */
#include "unit_settings.h"

#include "platform/preferences.h"

namespace corvane {

namespace {

const QString thrustKey = QStringLiteral("thrustUnit");
const QString temperatureKey = QStringLiteral("temperatureUnit");

} // namespace

UnitSettings::UnitSettings(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    restore();
}

void UnitSettings::restore()
{
    if (const std::optional<QString> stored = m_preferences.value(thrustKey))
        m_units.thrust = thrustUnitByName(*stored).value_or(ThrustUnit::gram);
    if (const std::optional<QString> stored = m_preferences.value(temperatureKey))
        m_units.temperature = temperatureUnitByName(*stored).value_or(TemperatureUnit::celsius);
}

void UnitSettings::setThrustUnit(ThrustUnit unit)
{
    DisplayUnits units = m_units;
    units.thrust = unit;
    replace(units);
}

void UnitSettings::setTemperatureUnit(TemperatureUnit unit)
{
    DisplayUnits units = m_units;
    units.temperature = unit;
    replace(units);
}

void UnitSettings::replace(const DisplayUnits& units)
{
    if (units == m_units)
        return;
    // Set before the signal, so a listener that reads units() sees the new choice.
    m_units = units;
    // Both names are written whichever unit changed, so an unknown stored temperature name is
    // replaced by the Celsius one as soon as the thrust unit changes.
    m_preferences.setValue(thrustKey, thrustUnitName(m_units.thrust));
    m_preferences.setValue(temperatureKey, temperatureUnitName(m_units.temperature));
    emit changed();
}

} // namespace corvane

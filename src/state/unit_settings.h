#pragma once

#include "domain/display_units.h"

#include <QObject>

namespace corvane {

class Preferences;

// The units the operator reads thrust and temperatures in, kept under "thrustUnit" and
// "temperatureUnit" by their stored names. An absent or unknown name reads as grams and
// degrees Celsius, the units every file keeps.
class UnitSettings : public QObject {
    Q_OBJECT

public:
    // Restores the stored choice at once, before anyone can listen.
    explicit UnitSettings(Preferences& preferences, QObject* parent = nullptr);

    const DisplayUnits& units() const { return m_units; }
    // Each stores the choice and notifies; choosing the current unit does nothing.
    void setThrustUnit(ThrustUnit unit);
    void setTemperatureUnit(TemperatureUnit unit);

signals:
    void changed();

private:
    void restore();
    void replace(const DisplayUnits& units);

    Preferences& m_preferences;
    DisplayUnits m_units;
};

} // namespace corvane

#pragma once

#include "domain/display_units.h"
#include "ui/controls/section_card.h"

#include <array>

class QLabel;

namespace corvane {

class FilterChip;
class S;
class UnitSettings;

// The units thrust and temperatures are shown in: a row of chips for each, exactly one of a
// row on. A click only asks; present() follows the stored choice.
class UnitsCard : public SectionCard {
    Q_OBJECT

public:
    explicit UnitsCard(UnitSettings& settings, QWidget* parent = nullptr);

    void present(const S& s, const DisplayUnits& units);

    FilterChip* thrustChip(ThrustUnit unit) const { return m_thrustChips[size_t(unit)]; }
    FilterChip* temperatureChip(TemperatureUnit unit) const
    {
        return m_temperatureChips[size_t(unit)];
    }

private:
    UnitSettings& m_settings;
    QLabel* m_text;
    QLabel* m_thrustCaption;
    QLabel* m_temperatureCaption;
    std::array<FilterChip*, allThrustUnits.size()> m_thrustChips{};
    std::array<FilterChip*, allTemperatureUnits.size()> m_temperatureChips{};
};

} // namespace corvane

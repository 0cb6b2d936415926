/*
 * Builds the card with two rows of chips and ties them to the unit settings. A click hands the
 * chosen unit to UnitSettings and leaves the other chips as they are; present() then sets the
 * marks from the units it is given. The constructor sets no texts, so present() has to run before
 * the card can be read, and again after a change of unit or language.
 */
#include "units_card.h"

#include "l10n/quantity_texts.h"
#include "l10n/settings_texts.h"
#include "state/unit_settings.h"
#include "ui/controls/chip_flow.h"
#include "ui/controls/filter_chip.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>

namespace corvane {

namespace {

QLabel* unitsCardLabel(double size, QFont::Weight weight, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text keeps Qt from guessing at markup, so a tag in a catalogue text would show as it
    // is written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, ThemeColors::textMuted());
    return label;
}

// A row of chips, one for each of `choices`, that asks `choose` for the clicked one.
template <typename Unit, size_t N, typename Choose>
QWidget* chipRow(const std::array<Unit, N>& choices, std::array<FilterChip*, N>& chips,
                 QWidget* parent, Choose choose)
{
    auto* row = new QWidget(parent);
    auto* flow = new ChipFlow(row);
    for (const Unit unit : choices) {
        auto* chip = new FilterChip(std::nullopt, row);
        // The clicked chip is the choice, even when a click toggled it off; present() turns
        // the others off once the choice is stored.
        QObject::connect(chip, &FilterChip::clicked, parent, [chip, choose, unit] {
            chip->setChecked(true);
            // The handler keeps its own copy of `choose`, which holds the card's pointer. The
            // connection has the card as its context, so it ends with the card.
            choose(unit);
        });
        // The slot is the unit's enum value, not its place in `choices`, because thrustChip() and
        // temperatureChip() look it up that way. The values must therefore run from 0 to N - 1.
        chips[size_t(unit)] = chip;
        flow->addWidget(chip);
    }
    return row;
}

} // namespace

UnitsCard::UnitsCard(UnitSettings& settings, QWidget* parent)
    : SectionCard(parent), m_settings(settings), m_text(unitsCardLabel(12.5, QFont::Normal, this)),
      m_thrustCaption(unitsCardLabel(12, QFont::DemiBold, this)),
      m_temperatureCaption(unitsCardLabel(12, QFont::DemiBold, this))
{
    QWidget* thrustRow = chipRow(allThrustUnits, m_thrustChips, this,
                                 [this](ThrustUnit unit) { m_settings.setThrustUnit(unit); });
    QWidget* temperatureRow =
        chipRow(allTemperatureUnits, m_temperatureChips, this,
                [this](TemperatureUnit unit) { m_settings.setTemperatureUnit(unit); });
    body()->setSpacing(10);
    body()->addWidget(m_text);
    body()->addWidget(m_thrustCaption);
    body()->addWidget(thrustRow);
    body()->addWidget(m_temperatureCaption);
    body()->addWidget(temperatureRow);
}

void UnitsCard::present(const S& s, const DisplayUnits& units)
{
    setTitle(settingsUnitsTitle(s));
    setSubtitle(settingsUnitsSubtitle(s));
    m_text->setText(settingsUnitsText(s));
    m_thrustCaption->setText(settingsThrustUnit(s));
    m_temperatureCaption->setText(settingsTemperatureUnit(s));
    for (const ThrustUnit unit : allThrustUnits) {
        FilterChip* chip = thrustChip(unit);
        chip->setText(thrustUnitName(s, unit));
        // Sets false as well as true: after a click both the old and the new chip can be on, and
        // this is what turns the old one off.
        chip->setChecked(unit == units.thrust);
    }
    for (const TemperatureUnit unit : allTemperatureUnits) {
        FilterChip* chip = temperatureChip(unit);
        chip->setText(temperatureUnitName(s, unit));
        chip->setChecked(unit == units.temperature);
    }
}

} // namespace corvane

#pragma once

#include "domain/display_units.h"
#include "domain/step_comparison.h"
#include "l10n/s.h"
#include "ui/controls/section_card.h"

namespace corvane {

class RunColumnsTable;

// "At the same throttle": for each throttle both runs settled at, the thrust, power and
// efficiency of the baseline and the compared run, the change and whether it is more than
// noise. A row per reading, so the table stays six columns wide and a narrow window scrolls
// it sideways. Hidden when the runs share no step.
class SameThrottleCard : public SectionCard {
    Q_OBJECT

public:
    explicit SameThrottleCard(QWidget* parent = nullptr);

    // Thrust and efficiency read in `units`.
    void setComparison(const S& s, const StepComparison& comparison,
                       const DisplayUnits& units = {});

    RunColumnsTable* table() const { return m_table; }

private:
    RunColumnsTable* m_table;
};

} // namespace corvane

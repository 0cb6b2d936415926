#pragma once

#include "domain/display_units.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"
#include "ui/controls/section_card.h"

class QTableWidget;

namespace corvane {

// The "Settled steps" card of a report: a row per step with its throttle, each reading the
// run holds as mean ± std, the efficiency and n. A narrow window scrolls the table sideways
// rather than squeezing its columns; a long run scrolls it down past a dozen rows.
class StepsCard : public SectionCard {
    Q_OBJECT

public:
    static constexpr int visibleRows = 12;

    explicit StepsCard(QWidget* parent = nullptr);

    // The steps are kept, so a language switch only needs setCatalogue.
    void setSteps(const S& s, const SteadySteps& steps);
    void setCatalogue(const S& s);
    // Shows thrust and temperatures in `units` from now on.
    void setUnits(const S& s, const DisplayUnits& units);

    QTableWidget* table() const { return m_table; }

private:
    void fill(const S& s);

    SteadySteps m_steps;
    DisplayUnits m_units;
    QTableWidget* m_table;
};

} // namespace corvane

#pragma once

#include "domain/display_units.h"
#include "domain/propeller_coefficients.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"
#include "ui/controls/section_card.h"

class QLabel;
class QTableWidget;

namespace corvane {

// The "Settled steps" card of a report: a row per step with its throttle, each reading the
// run holds as mean ± std, the normalised thrust, the efficiency, Ct, FM and n, and under
// the table what the coefficients were computed with. A narrow window scrolls the table sideways
// rather than squeezing its columns; a long run scrolls it down past a dozen rows.
class StepsCard : public SectionCard {
    Q_OBJECT

public:
    static constexpr int visibleRows = 12;

    explicit StepsCard(QWidget* parent = nullptr);

    // The steps are kept, so a language switch only needs setCatalogue.
    void setSteps(const S& s, const SteadySteps& steps, const PropellerCoefficients& coefficients);
    void setCatalogue(const S& s);
    // Shows thrust and temperatures in `units` from now on.
    void setUnits(const S& s, const DisplayUnits& units);

    QTableWidget* table() const { return m_table; }
    QLabel* notes() const { return m_notes; }

private:
    void fill(const S& s);

    SteadySteps m_steps;
    DisplayUnits m_units;
    PropellerCoefficients m_coefficients;
    QTableWidget* m_table;
    QLabel* m_notes;
};

} // namespace corvane

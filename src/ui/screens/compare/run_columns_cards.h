#pragma once

#include "domain/display_units.h"
#include "l10n/s.h"
#include "run_set_tables.h"
#include "ui/controls/section_card.h"

#include <QStringList>

namespace corvane {

class RunColumnsTable;
class RunSet;

// A card of the compare page over a table with a column per run, the baseline first: the
// value of each run, and under each compared run's value its change from the baseline.
class RunColumnsCard : public SectionCard {
    Q_OBJECT

public:
    explicit RunColumnsCard(QWidget* parent = nullptr);

    RunColumnsTable* table() const { return m_table; }

protected:
    // Fills the table; a table without rows is hidden.
    void showTable(const RunSetTable& table);

private:
    RunColumnsTable* m_table;
};

// Figure by figure: the baseline's figures first, a dash where a run lacks one.
class FigureColumnsCard : public RunColumnsCard {
    Q_OBJECT

public:
    using RunColumnsCard::RunColumnsCard;

    void setRuns(const S& s, const RunSet& runs, const DisplayUnits& units);
};

// "At the same throttle" for every run: the thrust, power and efficiency at each throttle
// all of them settled at, a change in the colour of its verdict against the noise. Hidden
// when they share none.
class ThrottleColumnsCard : public RunColumnsCard {
    Q_OBJECT

public:
    using RunColumnsCard::RunColumnsCard;

    void setRuns(const S& s, const RunSet& runs, const DisplayUnits& units);
};

// The baseline program's settings, a row in the warning colour where a run differs from the
// baseline.
class SettingColumnsCard : public RunColumnsCard {
    Q_OBJECT

public:
    using RunColumnsCard::RunColumnsCard;

    void setRuns(const S& s, const RunSet& runs);
};

} // namespace corvane

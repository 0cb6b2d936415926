#pragma once

#include "domain/display_units.h"
#include "domain/same_thrust.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane {

class RunSet;

// What a cell of a comparison's table says about the run in it.
enum class CellTone { plain, better, worse, unchanged, differs };

struct RunSetCell {
    QString text;
    CellTone tone = CellTone::plain;

    bool operator==(const RunSetCell&) const = default;
};

// One table of a comparison as texts: the heads, how many leading columns name a row before
// the runs' columns start, and the rows. A compared run's cell holds its value, a line break
// and its change from the baseline; the page and the PDF lay the same table out each in
// their own way.
struct RunSetTable {
    QStringList heads;
    int leading = 1;
    std::vector<std::vector<RunSetCell>> rows;

    // Figure by figure, the baseline's figures first, a dash where a run lacks one.
    static RunSetTable figures(const S& s, const RunSet& runs, const DisplayUnits& units);
    // At the throttles every run settled at: thrust, power and efficiency, each change in the
    // tone of its verdict against the noise.
    static RunSetTable throttles(const S& s, const RunSet& runs, const DisplayUnits& units);
    // At the thrusts every run reached: throttle, current, power and efficiency, a change
    // better or worse once it passes 1 %. `heads` name the runs' columns.
    static RunSetTable thrusts(const S& s, const SameThrust& same, const QStringList& heads,
                               const DisplayUnits& units);
    // The baseline program's settings, a row marked where a run holds one differently.
    static RunSetTable settings(const S& s, const RunSet& runs);

    // Every run's label, the baseline's first.
    static QStringList runHeads(const S& s, const RunSet& runs);
    // Whether a row is marked as differing.
    static bool differs(const std::vector<RunSetCell>& row)
    {
        return row.front().tone == CellTone::differs;
    }
};

} // namespace corvane

#pragma once

#include "domain/display_units.h"
#include "domain/load_cell_check.h"
#include "s.h"

#include <QString>

namespace corvane {

// "500.0 g": the known mass as it is entered, in grams whatever thrust unit is chosen: a
// calibration mass is marked in grams, and a newton is no mass.
QString loadCellGramsText(const S& s, double grams);
// "−0.4 %": the error of a check, its sign always shown.
QString loadCellErrorText(const S& s, double errorPercent);

// "Load cell checked 3 days ago: −0.4 %", "Load cell checked today: +0.1 %"; `ageDays` from
// the check to the moment the line speaks of (now, or a run's start).
QString loadCellCheckedText(const S& s, const LoadCellCheckResult& check, int ageDays);
QString loadCellNeverCheckedText(const S& s);
// The check a report carries as of the run's start, its warnings on lines after it.
QString loadCellReportText(const S& s, const LoadCellStanding& standing);
// The warnings of a standing, each a sentence of what is wrong and what to do; none when it
// warns of nothing.
QStringList loadCellWarningTexts(const S& s, const LoadCellStanding& standing);

// The diagnostics card.
QString loadCellCardTitle(const S& s);
QString loadCellCardSubtitle(const S& s);
QString loadCellCardSteps(const S& s);
// That the check corrects nothing: the bench owns its calibration.
QString loadCellNothingCorrected(const S& s);
// "Known mass (g)": the field takes grams whatever thrust unit is chosen.
QString loadCellMassLabel(const S& s);
QString loadCellStartAction(const S& s);
QString loadCellCancelAction(const S& s);
// Why the check cannot start now; empty when it can.
QString loadCellStartBlocked(const S& s, bool connected, bool armed);

// A running check's step, as the card and the command line say it: "Put the 500.0 g mass on
// the load cell." while waiting for it; empty for a check that is not running.
QString loadCellStageText(const S& s, LoadCellCheckStage stage, double massGrams);
QString loadCellFailureText(const S& s, LoadCellCheckFailure failure);
// "Read 498.0 g of 500.0 g: −0.4 %", "Read 4.884 N of 4.903 N: −0.4 %": the reading and the
// mass it was checked against, in the chosen thrust unit.
QString loadCellResultText(const S& s, const LoadCellCheckResult& check, const DisplayUnits& units);

// A program starts although the load cell was not tared since connecting.
QString loadCellNotTaredWarning(const S& s);

} // namespace corvane

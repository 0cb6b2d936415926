#pragma once

#include "domain/analysis_run.h"
#include "domain/display_units.h"
#include "domain/propeller_coefficients.h"
#include "domain/test_conditions.h"
#include "s.h"

#include <optional>
#include <utility>
#include <vector>

#include <QString>

namespace corvane {

// The fixed texts of the test conditions and the propeller coefficients wherever they are
// entered or shown.
enum class ConditionText {
    title,
    airDensity,
    entryNote,
    normalisedThrust,
    ct,
    fm,
    fmNote,
    normalisedNote,
    noDiameterNote,
    coefficients,
};

QString conditionText(const S& s, ConditionText text);
// "Air temperature", "Air pressure", "Site altitude", "Relative humidity".
QString conditionLabel(const S& s, ConditionField field);
// The value with its unit, the temperature in the one `units` chooses: "21.5 °C" or
// "70.7 °F", "1004.0 hPa", "350 m", "48 %".
QString conditionValueText(const S& s, ConditionField field, double value,
                           const DisplayUnits& units);
// "−40 to 60 °C", "−40 to 140 °F": what the field takes, in the unit it is typed in.
QString conditionRangeText(const S& s, ConditionField field, const DisplayUnits& units);
// "1.189 kg/m³"
QString airDensityText(const S& s, double density);

// The rows a report shows of its run's conditions, label and value: the temperature, the
// pressure (said to come from the altitude when it does), the humidity and the density the
// coefficients use. Empty for a run without conditions.
std::vector<std::pair<QString, QString>> conditionRows(const S& s, const AnalysisRun& run,
                                                       const DisplayUnits& units);
// The same rows of conditions not yet recorded; empty when nothing is given.
std::vector<std::pair<QString, QString>> conditionRows(const S& s, const TestConditions& conditions,
                                                       const DisplayUnits& units);

// What the coefficients were computed with: the run's density, or standard air and why;
// then the mean Ct when there is one, and that FM is the whole system's.
std::vector<QString> coefficientNotes(const S& s, const PropellerCoefficients& coefficients);

// "Normalised thrust (g)": the steps CSV's column, in the thrust unit of `units`.
QString normalisedThrustColumn(const S& s, const DisplayUnits& units);

// A step's Ct and FM as the tables write them, "—" without one.
QString ctText(const std::optional<double>& ct);
QString fmText(const std::optional<double>& fm);

} // namespace corvane

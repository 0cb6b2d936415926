#pragma once

#include "domain/flight_controller_tune.h"
#include "s.h"

#include <vector>

#include <QString>
#include <QStringList>

namespace corvane {

// The fixed texts of what a run tells a flight controller, wherever it is shown: the report
// page's card, its PDF and `corvane tune`.
enum class TuneText {
    cardTitle,
    inputs,
    allUpWeight,
    motors,
    capacity,
    spinMin,
    spinMax,
    pwmMin,
    pwmMax,
    suggested,
    atHover,
    hoverThrust,
    hoverThrottle,
    hoverCurrent,
    hoverPower,
    hoverEfficiency,
    hoverTime,
    thrustToWeight,
    currentNote,
    noWeight,
    noPx4,
    measured,
    linearised,
    hoverPoint,
    actuatorAxis,
    saveParam,
    savePx4,
    copyParam,
    copyPx4,
    paramFilter,
    px4Filter,
    copied,
    chartTitle,
    rangeTurned,
};

QString tuneText(const S& s, TuneText text);

// The flight controllers' own names head their groups, the same in every language.
inline const QString ardupilotName = QStringLiteral("ArduPilot");
inline const QString px4Name = QStringLiteral("PX4");

// A label and its value as a table shows them.
struct TuneRow {
    QString label;
    QString value;
};

// The parameters as the controller's files carry them, with the expo's spread beside it.
std::vector<TuneRow> ardupilotRows(const S& s, const FlightControllerTune& tune);
std::vector<TuneRow> suggestionRows(const FlightControllerTune& tune);
std::vector<TuneRow> px4Rows(const FlightControllerTune& tune);
// One motor at hover and the thrust-to-weight; empty without hover figures.
std::vector<TuneRow> hoverRows(const S& s, const FlightControllerTune& tune);
// What the operator should know about the figures: that the current is one motor's, and
// why a value is missing (no weight, no lift, no full throttle).
QStringList tuneNotes(const S& s, const FlightControllerTune& tune);

// "Motors: enter a number from 1 to 64." for a field whose text does not read.
QString tuneInputProblem(const S& s, const QString& label, double lowest, double highest);

// Why nothing was computed: the ends of the spin range the steps miss, with the throttles
// they reach. Empty when the tune is valid.
QString tuneMissingText(const S& s, const FlightControllerTune& tune);

} // namespace corvane

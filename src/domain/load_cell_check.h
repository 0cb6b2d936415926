#pragma once

#include "json.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// One check of the bench's load cell against a known mass: what was put on, what the cell
// read once it had settled, and when. Nothing is corrected from it: the bench keeps its own
// calibration, and this only tells how far off it reads.
struct LoadCellCheckResult {
    // The error above which the cell reads too far off to trust its thrust.
    static constexpr double errorLimitPercent = 2.0;
    // The age past which a check no longer vouches for the cell.
    static constexpr int ageLimitDays = 30;

    // Microseconds since the Unix epoch.
    qint64 checkedAtMicros = 0;
    double massGrams = 0;
    double readGrams = 0;

    // How far the reading is off the mass, in percent of the mass: negative reads low.
    double errorPercent() const;

    // {"checkedAt":"2027-01-02T09:30:00","massGrams":500.0,"readGrams":498.0}
    Json toJson() const;
    // None for anything that is not such an object with a readable time and a positive mass.
    static std::optional<LoadCellCheckResult> fromJson(const Json& object);

    bool operator==(const LoadCellCheckResult&) const = default;
};

// Where a load-cell check stands, in the order its steps come.
enum class LoadCellCheckStage {
    idle,
    taring,
    // Tared: waiting for the operator to put the mass on.
    waitingForMass,
    // The mass is on: waiting for it to stop swinging before anything is read.
    settling,
    reading,
    done,
    failed,
};

// Why a started check did not finish.
enum class LoadCellCheckFailure {
    // The mass did not come on within the wait after the tare.
    massNeverCame,
    linkLost,
    // The mass was on, but the bench sent no load-cell reading in a whole reading window.
    noReadings,
    // The motor was armed: a spinning propeller pulls on the cell.
    motorArmed,
};

// What a check says at a given moment, and whether it calls for a warning.
struct LoadCellStanding {
    // None when the cell was never checked.
    std::optional<LoadCellCheckResult> check;
    // Whole days from the check to the moment asked about (0 on the same day and for a
    // check stamped later than it).
    int ageDays = 0;
    bool errorTooLarge = false;
    bool outOfDate = false;

    bool warns() const { return errorTooLarge || outOfDate; }
};

// The standing of `check` at `nowMicros`: a warning when its error passes the limit either way
// or it is older than the age limit. A cell never checked carries no warning of its own.
LoadCellStanding loadCellStandingOf(const std::optional<LoadCellCheckResult>& check,
                                    qint64 nowMicros);

} // namespace corvane

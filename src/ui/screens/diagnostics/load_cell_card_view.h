#pragma once

#include "domain/display_units.h"
#include "domain/load_cell_check.h"
#include "l10n/s.h"
#include "ui/theme/note_tone.h"

#include <optional>

#include <QString>
#include <QStringList>

namespace corvane {

// What the load-cell card is drawn from: the check's state and the bench's.
struct LoadCellCardFacts {
    bool connected = false;
    bool armed = false;
    LoadCellCheckStage stage = LoadCellCheckStage::idle;
    std::optional<LoadCellCheckFailure> failure;
    double massGrams = 0;
    // 0 to 1 while reading.
    double readProgress = 0;
    LoadCellStanding standing;
    // The units the result is shown in.
    DisplayUnits units;
};

// What the load-cell card shows.
struct LoadCellCardView {
    // "Load cell checked 3 days ago: −0.4 %", or that it never was; empty without a bench.
    QString lastCheck;
    QStringList warnings;
    // The running check's step; empty while none runs.
    QString stage;
    // Percent of the reading done, while reading.
    std::optional<int> progress;
    // The ended check's result or failure, in its tone; empty when there is none to tell.
    QString outcome;
    NoteTone outcomeTone = NoteTone::info;
    // Why the check cannot start now; empty when it can.
    QString blocked;
    bool startEnabled = false;
    bool cancelShown = false;
};

LoadCellCardView loadCellCardViewOf(const S& s, const LoadCellCardFacts& facts);

} // namespace corvane

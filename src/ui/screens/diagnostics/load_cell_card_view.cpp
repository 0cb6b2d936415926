/*
 * Turns a snapshot of the check and the bench into the texts and flags that the card applies,
 * keeping no state between calls.
 */
#include "load_cell_card_view.h"

#include "l10n/load_cell_texts.h"

#include <cmath>

namespace corvane {

LoadCellCardView loadCellCardViewOf(const S& s, const LoadCellCardFacts& facts)
{
    LoadCellCardView view;
    const LoadCellStanding& standing = facts.standing;
    if (facts.connected) {
        view.lastCheck = standing.check ? loadCellCheckedText(s, *standing.check, standing.ageDays)
                                        : loadCellNeverCheckedText(s);
        view.warnings = loadCellWarningTexts(s, standing);
    }
    const bool running = facts.stage != LoadCellCheckStage::idle &&
                         facts.stage != LoadCellCheckStage::done &&
                         facts.stage != LoadCellCheckStage::failed;
    view.stage = loadCellStageText(s, facts.stage, facts.massGrams);
    // Rounded to the nearest percent: 0.456 becomes 46. In other stages the value stays unset,
    // which hides the card's bar.
    if (facts.stage == LoadCellCheckStage::reading)
        view.progress = int(std::lround(facts.readProgress * 100));
    // A done stage without a stored check leaves the outcome empty, since there is no result to
    // put into words.
    if (facts.stage == LoadCellCheckStage::done && standing.check) {
        view.outcome = loadCellResultText(s, *standing.check, facts.units);
        view.outcomeTone = standing.errorTooLarge ? NoteTone::warning : NoteTone::success;
    } else if (facts.stage == LoadCellCheckStage::failed && facts.failure) {
        view.outcome = loadCellFailureText(s, *facts.failure);
        view.outcomeTone = NoteTone::danger;
    }
    // A running check gives no reason, so an empty reason alone does not mean that a start is
    // possible.
    view.blocked = running ? QString() : loadCellStartBlocked(s, facts.connected, facts.armed);
    view.startEnabled = !running && view.blocked.isEmpty();
    view.cancelShown = running;
    return view;
}

} // namespace corvane

/*
 * Turns the facts about the motor and the current run into everything the bar displays, without
 * touching widgets or keeping state. The helpers choose colour, icon and detail from the run's
 * status, with a separate answer for no run at all. RunBarView::of() then puts faults ahead of the
 * ordinary detail and decides which buttons, timing and progress apply.
 */
#include "run_bar_view.h"

#include "l10n/program_texts.h"
#include "l10n/run_bar_texts.h"
#include "ui/theme/theme_colors.h"

namespace corvane {

namespace {

QColor colourOf(const std::optional<RunTask>& task)
{
    if (!task)
        return ThemeColors::textMuted();
    switch (task->status()) {
    case RunTaskStatus::running:
        return ThemeColors::info();
    case RunTaskStatus::overrun:
        return ThemeColors::warning();
    case RunTaskStatus::finished:
        return ThemeColors::success();
    case RunTaskStatus::stopped:
        return ThemeColors::textMuted();
    }
    // Each status has to return above: getting here is undefined behaviour, so a new status needs
    // its own case in all three helpers.
    Q_UNREACHABLE();
}

IconGlyph iconOf(const std::optional<RunTask>& task)
{
    if (!task)
        return IconGlyph::bolt;
    switch (task->status()) {
    case RunTaskStatus::running:
        return IconGlyph::playArrow;
    case RunTaskStatus::overrun:
        return IconGlyph::hourglassTop;
    case RunTaskStatus::finished:
        return IconGlyph::check;
    case RunTaskStatus::stopped:
        return IconGlyph::stop;
    }
    Q_UNREACHABLE();
}

QString detailOf(const S& s, const RunBarFacts& facts)
{
    if (!facts.task)
        return runBarIdlingAt(s, facts.throttlePercent);
    const RunTask& task = *facts.task;
    switch (task.status()) {
    case RunTaskStatus::running:
        return runBarRecording(s, task.sampleCount());
    case RunTaskStatus::overrun:
        return runBarPastEstimate(s);
    case RunTaskStatus::finished:
        return runBarDone(s, task.sampleCount());
    case RunTaskStatus::stopped:
        // A run stopped before its first sample has nothing to count, so it gets its own wording.
        return task.sampleCount() == 0 ? runBarStoppedNothingRecorded(s)
                                       : runBarStoppedSaved(s, task.sampleCount());
    }
    Q_UNREACHABLE();
}

} // namespace

RunBarView RunBarView::of(const S& s, const RunBarFacts& facts, int barWidth)
{
    RunBarView view;
    // A run keeps the bar open after the motor is disarmed, until the task itself is gone.
    view.open = facts.armed || facts.task.has_value();
    view.colour = colourOf(facts.task);
    view.icon = iconOf(facts.task);
    view.title = facts.task ? modeLabel(s, facts.task->mode()) : runBarMotorArmed(s);
    view.shortTitle = facts.task ? procedureTitle(s, facts.task->mode()) : view.title;
    view.detailAlert = facts.recordingFault || facts.saveFailed;
    // The recording fault outranks the failed save, and either hides the ordinary detail, so the
    // alert styling never lands on a normal message.
    view.detail = facts.recordingFault ? runBarNotBeingSaved(s)
                  : facts.saveFailed   ? runBarNotSaved(s, facts.keptInJournal)
                                       : detailOf(s, facts);

    const bool ended = facts.task && (facts.task->status() == RunTaskStatus::finished ||
                                      facts.task->status() == RunTaskStatus::stopped);
    // At 480 px the timing appears, at 479 it stays empty. Without an estimate only the elapsed
    // time is given.
    if (facts.task && barWidth >= timingWidth) {
        const std::optional<double>& expected = facts.task->expectedSeconds();
        view.timing = expected ? runBarElapsedOfExpected(s, facts.task->elapsedSeconds(), *expected)
                               : runBarClock(facts.task->elapsedSeconds());
    }
    // An ended run with the motor still armed offers only the stop button; dismissing becomes
    // possible once it is disarmed.
    view.dismiss = ended && !facts.armed;
    view.stop = facts.armed;
    // The tooltip promises to stop a test only while one is unfinished; with no run or an ended
    // one, it speaks of disarming alone.
    view.stopTooltip = facts.task && !ended ? runBarStopTestAndDisarm(s) : runBarDisarm(s);
    view.progressLine = facts.task.has_value();
    if (facts.task)
        view.fraction = facts.task->fraction();
    // A manual session is driven from the direct control tab, everything else from the run tab.
    view.tab = facts.task && facts.task->mode() == AnalyzeMode::manual ? AppTab::manual
                                                                       : AppTab::automatic;
    return view;
}

} // namespace corvane

/*
 * Works out the one line the run tab's dock shows, together with its icon, tone, link and dismiss
 * target. The notes are tested in order of rank and the first that has a text returns at once;
 * only without a note does the program stage decide. Nothing is remembered between calls, so
 * clearing one note uncovers the next one that still stands.
 */
#include "program_dock_status.h"

#include "domain/procedure_spec.h"
#include "l10n/bench_texts.h"
#include "l10n/limit_texts.h"
#include "l10n/program_screen_texts.h"
#include "l10n/program_texts.h"
#include "state/app_state.h"
#include "ui/theme/tone_icon.h"

namespace corvane {

namespace {

// Leaves the link unset and the dismiss target at none; callers add these only where the line
// needs them.
ProgramDockStatus line(IconGlyph glyph, NoteTone tone, QString text)
{
    ProgramDockStatus status;
    status.glyph = glyph;
    status.tone = tone;
    status.text = std::move(text);
    return status;
}

ProgramDockStatus blocker(const S& s, const AppState& state)
{
    ProgramDockStatus status = line(IconGlyph::info, NoteTone::warning, QString());
    // The device tab is the default target; a missing profile and program issues replace both the
    // link and its text below.
    status.link = AppTab::device;
    status.linkText = runLinkConnection(s);
    // A program can be held up without the bench blocking it; the fault is then looked for in the
    // program's own settings.
    const BenchBlock block = state.blockerOf(BenchUse::program).value_or(BenchBlock::programIssues);
    switch (block) {
    case BenchBlock::notConnected:
        status.text = runBlockerNotConnected(s);
        break;
    case BenchBlock::firmwareUpdate:
        status.text = runBlockerFirmware(s);
        break;
    case BenchBlock::escPassthrough:
    case BenchBlock::recording:
    case BenchBlock::motorArmed:
        status.text = benchLockText(s, block).value_or(QString());
        break;
    case BenchBlock::benchFault:
        status.text = benchFaultBlockText(s);
        break;
    case BenchBlock::noActiveProfile:
        status.text = runBlockerNoProfile(s);
        status.link = AppTab::profile;
        status.linkText = runLinkProfiles(s);
        break;
    case BenchBlock::programIssues: {
        const std::vector<ProcedureIssue> issues = state.procedureIssues();
        // Only the first issue is named, so with several the next one appears once the first is
        // fixed. An empty list gets the general text.
        status.text = issues.empty() ? programToRunFix(s) : procedureIssueText(s, issues.front());
        status.link = AppTab::program;
        status.linkText = runLinkProgram(s);
        break;
    }
    }
    return status;
}

} // namespace

QString programRunName(const S& s, const AppState& state)
{
    // A name made of spaces alone counts as none, and "  Test 4 " is shown as "Test 4".
    const QString name = state.testName().trimmed();
    return name.isEmpty() ? procedureTitle(s, state.mode()) : name;
}

ProgramDockStatus ProgramDockStatus::of(const S& s, const DisplayUnits& units,
                                        const AppState& state, const QString& message,
                                        NoteTone messageTone)
{
    // Zero stands for no limit cut. A cut that limitCutText() has no words for does not end the
    // search; the refusal and the message still get their turn.
    if (state.limitCut() != 0) {
        if (const std::optional<QString> cut =
                limitCutText(s, units, state.limitCut(), state.limitCutLimit())) {
            ProgramDockStatus status = line(IconGlyph::shield, NoteTone::danger, *cut);
            status.dismiss = Dismiss::limitCut;
            return status;
        }
    }
    if (const std::optional<AckMessage>& refusal = state.lastRefusal()) {
        ProgramDockStatus status =
            line(IconGlyph::error, NoteTone::danger,
                 runBenchRefused(s, refusal->command, refusal->message.value_or(QString())));
        status.dismiss = Dismiss::refusal;
        return status;
    }
    if (!message.isEmpty()) {
        ProgramDockStatus status = line(toneIcon(messageTone), messageTone, message);
        status.dismiss = Dismiss::message;
        return status;
    }
    switch (state.programStage()) {
    case ProgramStage::blocked:
        return blocker(s, state);
    case ProgramStage::ready:
        return line(IconGlyph::checkCircle, NoteTone::success,
                    programRunName(s, state) + QStringLiteral(" — ") +
                        runPlan(s, state.procedureSpec(), state.procedureParams()));
    case ProgramStage::running:
        return line(IconGlyph::schedule, NoteTone::info, runRunning(s));
    case ProgramStage::paused:
        return line(IconGlyph::pause, NoteTone::warning, runPaused(s));
    case ProgramStage::finished:
        return line(IconGlyph::checkCircle, NoteTone::success, runFinished(s));
    case ProgramStage::aborted:
        // An end with a known reason is told in red, with the shield if a limit caused it; without
        // such a text the line is a plain warning.
        if (const std::optional<QString> why =
                runEndText(s, units, state.endReason(), state.endLimit())) {
            const bool cut = state.endReason() && isLimitCut(*state.endReason());
            return line(cut ? IconGlyph::shield : IconGlyph::error, NoteTone::danger, *why);
        }
        return line(IconGlyph::warning, NoteTone::warning, runAborted(s));
    }
    // Every case above returns, so only a value outside the listed stages gets here.
    return blocker(s, state);
}

} // namespace corvane

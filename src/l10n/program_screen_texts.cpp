/*
 * Supplies the words of the program tab and the run tab, from card titles and buttons to notices
 * and the reasons a run is blocked. Most functions look up one fixed text, and the caller decides
 * which one fits the current state; nothing here checks the bench or sends a command. The
 * exceptions insert a title, a range, a command or an error, and runPlan assembles its line from
 * what the procedure can tell about the chosen parameters.
 */
#include "program_screen_texts.h"

#include "domain/procedure_spec.h"
#include "formats.h"

#include <QStringList>

namespace corvane {

QString programProcedureTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Procedure", "program tab card title"));
}

QString programProcedureSubtitle(const S& s)
{
    // The plain macro is enough where the English can be read only one way. Short words such as
    // "Program", which is both a card title and a link here, use the variant with a note, so that
    // each use can have its own translation.
    return s.text(QT_TRANSLATE_NOOP("S", "What the bench will do once you press Start"));
}

QString programShowDetails(const S& s, const QString& title)
{
    // The title is inserted as given, so it must already be in the catalogue's language.
    return s.text(QT_TRANSLATE_NOOP3("S", "What %1 measures", "%1 is the program's title"))
        .arg(title);
}

QString programHideDetails(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Hide details"));
}

QString programParamsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Parameters", "program tab card title"));
}

QString programDefaults(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Defaults", "button: put the defaults back"));
}

QString programDefaultsTooltip(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Put every parameter of this program back to its default"));
}

// QString::number() writes a double with up to six significant digits and no trailing zeros, and
// uses a point whatever the locale: 0.5 and 100 give "range 0.5 – 100". Both bounds are made
// strings first because the arg() that fills several markers at once takes strings only.
QString programRangeHint(const S& s, double min, int max)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "range %1 – %2", "allowed values of a parameter"))
        .arg(QString::number(min), QString::number(max));
}

QString programReadingsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "What to record"));
}

QString programReadingsSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "The program picks the first readings — add any others you want"));
}

QString programReadingsReset(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Back to the program's readings"));
}

QString programPlanDuration(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Duration", "plan tile: how long the program runs"));
}

// For a length that is an estimate; programPlanSetByBench is the wording for a program whose
// length the bench decides.
QString programPlanAbout(const S& s, double seconds)
{
    // The sign reads the same in every language; the span is the catalogue's.
    return QStringLiteral("≈ ") + formatSpan(s, seconds);
}

QString programPlanSetByBench(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP3("S", "set by bench", "plan tile: the bench decides the length"));
}

QString programPlanPoints(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Throttle points", "plan tile"));
}

QString programPlanNoPoints(const S&)
{
    // A dash reads the same in every language.
    return QStringLiteral("—");
}

QString programToRun(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "To the run", "button: go to the run tab"));
}

QString programToRunReady(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The program and its settings are ready to run."));
}

QString programToRunFix(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Fix the settings above before this can be run."));
}

// Describes the plan with the parts that are known: the number of points, the estimated length,
// both, or the fallback sentence. Parameters can change either answer, so the line has to be built
// again after an edit.
QString runPlan(const S& s, const ProcedureSpec& spec, const ParamValues& values)
{
    QStringList parts;
    // No count and a count of 0 are treated alike, so the line never announces zero points.
    if (const std::optional<int> points = spec.pointCount(values); points && *points > 0)
        parts << unbreakable(s.planPointsCount(*points));
    // Only a missing estimate is skipped here; an estimate of 0 is still shown.
    if (const std::optional<double> seconds = spec.estimateSeconds(values)) {
        // Applied after the span is inserted, so that it covers the blanks inside the span as well
        // as those of the translated words.
        parts << unbreakable(
            s.text(QT_TRANSLATE_NOOP3("S", "about %1", "plan line: an estimated length"))
                .arg(formatSpan(s, *seconds)));
    }
    // Reached only when both parts are missing. A program with points but no estimate shows its
    // points alone and does not mention the bench.
    if (parts.isEmpty())
        return s.text(QT_TRANSLATE_NOOP("S", "duration set by the bench"));
    // A narrow line breaks between the parts, never inside one.
    return parts.join(QStringLiteral(" · "));
}

QString runSummaryTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Program", "run tab card title"));
}

QString runChange(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Change", "button: change the program"));
}

QString runChangeTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Choose the program and its settings"));
}

QString runRunning(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Program running — the bench is driving the throttle"));
}

QString runPaused(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Program paused"));
}

QString runFinished(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Program finished — run it again or stand the motor down"));
}

QString runAborted(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Program aborted — run it again or stand the motor down"));
}

QString runStartProgram(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Start program"));
}

QString runHoldToStart(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Hold to start"));
}

QString runHoldToStartTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arms the motor and starts the program in one action"));
}

QString runPause(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Pause", "button: pause the program"));
}

QString runResume(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Resume", "button: resume the program"));
}

QString runAbort(const S& s)
{
    // The note tells translators that this button also disarms, which sets it apart from "Disarm",
    // the word for standing the motor down.
    return s.text(QT_TRANSLATE_NOOP3("S", "Abort", "button: stop the program and disarm"));
}

QString runDisarm(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Disarm", "button: stand the motor down"));
}

QString runAgain(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Run again", "button: start the same program again"));
}

QString runMotorDisarmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Motor disarmed."));
}

QString runLoadCellTared(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Load cell tared."));
}

QString runEscReset(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "ESC reset."));
}

// The text claims that a disarm was sent, but this function only returns words. The caller must
// have sent that command before it shows the message.
QString runArmUnconfirmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The bench never reported the motor armed, so the "
                                         "program did not start. A disarm was sent in case it "
                                         "armed late; check the bench before you try again."));
}

QString runArmFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm failed: %1")).arg(error);
}

QString runBenchRefused(const S& s, const QString& command, const QString& message)
{
    // A refusal without a reason has its own sentence, since the longer one would end in a bare
    // colon.
    if (message.isEmpty())
        return s.text(QT_TRANSLATE_NOOP3("S", "Bench refused %1", "%1 is the command's name"))
            .arg(command);
    // Both values go in through one arg() call, which replaces the markers in a single pass. With
    // two chained calls, a "%2" inside the command would be taken for a marker and overwritten by
    // the message.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Bench refused %1: %2",
                                 "%1 is the command's name, %2 the bench's reason"))
        .arg(command, message);
}

// One of three reasons that keep a run from starting. They do not rank themselves, so the caller
// chooses which to show when several apply.
QString runBlockerNotConnected(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Connect a bench to arm or run a test."));
}

QString runBlockerFirmware(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The bench is writing its own firmware. Wait for the update to finish."));
}

QString runBlockerNoProfile(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Select a motor profile before arming."));
}

// The links name their target tabs, so their translations should match the names those tabs carry.
QString runLinkConnection(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connection", "link to the connection tab"));
}

QString runLinkProfiles(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Profiles", "link to the profiles tab"));
}

QString runLinkProgram(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Program", "link to the program tab"));
}

} // namespace corvane

/*
 * Supplies the phrases for driving the motor by hand: stage lines, reasons arming is blocked, link
 * captions and result messages. Each function hands an English literal to S::text, and the Qt
 * macro around it marks the same literal for translation extraction. Command names and error texts
 * go in after the lookup, so they appear as the caller gave them.
 */
#include "manual_texts.h"

#include "run_control_texts.h"

namespace corvane {

QString manualRailTitle(const S& s)
{
    // The last macro argument is a note for translators and also part of the entry's identity, so
    // editing it detaches existing translations just as editing the English does.
    return s.text(QT_TRANSLATE_NOOP3("S", "Manual mode", "direct control of the motor"));
}

QString manualRailSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Ticked readings go on the chart and into the report"));
}

QString manualChartIdle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm the motor — the chart starts with the session."));
}

QString benchRefusedText(const S& s, const QString& command, const QString& message)
{
    // The command is filled in before the reason is appended, so a "%1" inside the bench's message
    // stays as it is. Command "arm" with message "low voltage" gives "Bench refused arm: low
    // voltage"; an empty message leaves out the colon too.
    const QString refused =
        s.text(QT_TRANSLATE_NOOP3("S", "Bench refused %1", "the bench refused a command"))
            .arg(command);
    return message.isEmpty() ? refused : refused + QStringLiteral(": ") + message;
}

QString manualRecordingStage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Recording — the throttle is yours"));
}

QString manualArmedNotRecordingStage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Armed, not recording — the throttle is yours"));
}

QString manualReadyStage(const S& s, bool recording)
{
    // Two separately translated clauses are joined by a dash, so each has to read well on its own
    // in both languages. The second comes from the run control texts and depends on `recording`.
    return s.text(QT_TRANSLATE_NOOP("S", "Manual mode — arm the motor")) + QStringLiteral(" — ") +
           (recording ? recordingKeptText(s) : recordingNotKeptText(s));
}

QString blockedByFirmware(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The bench is writing its own firmware. Wait for the update to finish."));
}

QString blockedByProfile(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Select a motor profile before arming."));
}

QString blockedByConnection(const S& s)
{
    // The run tab uses this same English without a note, so both places share one translation
    // entry; rewording one alone splits them.
    return s.text(QT_TRANSLATE_NOOP("S", "Connect a bench to arm or run a test."));
}

QString connectionLink(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connection", "link to the connection tab"));
}

QString profilesLink(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Profiles", "link to the profiles tab"));
}

QString armMotorText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm motor"));
}

QString disarmText(const S& s)
{
    // "Disarm" on the run tab carries a different note and is therefore a separate entry,
    // translated on its own.
    return s.text(QT_TRANSLATE_NOOP3("S", "Disarm", "stand the motor down"));
}

QString throttleNeedsBench(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Connect a bench and pick a profile."));
}

QString throttleNeedsArming(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm the motor to move the throttle"));
}

QString throttleError(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Throttle error: %1")).arg(error);
}

QString motorArmedMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Motor armed. Throttle is live."));
}

QString armFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm failed: %1")).arg(error);
}

QString sessionSavedMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Session saved as a report"));
}

QString nothingRecordedMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Nothing was recorded, so nothing was saved"));
}

QString motorDisarmedMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Motor disarmed."));
}

QString disarmFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disarm failed: %1")).arg(error);
}

QString loadCellTaredMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Load cell tared."));
}

QString escResetMessage(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "ESC reset."));
}

} // namespace corvane

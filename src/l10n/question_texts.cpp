/*
 * Supplies the titles, explanations and button labels of the questions put to the operator before
 * leaving the bench, forcing an arm, starting a KV run or giving up on a silent bench. Each
 * function looks up one fixed sentence in the catalogue it is handed and keeps no state, so asking
 * again with another catalogue gives the other language. Showing the question and acting on the
 * answer are left to the caller.
 */
#include "question_texts.h"

namespace corvane {

QString leaveTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disconnect now?"));
}

QString leaveArmedText(const S& s)
{
    // The compiler joins the pieces of the literal as they stand, so each piece but the last must
    // end in its own space. The joined sentence is the key to its translation: any edit here needs
    // the catalogue updated too.
    return s.text(QT_TRANSLATE_NOOP("S", "The motor is armed. Disconnecting leaves the bench "
                                         "running on its own — disarm first unless you mean it."));
}

// A program whose link goes is stopped and its samples are kept as a report, so the question
// must not threaten to lose them.
QString leaveProgramText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "A test is running. Disconnecting stops it and keeps the "
                                         "samples taken so far as a report."));
}

QString stayConnectedAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Stay connected"));
}

QString disconnectAction(const S& s)
{
    // The third argument is a note for translators and also part of the key, so changing the note
    // loses the translation just as changing the text does.
    return s.text(QT_TRANSLATE_NOOP3("S", "Disconnect", "button: drop the link to the bench"));
}

QString disarmAndDisconnectAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disarm and disconnect"));
}

QString forceArmTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Arm with the checks bypassed?"));
}

QString forceArmText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Force arm skips the firmware's own safety checks. The "
                                         "bench will spin the motor even if it believes "
                                         "something is wrong."));
}

QString cancelAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Cancel", "button: answer no to a question"));
}

QString forceArmAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Force arm", "button: arm with the checks bypassed"));
}

QString propellerOffTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Take the propeller off", "question before a KV run"));
}

QString propellerOffText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S",
        "KV is measured on the free motor: with a propeller on, its load slows the motor and "
        "the KV comes out too low. Take the propeller off before the run starts.",
        "question before a KV run"));
}

QString propellerOffAction(const S& s)
{
    // The label states the fact being confirmed, so the operator's press is itself the answer to
    // the instruction in the title.
    return s.text(QT_TRANSLATE_NOOP3("S", "The propeller is off",
                                     "button: the operator confirms a KV run can start"));
}

QString silenceTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The bench is not answering"));
}

QString silenceText(const S& s)
{
    // The count is written into the sentence with no placeholder. If the number of unanswered
    // commands that raises this question changes, the text must change with it.
    return s.text(QT_TRANSLATE_NOOP("S", "Three commands in a row have gone unanswered. Until it "
                                         "answers again nothing on screen can move: every control "
                                         "writes to the bench, and each write waits out its own "
                                         "deadline first."));
}

QString silenceAdvice(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disconnecting ends the session and gives the interface "
                                         "back. If a motor is turning, the bench keeps turning it "
                                         "— stand it down at the bench."));
}

QString keepWaitingAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Keep waiting"));
}

} // namespace corvane

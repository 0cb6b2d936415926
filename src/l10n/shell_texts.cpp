/*
 * Words the two messages of closing the window while the motor is armed: one for the wait, one for
 * a disarm that goes unconfirmed.
 */
#include "shell_texts.h"

namespace corvane {

QString stoppingBeforeClosing(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Stopping the motor before closing…"));
}

QString closingDisarmUnconfirmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The bench did not confirm the disarm: the motor is "
                                         "still armed, so the window stays open. Close it again "
                                         "to retry, or switch the bench off."));
}

} // namespace corvane

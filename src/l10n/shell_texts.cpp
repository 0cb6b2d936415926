/*
 * Passes a literal marked for lupdate extraction to the given S.
 */
#include "shell_texts.h"

namespace corvane {

QString stoppingBeforeClosing(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Stopping the motor before closing…"));
}

} // namespace corvane

/*
 * Words a failed write as one English phrase, chosen by step and, for folder, by whether a path is
 * set; the byte counts are used for truncated alone.
 */
#include "file_write_failure.h"

namespace corvane {

QString FileWriteFailure::describe() const
{
    switch (step) {
    case Step::folder:
        return path.isEmpty() ? QStringLiteral("there is no folder for it")
                              : QStringLiteral("cannot create %1 — %2").arg(path, systemError);
    case Step::open:
        // Both strings go into one arg() call, so a "%2" inside the path stays as it is.
        return QStringLiteral("cannot create a file beside %1 — %2").arg(path, systemError);
    case Step::write:
        return QStringLiteral("cannot write %1 — %2").arg(path, systemError);
    case Step::commit:
        return QStringLiteral("cannot put %1 in place — %2").arg(path, systemError);
    case Step::readBack:
        return QStringLiteral("cannot read %1 back — %2").arg(path, systemError);
    case Step::truncated:
        return QStringLiteral("%1 holds %2 of %3 bytes")
            .arg(path)
            .arg(foundBytes)
            .arg(expectedBytes);
    // No system error is printed: this step is about the content compared, not a call that failed.
    case Step::differs:
        return QStringLiteral("%1 reads back differently from what was written").arg(path);
    }
    return {};
}

} // namespace corvane

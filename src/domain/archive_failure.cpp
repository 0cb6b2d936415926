/*
 * Turns an archive failure into one English diagnostic line, worded by its kind and filled with
 * only the details that kind uses.
 */
#include "archive_failure.h"

namespace corvane {

QString ArchiveFailure::describe() const
{
    switch (kind) {
    case Kind::unreachable:
        return QStringLiteral("cannot reach the archive %1 — %2").arg(location, databaseError);
    case Kind::refused:
        return QStringLiteral("the archive %1 refuses the change — %2")
            .arg(location, databaseError);
    case Kind::newerSchema:
        return QStringLiteral("the archive %1 holds schema %2, newer than this program knows")
            .arg(location)
            .arg(schemaVersion);
    case Kind::notARun:
        return QStringLiteral("not a report this program reads — %1").arg(databaseError);
    }
    // Reached only if kind holds none of the listed values.
    return {};
}

} // namespace corvane

#include "archive_failure_text.h"

#include "l10n/archive_window_texts.h"

namespace corvane {

QString archiveFailureText(const S& s, const ArchiveFailure& failure)
{
    switch (failure.kind) {
    case ArchiveFailure::Kind::unreachable:
        return archiveFailureUnreachable(s, failure.location, failure.databaseError);
    case ArchiveFailure::Kind::refused:
        return archiveFailureRefused(s, failure.location, failure.databaseError);
    case ArchiveFailure::Kind::newerSchema:
        return archiveFailureNewerSchema(s, failure.location, failure.schemaVersion);
    case ArchiveFailure::Kind::notARun:
        return archiveFailureNotARun(s, failure.databaseError);
    }
    return failure.describe();
}

} // namespace corvane

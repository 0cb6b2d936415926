/*
 * Puts archive failures into words, first by the kind of failure and, for exceptions, by their
 * dynamic type. archiveErrorText passes an unavailable archive's failure on to archiveFailureText,
 * so both give the same wording for it.
 */
#include "archive_failure_text.h"

#include "l10n/archive_window_texts.h"
#include "l10n/storage_texts.h"
#include "state/archive_unavailable_exception.h"

namespace corvane {

QString archiveFailureText(const S& s, const ArchiveFailure& failure)
{
    // The database's words come over several indented lines; a sentence wants them on one.
    const QString words = failure.databaseError.simplified();
    switch (failure.kind) {
    case ArchiveFailure::Kind::unreachable:
        return archiveFailureUnreachable(s, failure.location, words);
    case ArchiveFailure::Kind::refused:
        return archiveFailureRefused(s, failure.location, words);
    case ArchiveFailure::Kind::newerSchema:
        // Told by the schema version found, so the database's words are not used here.
        return archiveFailureNewerSchema(s, failure.location, failure.schemaVersion);
    case ArchiveFailure::Kind::notARun:
        return archiveFailureNotARun(s, words);
    }
    // Reached only by a kind outside the cases above; the failure then describes itself.
    return failure.describe();
}

QString archiveErrorText(const S& s, const CorvaneException& error)
{
    if (const auto* unavailable = dynamic_cast<const ArchiveUnavailableException*>(&error))
        return archiveFailureText(s, unavailable->failure());
    if (const auto* missing = dynamic_cast<const ArchivedRunMissingException*>(&error))
        return archiveRunGone(s, missing->id());
    if (const auto* unwritten = dynamic_cast<const ReportRestoreException*>(&error))
        return fileWriteFailureText(s, unwritten->failure());
    return error.message();
}

} // namespace corvane

/*
 * Picks the operator's sentence by the exception's dynamic type: an archive failure, a missing run
 * or a refused write each get a localised text.
 */
#include "archive_error_text.h"

#include "l10n/archive_failure_texts.h"
#include "l10n/archive_window_texts.h"
#include "l10n/storage_texts.h"
#include "state/archive_unavailable_exception.h"

namespace corvane {

QString archiveErrorText(const S& s, const CorvaneException& error)
{
    if (const auto* unavailable = dynamic_cast<const ArchiveUnavailableException*>(&error))
        return archiveFailureText(s, unavailable->failure());
    if (const auto* missing = dynamic_cast<const ArchivedRunMissingException*>(&error))
        return archiveRunGone(s, missing->id());
    if (const auto* unwritten = dynamic_cast<const ReportRestoreException*>(&error))
        return archiveFolderRefused(s, fileWriteFailureText(s, unwritten->failure()));
    // Any other error falls back to its own message, which does not pass through the catalogue.
    return error.message();
}

} // namespace corvane

/*
 * Turns an archive failure into one translated message, choosing the sentence by the failure's
 * kind and filling in the details that the kind carries.
 */
#include "archive_failure_texts.h"

namespace corvane {

QString archiveFailureText(const S& s, const ArchiveFailure& failure)
{
    using Kind = ArchiveFailure::Kind;
    switch (failure.kind) {
    case Kind::unreachable:
        // The two-string arg() fills both markers in one pass, so a percent sequence inside the
        // location is not taken for a marker by the second value.
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The archive %1 cannot be reached: %2. Reports stay in the "
                                     "working folder and go to the archive once it answers.",
                                     "%1: where the archive is; %2: the database's reason"))
            .arg(failure.location, failure.databaseError);
    case Kind::refused:
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The archive %1 does not let this computer add reports: "
                                     "%2. Ask its administrator for the right to write, or "
                                     "choose another archive; reports stay in the working "
                                     "folder until then.",
                                     "%1: where the archive is; %2: the database's reason"))
            .arg(failure.location, failure.databaseError);
    case Kind::newerSchema:
        // The schema version is a number, so it takes an arg() call of its own. Each call fills
        // the lowest marker left, which is why the location goes first.
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The archive %1 was made by a newer version of Corvane "
                                     "(schema %2). Update Corvane on this computer to use it.",
                                     "%1: where the archive is; %2: a number"))
            .arg(failure.location)
            .arg(failure.schemaVersion);
    case Kind::notARun:
        // Here the reason also travels in databaseError, and it lands before the full stop.
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "This file is not a report Corvane can read, so it was not "
                                     "archived: %1.",
                                     "%1: why"))
            .arg(failure.databaseError);
    }
    // A kind without a case above yields an empty string.
    return {};
}

} // namespace corvane

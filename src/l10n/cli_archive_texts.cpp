/*
 * Holds the command line's wording for listing, importing and restoring archived runs. Each
 * function looks up one message and fills its markers with the run number, archive, path or reason
 * it is given.
 */
#include "cli_archive_texts.h"

namespace corvane {

QString archiveIdHeading(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "ID", "command line: the number of an archived run"));
}

QString archiveLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Archive", "command line: the archive a run is kept in"));
}

QString archiveEmptyText(const S& s, const QString& archive)
{
    // Kept apart from archiveNoMatchText: here the archive has no runs, there the filters excluded
    // them.
    return s.text(QT_TRANSLATE_NOOP3("S", "The archive %1 holds no run yet.", "command line"))
        .arg(archive);
}

QString archiveNoMatchText(const S& s, const QString& archive)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "No run of the archive %1 matches the filters.",
                                 "command line"))
        .arg(archive);
}

QString archiveUnreachableText(const S& s, const QString& archive, const QString& reason)
{
    // Both strings go in with one arg() call, so a percent sequence in the archive's name cannot
    // capture the reason.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The archive %1 cannot be reached: %2. Check that its file or "
                                 "server is there and answers, or name another with --archive.",
                                 "command line: %2 is the database's own words"))
        .arg(archive, reason);
}

QString archivedRunMissingText(const S& s, qint64 id, const QString& archive)
{
    // arg() fills the lowest-numbered marker left, not the first in the sentence, so the run
    // number goes in before the archive even though %2 is written first.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The archive %2 holds no run %1; \"corvane archive list\" shows "
                                 "the IDs of its runs.",
                                 "command line"))
        .arg(id)
        .arg(archive);
}

QString archivedRunUnreadableText(const S& s, qint64 id, const QString& archive)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Run %1 of the archive %2 does not read as a run.",
                                 "command line"))
        .arg(id)
        .arg(archive);
}

QString archiveImportedText(const S& s, qint64 added, qint64 alreadyThere)
{
    // The number added fills %n and decides the plural form; the number already there is a plain
    // %1 and has no effect on it. With 3 added and 2 present, English reads "3 runs added to the
    // archive, 2 already there."
    return s
        .counted(added, "%n run added to the archive, %1 already there.",
                 QT_TRANSLATE_N_NOOP("S", "%n runs added to the archive, %1 already there."))
        .arg(alreadyThere);
}

QString archiveNothingToImportText(const S& s, const QString& folder)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 holds no report file (*.json) to put into the archive.",
                                 "command line"))
        .arg(folder);
}

QString archiveRestoredText(const S& s, qint64 id, const QString& path)
{
    // The path goes in last, so a percent sequence in a file name is not replaced by a later arg()
    // call.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Restored run %1 to %2", "command line: %2 is a file path"))
        .arg(id)
        .arg(path);
}

} // namespace corvane

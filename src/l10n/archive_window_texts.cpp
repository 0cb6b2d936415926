/*
 * Holds the archive wording for the results tab, the run page, the delete question, the settings
 * card and the status bar. Each function looks its text up through the S it is given and keeps no
 * state, so the result follows that catalogue. The QT_TRANSLATE macros mark the literals for Qt's
 * extraction tool, which reads the source, so the texts must stay literals inside them.
 */
#include "archive_window_texts.h"

namespace corvane {

QString archiveWorkingFolder(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S", "Working folder", "results: the reports kept in the folder, beside the archive"));
}

QString archiveViewChoice(const S& s)
{
    // The same English word also titles the settings card and captions the status bar. Qt
    // catalogues key a message by its comment as well as its text, so each can be translated
    // differently; editing a comment detaches the translations made for it.
    return s.text(QT_TRANSLATE_NOOP3("S", "Archive", "results: the choice that shows the archive"));
}

QString archiveViewTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Archived runs"));
}

QString archiveSearchPlaceholder(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Search test names, devices and benches"));
}

QString archiveAllBenches(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "All benches"));
}

QString archiveSince(const S& s)
{
    // "From" and "To" are too short to translate without the comment, which says they bound a date
    // range.
    return s.text(QT_TRANSLATE_NOOP3("S", "From", "archive: the first day of the date range"));
}

QString archiveUntil(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "To", "archive: the last day of the date range"));
}

QString archiveAnyDate(const S& s)
{
    // Stands in for a date at either end of the range, so it has to read well after both "From"
    // and "To".
    return s.text(QT_TRANSLATE_NOOP3("S", "Any day", "archive: a date range end that is not set"));
}

QString archiveRunCount(const S& s, qint64 count)
{
    // The plural macro expands to a braced text and comment pair, which initialises this named
    // Entry. The singular is passed beside it as plain text.
    static constexpr S::Entry other = QT_TRANSLATE_N_NOOP3("S", "%n archived runs", "archive");
    return s.counted(count, "%n archived run", other);
}

QString archiveNothingMatches(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No archived run matches. Clear the search or widen "
                                         "the filters."));
}

QString archiveRunGone(const S& s, qint64 id)
{
    // With a plain %1, arg() writes the number without group separators, so run 12345 reads
    // "12345".
    return s
        .text(QT_TRANSLATE_NOOP3("S", "The archive no longer holds run %1.",
                                 "%1 is the run's number in the archive"))
        .arg(id);
}

QString archiveFolderRefused(const S& s, const QString& reason)
{
    // The reason is placed before the full stop, so it should be a fragment: "disk full" gives
    // "The working folder did not take the report: disk full."
    return s
        .text(
            QT_TRANSLATE_NOOP3("S", "The working folder did not take the report: %1.", "%1 is why"))
        .arg(reason);
}

QString archiveRunUnreadable(const S& s, const QString& why)
{
    // Unlike the reason in archiveFolderRefused, this one follows a finished sentence, so it must
    // be a whole sentence with its own full stop. The restore and move failures below work the
    // same way.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "This archived run could not be opened. %1",
                                 "%1 is a sentence saying why"))
        .arg(why);
}

QString archiveRestore(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Restore to the working folder"));
}

QString archiveRestored(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The run is back in the working folder."));
}

QString archiveRestoreFailed(const S& s, const QString& why)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "The run could not be restored. %1",
                                 "%1 is a sentence saying why"))
        .arg(why);
}

QString archiveDeleteText(const S& s)
{
    // Describes the outcomes of both archiveMoveAnswer and archiveDeleteForGood, so a change to
    // what either answer does must be reflected here.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Moved to the archive, it leaves the working folder and can still be found, "
             "compared and restored. Deleted for good, it is gone."));
}

QString archiveMoveAnswer(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Move to the archive"));
}

QString archiveDeleteForGood(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Delete for good"));
}

QString archiveMoveFailed(const S& s, const QString& why)
{
    return s
        .text(
            QT_TRANSLATE_NOOP3("S", "The report was not moved. %1", "%1 is a sentence saying why"))
        .arg(why);
}

QString archiveCardTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Archive", "settings: the archive card's title"));
}

QString archiveCardSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Where every report goes when it leaves the working folder."));
}

QString archiveOnThisComputer(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "On this computer"));
}

QString archiveOnThisComputerNote(const S& s, const QString& path)
{
    // The path ends the text with no full stop after it, so no punctuation can be mistaken for
    // part of the file name.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "A file in this computer's data folder: %1",
                                 "%1 is the file's path"))
        .arg(path);
}

QString archiveSharedServer(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Shared server"));
}

QString archiveSharedServerNote(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "A lab's PostgreSQL database, which several benches and computers write to."));
}

QString archiveHost(const S& s)
{
    // The comments on these one-word field labels tell the translator that they name parts of the
    // archive server's connection.
    return s.text(QT_TRANSLATE_NOOP3("S", "Host", "settings: the archive server's name"));
}

QString archivePort(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Port", "settings: the archive server's port"));
}

QString archiveDatabase(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Database", "settings: the archive server's database"));
}

QString archiveUser(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "User", "settings: the archive server's user"));
}

QString archiveRequireTls(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The connection must use TLS"));
}

QString archivePasswordNote(const S& s)
{
    // Names the two places PostgreSQL's client library can read a password from. The file path is
    // part of the translated text, so translations must carry it unchanged.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "No password is kept here: the server's password file (~/.pgpass) or its service "
             "file supplies it."));
}

QString archiveUseServer(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Use this server"));
}

QString archiveServerIncomplete(const S& s)
{
    // Lists the host, database and user but not the port, so a missing port is not something this
    // message explains.
    return s.text(QT_TRANSLATE_NOOP("S", "Name the host, the database and the user."));
}

QString archiveStatusCaption(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Archive", "status bar: the archive's state"));
}

QString archiveNotCheckedYet(const S& s)
{
    // Worded apart from "Ready" and "Unreachable", because before the first check neither of them
    // is known.
    return s.text(QT_TRANSLATE_NOOP("S", "Not checked yet"));
}

QString archiveReady(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Ready", "the archive's state"));
}

QString archiveUnreachable(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Unreachable", "the archive's state"));
}

QString archiveWaiting(const S& s, qint64 count)
{
    // A full sentence, where archiveWaitingTag says the same in two words for the status bar.
    static constexpr S::Entry other = QT_TRANSLATE_N_NOOP3(
        "S", "%n reports wait in the working folder to be archived.", "archive");
    return s.counted(count, "%n report waits in the working folder to be archived.", other);
}

QString archiveWaitingTag(const S& s, qint64 count)
{
    static constexpr S::Entry other =
        QT_TRANSLATE_N_NOOP3("S", "%n waiting", "status bar: reports waiting for the archive");
    // Both English forms are identical, yet the text still goes through counted() because other
    // languages may inflect it by number.
    return s.counted(count, "%n waiting", other);
}

QString archiveCheckNow(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Check now", "settings: try the archive again"));
}

} // namespace corvane

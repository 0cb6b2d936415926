#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The archive in the window: its view on the results tab, the archived run's page, the
// question before a report leaves the folder, its card in the settings and its state in the
// status bar.
QString archiveWorkingFolder(const S& s);
QString archiveViewChoice(const S& s);
QString archiveViewTitle(const S& s);
QString archiveSearchPlaceholder(const S& s);
QString archiveAllBenches(const S& s);
QString archiveSince(const S& s);
QString archiveUntil(const S& s);
QString archiveAnyDate(const S& s);
QString archiveRunCount(const S& s, qint64 count);
QString archiveNothingMatches(const S& s);
QString archiveRunGone(const S& s, qint64 id);
// `reason`: why the working folder did not take the file.
QString archiveFolderRefused(const S& s, const QString& reason);
// `why`: a sentence saying what went wrong.
QString archiveRunUnreadable(const S& s, const QString& why);

// The report page of an archived run.
QString archiveRestore(const S& s);
QString archiveRestored(const S& s);
QString archiveRestoreFailed(const S& s, const QString& why);

// Delete, on a report.
QString archiveDeleteText(const S& s);
QString archiveMoveAnswer(const S& s);
QString archiveDeleteForGood(const S& s);
QString archiveMoveFailed(const S& s, const QString& why);

// The settings card.
QString archiveCardTitle(const S& s);
QString archiveCardSubtitle(const S& s);
QString archiveOnThisComputer(const S& s);
QString archiveOnThisComputerNote(const S& s, const QString& path);
QString archiveSharedServer(const S& s);
QString archiveSharedServerNote(const S& s);
QString archiveHost(const S& s);
QString archivePort(const S& s);
QString archiveDatabase(const S& s);
QString archiveUser(const S& s);
QString archiveRequireTls(const S& s);
QString archivePasswordNote(const S& s);
QString archiveUseServer(const S& s);
QString archiveServerIncomplete(const S& s);

// The archive's state, on the card and in the status bar.
QString archiveStatusCaption(const S& s);
QString archiveNotCheckedYet(const S& s);
QString archiveReady(const S& s);
QString archiveUnreachable(const S& s);
QString archiveWaiting(const S& s, qint64 count);
// Beside the archive's state in the status bar.
QString archiveWaitingTag(const S& s, qint64 count);
QString archiveCheckNow(const S& s);

} // namespace corvane

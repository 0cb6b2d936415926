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
// Why the archive did not do what it was asked, for the operator: the sentence's middle,
// without a capital or a full stop. `location` is the archive's text, `detail` the
// database's words (or the schema version for a newer schema).
QString archiveFailureUnreachable(const S& s, const QString& location, const QString& detail);
QString archiveFailureRefused(const S& s, const QString& location, const QString& detail);
QString archiveFailureNewerSchema(const S& s, const QString& location, int schemaVersion);
QString archiveFailureNotARun(const S& s, const QString& detail);
QString archiveRunGone(const S& s, qint64 id);
QString archiveCannotRead(const S& s, const QString& reason);
QString archiveRunUnreadable(const S& s, const QString& reason);

// The report page of an archived run.
QString archiveRestore(const S& s);
QString archiveRestored(const S& s);
QString archiveRestoreFailed(const S& s, const QString& reason);

// Delete, on a report.
QString archiveDeleteText(const S& s);
QString archiveMoveAnswer(const S& s);
QString archiveDeleteForGood(const S& s);
QString archiveMoveFailed(const S& s, const QString& reason);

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
QString archiveUnreachableBecause(const S& s, const QString& reason);
QString archiveWaiting(const S& s, qint64 count);
// Beside the archive's state in the status bar.
QString archiveWaitingTag(const S& s, qint64 count);
QString archiveCheckNow(const S& s);

} // namespace corvane

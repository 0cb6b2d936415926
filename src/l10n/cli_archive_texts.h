#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The texts of `corvane archive`. `archive` is the archive's location as the operator names
// it (never with a password).

// The heading of the archive list's first column.
QString archiveIdHeading(const S& s);
// The label of the row that names the archive a shown run is kept in.
QString archiveLabel(const S& s);
// Nothing to list: the archive holds no run at all, or none that matches the filters.
QString archiveEmptyText(const S& s, const QString& archive);
QString archiveNoMatchText(const S& s, const QString& archive);
// A command found no archive to ask: where it looked, the database's own words, and what to
// do (archiveFailureText words the archive's other failures).
QString archiveUnreachableText(const S& s, const QString& archive, const QString& reason);
QString archivedRunMissingText(const S& s, qint64 id, const QString& archive);
// The stored report of an archived run does not read as a run.
QString archivedRunUnreadableText(const S& s, qint64 id, const QString& archive);
// What an import did: "3 runs added to the archive, 2 already there."
QString archiveImportedText(const S& s, qint64 added, qint64 alreadyThere);
// An import folder without a single report file.
QString archiveNothingToImportText(const S& s, const QString& folder);
QString archiveRestoredText(const S& s, qint64 id, const QString& path);

} // namespace corvane

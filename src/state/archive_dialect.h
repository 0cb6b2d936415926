#pragma once

#include "archive_location.h"

#include <QString>
#include <QStringList>

namespace corvane {

// What the two backends of the archive say differently: their driver, how a writer takes
// the archive for itself, the schema in each one's types, and their full-text search.
struct ArchiveDialect {
    // The schema this program writes; an archive holding a newer one is refused.
    static constexpr int schemaVersion = 1;

    QString driver;
    // Starts a transaction that writes; the schema's also keeps two programs from creating
    // or upgrading the schema at once.
    QStringList beginWrite;
    QStringList beginSchemaChange;
    // Schema version 1 from nothing, the version row included.
    QStringList createSchema;
    // A condition on `runs` with one placeholder, for searchTerms().
    QString searchCondition;
    // The placeholder's value for these words (letters and digits only), each matching a
    // word that begins with it.
    QString (*searchTerms)(const QStringList& words);

    static const ArchiveDialect& of(ArchiveLocation::Kind kind);
};

} // namespace corvane

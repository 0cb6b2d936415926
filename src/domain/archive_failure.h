#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane {

// Why the archive did not do what it was asked: which step failed, at which location (its
// text, never a password) and the database's own words where it gave any. The front ends
// word it for the operator; describe() is the diagnostic line's English.
struct ArchiveFailure {
    enum class Kind {
        // The file or the server could not be opened, or stopped answering.
        unreachable,
        // It answered, but would not take the change (a read-only file, a role without the
        // right to insert).
        refused,
        // It was made by a newer version of this program.
        newerSchema,
        // What was given is not a report this program reads.
        notARun,
    };

    Kind kind = Kind::unreachable;
    QString location;
    QString databaseError;
    // The schema the archive holds (newerSchema).
    int schemaVersion = 0;

    QString describe() const;

    bool operator==(const ArchiveFailure&) const = default;
};

} // namespace corvane

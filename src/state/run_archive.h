#pragma once

#include "archive_location.h"
#include "archived_run.h"

#include <memory>
#include <vector>

#include <QByteArray>
#include <QStringList>

namespace corvane {

// Every run that left the working folder: each report's JSON as it was stored, byte for
// byte, beside an index of what lists search and filter by. A run is the same run when its
// start, bench and device are, so putting it in again (from this computer or another one
// writing to the same server) keeps one copy. One connection; every call blocks until the
// backend answered, and throws ArchiveUnavailableException with the reason when it cannot.
class RunArchive {
public:
    // Opens the archive, creating or upgrading its schema when needed.
    static std::unique_ptr<RunArchive> open(const ArchiveLocation& where);

    virtual ~RunArchive() = default;

    // Throws ArchiveUnavailableException when the report is not a run this program can read.
    virtual ArchivePut put(const QByteArray& reportJson) = 0;
    // All of the reports in one transaction: either every one is committed or none is.
    virtual std::vector<ArchivePut> putAll(const std::vector<QByteArray>& reportsJson) = 0;
    // Newest first, `query.limit` rows from `query.offset`.
    virtual std::vector<ArchivedRun> find(const ArchiveQuery& query) const = 0;
    // How many runs match, offset and limit aside.
    virtual int count(const ArchiveQuery& query) const = 0;
    // Throws ArchivedRunMissingException when there is no such run.
    virtual QByteArray reportJson(qint64 id) const = 0;
    // The distinct values, sorted, for the filters.
    virtual QStringList programs() const = 0;
    virtual QStringList devices() const = 0;
    virtual QStringList benches() const = 0;
};

} // namespace corvane

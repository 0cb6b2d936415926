#pragma once

#include "report_list.h"

#include <QByteArray>
#include <QtGlobal>

namespace corvane {

class ArchiveKeeper;

// The working folder's reports and the archive together: an archived run restored into the
// folder or read for a page, and the waiting reports given to the archive whenever the
// keeper says it is time.
class ArchivedReports {
public:
    ArchivedReports(ReportList& reports, ArchiveKeeper& archive);
    ~ArchivedReports();
    ArchivedReports(const ArchivedReports&) = delete;
    ArchivedReports& operator=(const ArchivedReports&) = delete;

    ArchiveKeeper& keeper() const { return m_archive; }
    // The run written into the working folder (once) and listed there. Throws
    // ArchiveUnavailableException, ArchivedRunMissingException, or ReportRestoreException
    // when the folder would not take it.
    ListedReport restore(qint64 id);
    // The archived run with its samples, read as a report file is. Throws as restore() does.
    StoredRun run(qint64 id);

private:
    QByteArray reportJson(qint64 id);

    ReportList& m_reports;
    ArchiveKeeper& m_archive;
    QMetaObject::Connection m_retry;
};

} // namespace corvane

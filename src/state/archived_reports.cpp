/*
 * Fetches a run's report bytes through the keeper, then either has the report list write them into
 * the folder or parses them into a shared run. In the other direction, the keeper's retryDue
 * signal makes the list offer its waiting reports again.
 */
#include "archived_reports.h"

#include "archive_entry.h"
#include "archive_keeper.h"
#include "archive_unavailable_exception.h"

namespace corvane {

ArchivedReports::ArchivedReports(ReportList& reports, ArchiveKeeper& archive)
    : m_reports(reports), m_archive(archive),
      m_retry(QObject::connect(&archive, &ArchiveKeeper::retryDue,
                               [this] { m_reports.archiveWaiting(); }))
{
}

ArchivedReports::~ArchivedReports()
{
    // The lambda captures this without a receiver object, so Qt would not end the connection by
    // itself and a later signal would reach a destroyed object.
    QObject::disconnect(m_retry);
}

ListedReport ArchivedReports::restore(qint64 id)
{
    const QByteArray bytes = reportJson(id);
    std::variant<ListedReport, FileWriteFailure> restored =
        m_reports.restore(bytes, ArchiveEntry::runOf(bytes));
    // The list returns a failed write as a value; throwing it here leaves callers one way to learn
    // of failure.
    if (const auto* failure = std::get_if<FileWriteFailure>(&restored))
        throw ReportRestoreException(*failure);
    return std::get<ListedReport>(restored);
}

StoredRun ArchivedReports::run(qint64 id)
{
    return std::make_shared<const AnalysisRun>(ArchiveEntry::runOf(reportJson(id)));
}

QByteArray ArchivedReports::reportJson(qint64 id)
{
    return m_archive.use([id](RunArchive& archive) { return archive.reportJson(id); });
}

} // namespace corvane

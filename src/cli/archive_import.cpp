#include "archive_import.h"

#include "cli/reports/report_command_exception.h"
#include "cli/reports/report_exit.h"
#include "cli/reports/report_lookup.h"
#include "l10n/cli_report_texts.h"
#include "state/run_archive.h"

#include <vector>

#include <QDir>
#include <QFileInfo>

namespace corvane::cli {

namespace {

// A transaction per this many reports or bytes, whichever comes first: few commits for a
// folder of short runs, and a bounded memory for one of hour-long runs.
constexpr std::size_t reportsPerTransaction = 200;
constexpr qint64 bytesPerTransaction = qint64(64) * 1024 * 1024;

class Batch {
public:
    explicit Batch(RunArchive& archive, ArchiveImport& outcome)
        : m_archive(archive), m_outcome(outcome)
    {
    }

    void add(QByteArray report)
    {
        m_bytes += report.size();
        m_reports.push_back(std::move(report));
        if (m_reports.size() >= reportsPerTransaction || m_bytes >= bytesPerTransaction)
            commit();
    }

    void commit()
    {
        if (m_reports.empty())
            return;
        for (const ArchivePut put : m_archive.putAll(m_reports))
            ++(put == ArchivePut::added ? m_outcome.added : m_outcome.alreadyThere);
        m_reports.clear();
        m_bytes = 0;
    }

private:
    RunArchive& m_archive;
    ArchiveImport& m_outcome;
    std::vector<QByteArray> m_reports;
    qint64 m_bytes = 0;
};

} // namespace

ArchiveImport importReportFolder(RunArchive& archive, const QString& folder, const S& s)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !dir.isReadable())
        throw ReportCommandException(ReportExit::fileFailure, unusableFolderText(s, folder));
    ArchiveImport outcome;
    Batch batch(archive, outcome);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        try {
            QByteArray bytes = readReportBytes(path, s);
            // The archive takes a whole transaction or none of it: a file that is no run is
            // left out here, before it could refuse the others with it.
            runOfReportBytes(bytes, path, s);
            batch.add(std::move(bytes));
        } catch (const ReportCommandException& error) {
            outcome.failures << error.message();
        }
    }
    batch.commit();
    return outcome;
}

} // namespace corvane::cli

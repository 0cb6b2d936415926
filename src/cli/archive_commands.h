#pragma once

#include "cli/reports/report_output.h"
#include "command_line.h"
#include "domain/report_naming.h"

#include <QString>

namespace corvane {
class ArchiveKeeper;
class Clock;
} // namespace corvane

namespace corvane::cli {

// `corvane archive`: each action asks the keeper's archive and gives the process exit code of
// the report commands (report_exit.h): 0 done; 1 the archive could not be reached or would
// not take a change, or a file could not be read or written (one line with the reason); 2
// no run has that ID.
class ArchiveCommands {
public:
    // `naming` names the files an export and a restore write; `reportsFolder` is the working
    // folder a run is restored into, with its oldest reports leaving into the archive beyond
    // the ones it keeps.
    ArchiveCommands(ArchiveKeeper& archive, const Clock& clock, ReportNaming naming,
                    QString reportsFolder, const ReportOutput& output);

    int execute(const ArchiveOptions& options);

private:
    int list(const ArchiveQuery& filter);
    int show(qint64 id);
    int import(const QString& folder);
    int restore(qint64 id);
    int exportRun(qint64 id, const QString& folder);
    // The stored report of the run `id` names. Throws ReportCommandException (badUsage)
    // when the archive holds none.
    QByteArray archivedReport(qint64 id);
    // Throws ReportCommandException (fileFailure) when the report does not read as a run.
    AnalysisRun runOf(const QByteArray& report, qint64 id) const;
    QString where() const;

    ArchiveKeeper& m_archive;
    const Clock& m_clock;
    ReportNaming m_naming;
    QString m_reportsFolder;
    const ReportOutput& m_output;
};

} // namespace corvane::cli

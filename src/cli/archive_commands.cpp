/*
 * Runs one archive command and turns its outcome into a process exit code. The actions either
 * return a code or throw, and execute() turns the archive's and the report commands' exceptions
 * into an error line. Showing, restoring and exporting share a path: archivedReport() fetches the
 * stored bytes and runOf() parses them, so a missing or unreadable run ends the command before it
 * writes a file. Results go to the output stream as text or JSON, failures to the error stream.
 */
#include "archive_commands.h"

#include "archive_import.h"
#include "cli/reports/archive_list_view.h"
#include "cli/reports/json_output.h"
#include "cli/reports/report_command_exception.h"
#include "cli/reports/report_exit.h"
#include "cli/reports/report_export.h"
#include "cli/reports/report_lookup.h"
#include "cli/reports/show_view.h"
#include "cli/reports/terminal_text.h"
#include "l10n/archive_failure_texts.h"
#include "l10n/cli_archive_texts.h"
#include "l10n/cli_report_texts.h"
#include "l10n/storage_texts.h"
#include "platform/file_writer.h"
#include "state/archive_keeper.h"
#include "state/report_store.h"

#include <QDir>

namespace corvane::cli {

namespace {

// Lets list() tell an empty archive from a filter that matched nothing. Offset and limit are not
// tested, as they page a result rather than narrow it. A new filter field needs its test here, or
// a search without matches would be reported as an empty archive.
bool filtersNothing(const ArchiveQuery& filter)
{
    return filter.search.isEmpty() && filter.program.isEmpty() && filter.device.isEmpty() &&
           filter.bench.isEmpty() && !filter.since && !filter.until;
}

QString failureText(const S& s, ArchiveFailure failure)
{
    // The database words its errors over several lines; the command line's error is one.
    failure.databaseError = failure.databaseError.simplified();
    // A command that finds no archive has nothing waiting for it: what helps is another one.
    if (failure.kind == ArchiveFailure::Kind::unreachable)
        return archiveUnreachableText(s, failure.location, failure.databaseError);
    return archiveFailureText(s, failure);
}

void writeWritten(const ReportOutput& output, const QStringList& written)
{
    // JSON mode writes a document even when no file was written, with an empty "written" array;
    // text mode then prints nothing.
    if (output.json) {
        Json paths = Json::array();
        for (const QString& path : written)
            paths.push_back(toStdString(path));
        writeJson(output.out, Json{{"written", paths}});
        return;
    }
    for (const QString& path : written)
        output.out << terminalText(wroteFileText(output.s, path)) << '\n';
}

} // namespace

// The archive, the clock and the output are held by reference and must outlive this object; the
// naming and the folder are its own.
ArchiveCommands::ArchiveCommands(ArchiveKeeper& archive, const Clock& clock, ReportNaming naming,
                                 QString reportsFolder, const ReportOutput& output)
    : m_archive(archive), m_clock(clock), m_naming(std::move(naming)),
      m_reportsFolder(std::move(reportsFolder)), m_output(output)
{
}

int ArchiveCommands::execute(const ArchiveOptions& options)
{
    // Every failure is one line on the error stream. The archive's location and the
    // database's words may hold anything a file or server name can: they are printed escaped.
    try {
        switch (options.action) {
        case ArchiveAction::list:
            return list(options.filter);
        case ArchiveAction::show:
            return show(options.id);
        case ArchiveAction::import:
            return import(options.folder);
        case ArchiveAction::restore:
            return restore(options.id);
        case ArchiveAction::exportRun:
            return exportRun(options.id, options.folder);
        }
    } catch (const ArchiveUnavailableException& error) {
        m_output.err << terminalText(failureText(m_output.s, error.failure())) << '\n';
        return ReportExit::fileFailure;
    } catch (const ReportCommandException& error) {
        m_output.err << terminalText(error.message()) << '\n';
        return error.exitCode();
    }
    // The cases and both handlers return, so control gets here only for an action without a case.
    // A new ArchiveAction needs one above, because reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

QString ArchiveCommands::where() const
{
    return m_archive.location().text();
}

QByteArray ArchiveCommands::archivedReport(qint64 id)
{
    try {
        // The bytes are returned as stored, unparsed, because restore() and exportRun() pass them
        // on as well as reading the run from them.
        return m_archive.use([id](RunArchive& archive) { return archive.reportJson(id); });
    } catch (const ArchivedRunMissingException&) {
        throw ReportCommandException(ReportExit::badUsage,
                                     archivedRunMissingText(m_output.s, id, where()));
    }
}

AnalysisRun ArchiveCommands::runOf(const QByteArray& report, qint64 id) const
{
    try {
        return runOfReportBytes(report, where(), m_output.s);
    } catch (const ReportCommandException&) {
        // Replaces the parser's message and exit code with an error that names the run's ID and
        // the archive, which is what the user can act on here.
        throw ReportCommandException(ReportExit::fileFailure,
                                     archivedRunUnreadableText(m_output.s, id, where()));
    }
}

int ArchiveCommands::list(const ArchiveQuery& filter)
{
    // The whole list in one query: pages one after another could show a run twice or miss
    // one while another computer puts runs into a shared archive.
    const std::vector<ArchivedRun> runs = m_archive.use([&filter](RunArchive& archive) {
        ArchiveQuery query = filter;
        query.offset = 0;
        // The count becomes the limit, so 340 matches are fetched with offset 0 and limit 340,
        // whatever paging the caller's filter held. A count of zero skips find() altogether.
        query.limit = archive.count(filter);
        return query.limit > 0 ? archive.find(query) : std::vector<ArchivedRun>{};
    });
    const QString shown = terminalText(where());
    writeArchiveList(m_output, runs,
                     filtersNothing(filter) ? archiveEmptyText(m_output.s, shown)
                                            : archiveNoMatchText(m_output.s, shown));
    return ReportExit::done;
}

int ArchiveCommands::show(qint64 id)
{
    const AnalysisRun run = runOf(archivedReport(id), id);
    writeArchivedRunDetails(m_output, ArchivedRunOrigin{id, where()}, run);
    return ReportExit::done;
}

int ArchiveCommands::import(const QString& folder)
{
    const ArchiveImport outcome = m_archive.use(
        [&](RunArchive& archive) { return importReportFolder(archive, folder, m_output.s); });
    // Files that failed are reported but do not undo the import of the others.
    for (const QString& failure : outcome.failures)
        m_output.err << terminalText(failure) << '\n';
    // A folder without .json files leaves all the tallies at zero and counts as a failure. Runs
    // that were archived before do not: 0 added and 12 already there ends with done.
    if (outcome.added + outcome.alreadyThere == 0 && outcome.failures.isEmpty()) {
        m_output.err << terminalText(archiveNothingToImportText(m_output.s, folder)) << '\n';
        return ReportExit::fileFailure;
    }
    if (m_output.json)
        writeJson(m_output.out, Json{{"added", outcome.added},
                                     {"alreadyThere", outcome.alreadyThere},
                                     {"failed", outcome.failures.size()}});
    else
        m_output.out << archiveImportedText(m_output.s, outcome.added, outcome.alreadyThere)
                     << '\n';
    // One bad file is enough for a failing exit code: with 10 runs added and 1 file refused, the
    // summary is still printed and fileFailure returned.
    return outcome.failures.isEmpty() ? ReportExit::done : ReportExit::fileFailure;
}

int ArchiveCommands::restore(qint64 id)
{
    const QByteArray report = archivedReport(id);
    // Parsed before the store is created, so a report that does not read as a run leaves the
    // working folder untouched.
    const AnalysisRun run = runOf(report, id);
    // Through the working folder's own store: the run gets a free name under the naming, and
    // a folder that is full sends its oldest report into the archive rather than losing it.
    ReportStore store(
        m_reportsFolder, [this] { return m_naming; }, m_clock, FileWriter::standard(), &m_archive);
    const std::variant<ReportStore::ListedRun, FileWriteFailure> restored =
        store.restore(report, run);
    // The store hands a write failure back as a value, not an exception, so it is reported here
    // and not in execute().
    if (const auto* failure = std::get_if<FileWriteFailure>(&restored)) {
        m_output.err << terminalText(unwritableFileText(m_output.s, m_reportsFolder,
                                                        fileWriteFailureText(m_output.s, *failure)))
                     << '\n';
        return ReportExit::fileFailure;
    }
    // The path is built from the base name the store returns, since the name the naming gives may
    // already have been taken in the folder.
    const QString path = QDir(m_reportsFolder)
                             .filePath(std::get<ReportStore::ListedRun>(restored).baseName +
                                       QStringLiteral(".json"));
    if (m_output.json)
        writeJson(m_output.out, Json{{"id", id}, {"path", toStdString(path)}});
    else
        m_output.out << terminalText(archiveRestoredText(m_output.s, id, path)) << '\n';
    return ReportExit::done;
}

int ArchiveCommands::exportRun(qint64 id, const QString& folder)
{
    const QByteArray report = archivedReport(id);
    const AnalysisRun run = runOf(report, id);
    const QDir dir(folder);
    // mkpath(".") creates the folder with any missing parents and succeeds if it already exists.
    // It comes after the run is read, so an unknown ID creates no folder.
    if (!dir.mkpath(QStringLiteral(".")))
        throw ReportCommandException(ReportExit::fileFailure,
                                     unusableFolderText(m_output.s, folder));
    // The exported files share this base and differ only in their suffix: a base of "run" gives
    // run.json, run.pdf and run.csv.
    const QString base = dir.filePath(m_naming.baseName(run));
    QStringList written;
    QStringList failures;
    // The report as the archive keeps it, byte for byte: another computer's archive takes it
    // as the same run.
    const QString reportPath = base + QStringLiteral(".json");
    // A failure here is only collected, so the PDF and CSV are still attempted when the JSON
    // report cannot be written.
    if (const std::optional<FileWriteFailure> failure =
            FileWriter::standard().writeWhole(reportPath, report))
        failures << unwritableFileText(m_output.s, reportPath,
                                       fileWriteFailureText(m_output.s, *failure));
    else
        written << reportPath;
    const ExportOutcome exported = exportRunFiles(
        run, ExportTargets{base + QStringLiteral(".pdf"), base + QStringLiteral(".csv")},
        m_output.s);
    written << exported.written;
    failures << exported.failures;
    writeWritten(m_output, written);
    for (const QString& failure : failures)
        m_output.err << terminalText(failure) << '\n';
    // Partial success still counts as failure: if only the PDF fails, the JSON and CSV paths are
    // listed as written, the PDF's error goes to the error stream, and the result is fileFailure.
    return failures.isEmpty() ? ReportExit::done : ReportExit::fileFailure;
}

} // namespace corvane::cli

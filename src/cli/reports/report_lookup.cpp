/*
 * Resolves what the operator typed to one report and reads it into memory. A path goes straight to
 * readReportFile; a name is first matched against the folder's listing, which is loaded on first
 * need and then kept. Reading runs in stages, bytes, then run, then names, and a failure at any
 * stage becomes a ReportCommandException with its own message.
 */
#include "report_lookup.h"

#include "l10n/cli_report_texts.h"
#include "l10n/file_texts.h"
#include "platform/regular_file.h"
#include "report_command_exception.h"
#include "report_exit.h"
#include "report_folder.h"
#include "state/report_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace corvane::cli {

namespace {

const QString reportExtension = QStringLiteral(".json");

// A bare word also counts as a path when a file of that name exists relative to the current
// directory, and it then takes precedence over a stored report.
bool isPath(const QString& report)
{
    return report.contains(QLatin1Char('/')) || report.contains(QDir::separator()) ||
           report.endsWith(reportExtension) || QFileInfo(report).isFile();
}

QString candidateList(const std::vector<const ReportEntry*>& reports)
{
    QStringList names;
    for (const ReportEntry* report : reports)
        names << report->baseName;
    return names.join(QStringLiteral(", "));
}

} // namespace

ReportLookup::ReportLookup(QString folder, const Clock& clock, const S& s)
    : m_folder(std::move(folder)), m_clock(clock), m_s(s)
{
}

StoredReport ReportLookup::find(const QString& report)
{
    return readReportFile(isPath(report) ? report : byName(report).path, m_s);
}

// Being optional, the cache tells "not loaded" from "loaded and empty", so an empty folder is not
// read twice. If loading throws, nothing is cached.
const std::vector<ReportEntry>& ReportLookup::stored()
{
    if (!m_stored)
        m_stored = storedReportsNewestFirst(m_folder, m_clock, m_s);
    return *m_stored;
}

// An exact name wins at once, even if it also begins other names: with "run-1" and "run-10"
// stored, "run-1" finds the first, "run-10" the second, and "run-" is ambiguous. The result refers
// into the cached listing, so it lives as long as that does.
const ReportEntry& ReportLookup::byName(const QString& report)
{
    std::vector<const ReportEntry*> matches;
    std::vector<const ReportEntry*> all;
    // The call names the member function, since the loop variable is not yet in scope there.
    for (const ReportEntry& stored : stored()) {
        all.push_back(&stored);
        if (stored.baseName == report)
            return stored;
        if (stored.baseName.startsWith(report))
            matches.push_back(&stored);
    }
    if (matches.size() == 1)
        return *matches.front();
    if (matches.size() > 1)
        throw ReportCommandException(ReportExit::badUsage,
                                     ambiguousReportText(m_s, report, candidateList(matches)));
    if (all.empty())
        throw ReportCommandException(ReportExit::badUsage,
                                     unknownReportInEmptyFolderText(m_s, report, m_folder));
    throw ReportCommandException(ReportExit::badUsage,
                                 unknownReportText(m_s, report, candidateList(all)));
}

QByteArray readReportBytes(const QString& path, const S& s)
{
    QFile file(path);
    const RegularFile::Opening opening = RegularFile::openForReading(file);
    // Tested before isOpen so that a folder or device gets its specific message, not a general
    // read error.
    if (opening.notRegular)
        throw ReportCommandException(ReportExit::fileFailure,
                                     notARegularFileText(s, path, *opening.notRegular));
    if (!file.isOpen())
        throw ReportCommandException(ReportExit::fileFailure,
                                     unreadableFileText(s, path, opening.error));
    // A file past the store's limit is not one this program wrote.
    if (file.size() > ReportStore::maxReportBytes)
        throw ReportCommandException(ReportExit::fileFailure, notAReportText(s, path));
    // The size check comes first so that an overlong file is not pulled into memory.
    QByteArray bytes = file.readAll();
    // readAll can return partial data without signalling it, so the error state is asked
    // separately.
    if (file.error() != QFileDevice::NoError)
        throw ReportCommandException(ReportExit::fileFailure,
                                     unreadableFileText(s, path, file.errorString()));
    return bytes;
}

AnalysisRun runOfReportBytes(const QByteArray& bytes, const QString& path, const S& s)
{
    std::optional<AnalysisRun> run;
    try {
        run = AnalysisRun::fromJsonText(std::string_view(bytes.constData(), size_t(bytes.size())));
    } catch (const RunRefusedException&) {
        throw ReportCommandException(ReportExit::fileFailure, oversizedReportText(s, path));
    } catch (const std::exception&) {
        // Not JSON, or a member of the wrong type: either way not a run.
        run.reset();
    }
    if (!run)
        throw ReportCommandException(ReportExit::fileFailure, notAReportText(s, path));
    // Moved because returning the dereferenced optional would copy the whole run.
    return std::move(*run);
}

StoredReport readReportFile(const QString& path, const S& s)
{
    AnalysisRun run = runOfReportBytes(readReportBytes(path, s), path, s);
    const QFileInfo info(path);
    QString base = info.fileName();
    // Only a trailing ".json" in exactly this case is removed: "a.json" gives "a", "a.txt" stays
    // whole.
    if (base.endsWith(reportExtension))
        base.chop(reportExtension.size());
    return StoredReport{std::move(run), base, info.absoluteFilePath()};
}

} // namespace corvane::cli

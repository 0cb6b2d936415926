#include "report_store.h"

#include "platform/clock.h"
#include "state_logging.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

namespace corvane {

namespace {

constexpr const char* reportExtension = ".json";
constexpr const char* journalExtension = ".jsonl";
constexpr const char* tableExtension = ".csv";

void warn(const QString& line)
{
    qCWarning(lcState).noquote() << QStringLiteral("ReportStore: ") + line;
}

QString errorText(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

// The names of the regular files (links excluded) in `folder` that end in one of
// `extensions`. Throws std::filesystem::filesystem_error.
QStringList plainFiles(const QString& folder, std::initializer_list<const char*> extensions)
{
    QStringList names;
    const std::filesystem::path root(QFile::encodeName(folder).toStdString());
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(entry.symlink_status(ignored)))
            continue;
        const QString name = QFile::decodeName(entry.path().filename().string().c_str());
        for (const char* extension : extensions)
            if (name.endsWith(QLatin1String(extension))) {
                names << name;
                break;
            }
    }
    return names;
}

QString withoutExtension(const QString& name, const char* extension)
{
    return name.left(name.size() - qsizetype(qstrlen(extension)));
}

} // namespace

ReportStore::ReportStore(QString folder, NamingSource naming, const Clock& clock,
                         const FileWriter& writer)
    : m_folderSetting(std::move(folder)), m_naming(std::move(naming)), m_clock(clock),
      m_writer(writer)
{
}

QString ReportStore::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {};
    return QDir(documents).filePath(QStringLiteral("reports"));
}

std::optional<QString> ReportStore::folderPath() const
{
    return m_folder;
}

bool ReportStore::open()
{
    if (m_folder)
        return true;
    if (m_unavailable)
        return false;
    std::error_code error;
    if (!m_folderSetting.isEmpty())
        std::filesystem::create_directories(QFile::encodeName(m_folderSetting).toStdString(),
                                            error);
    if (m_folderSetting.isEmpty() || error) {
        // An empty path: the platform has no documents folder.
        m_unavailable = FileWriteFailure{FileWriteFailure::Step::folder, m_folderSetting,
                                         error ? errorText(error) : QString(), 0, 0};
        warn(QStringLiteral("no storage for reports — %1").arg(m_unavailable->describe()));
        return false;
    }
    m_folder = QDir(m_folderSetting).absolutePath();
    return true;
}

std::vector<AnalysisRun> ReportStore::load()
{
    const Listing listing = listReports();
    return adopt(listing, ReportFileReader::readAll(listing.paths));
}

void ReportStore::scanIfNeeded()
{
    // Only the reports: a journal here may be the live run's.
    if (m_scanned)
        return;
    const Listing listing = listFiles();
    adopt(listing, ReportFileReader::readAll(listing.paths));
}

ReportStore::Listing ReportStore::listReports()
{
    if (!open())
        return {};
    recoverJournals();
    return listFiles();
}

ReportStore::Listing ReportStore::listFiles()
{
    Listing listing;
    m_scanned = true;
    m_index.clear();
    try {
        listing.names = plainFiles(*m_folder, {reportExtension});
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot list reports — %1").arg(errorText(error.code())));
    }
    for (const QString& name : listing.names)
        listing.paths << QDir(*m_folder).filePath(name);
    return listing;
}

std::vector<AnalysisRun> ReportStore::adopt(const Listing& listing,
                                            std::vector<ReportFileReader::Outcome> outcomes)
{
    std::vector<AnalysisRun> runs;
    // Lines and entries in the listing's order, whichever file was read first.
    for (qsizetype i = 0; i < listing.names.size() && size_t(i) < outcomes.size(); ++i) {
        std::optional<AnalysisRun> run = runOf(listing.paths[i], std::move(outcomes[size_t(i)]));
        if (!run)
            continue;
        const QString id = run->id();
        // A run written since the listing is already known under its own name.
        if (std::none_of(m_index.begin(), m_index.end(),
                         [&](const Entry& entry) { return entry.id == id; }))
            m_index.push_back(
                {id, withoutExtension(listing.names[i], reportExtension), run->startMicros()});
        runs.push_back(std::move(*run));
    }
    std::stable_sort(runs.begin(), runs.end(), [](const AnalysisRun& a, const AnalysisRun& b) {
        return a.startMicros() < b.startMicros();
    });
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const Entry& a, const Entry& b) { return a.startMicros < b.startMicros; });
    return runs;
}

std::optional<AnalysisRun> ReportStore::readReport(const QString& path) const
{
    return runOf(path, ReportFileReader::read(path));
}

std::optional<AnalysisRun> ReportStore::runOf(const QString& path,
                                              ReportFileReader::Outcome outcome) const
{
    if (outcome.error)
        warn(QStringLiteral("skipping %1 — %2").arg(path, *outcome.error));
    return std::move(outcome.run);
}

void ReportStore::recoverJournals()
{
    QStringList names;
    try {
        names = plainFiles(*m_folder, {journalExtension});
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot list journals — %1").arg(errorText(error.code())));
        return;
    }
    for (const QString& name : names)
        recoverJournal(withoutExtension(name, journalExtension));
}

void ReportStore::deleteJournal(const QString& path)
{
    QFile journal(path);
    if (!journal.remove())
        warn(QStringLiteral("cannot recover %1 — %2").arg(path, journal.errorString()));
}

void ReportStore::recoverJournal(const QString& base)
{
    const QString journalPath = filePath(base, journalExtension);
    const QString reportPath = filePath(base, reportExtension);
    // Another instance on the same folder (the window, a command line run) is recording it.
    if (JournalFile::isBeingWritten(journalPath))
        return;
    // The report may have been torn by the crash that left the journal: only a report that
    // reads as the journal's own run makes the journal redundant. That report was written
    // whole after the run ended, so it keeps how the run ended (completed, stopped).
    const std::optional<AnalysisRun> report =
        QFileInfo::exists(reportPath) ? readReport(reportPath) : std::nullopt;
    try {
        const JournalRecovery recovery = RunJournal::recover(journalPath, m_clock.now());
        if (recovery.keep)
            return;
        if (report && (!recovery.run || recovery.run->id() == report->id())) {
            deleteJournal(journalPath);
            return;
        }
        if (recovery.run && recovery.run->samples().count() > 0) {
            // Another run's report under this name stays; the recovered one takes a free name.
            const QString target = report ? freeBaseName(base) : base;
            if (const std::optional<FileWriteFailure> failed = writeReport(target, *recovery.run)) {
                warn(QStringLiteral("cannot recover %1 — %2").arg(journalPath, failed->describe()));
                return;
            }
            warn(QStringLiteral("recovered %1 — %2 samples")
                     .arg(target)
                     .arg(recovery.run->samples().count()));
        }
        deleteJournal(journalPath);
    } catch (const CorvaneException& error) {
        warn(QStringLiteral("cannot recover %1 — %2").arg(journalPath, error.message()));
    } catch (const std::exception& error) {
        warn(QStringLiteral("cannot recover %1 — %2")
                 .arg(journalPath, QString::fromUtf8(error.what())));
    }
}

std::optional<FileWriteFailure> ReportStore::writeReport(const QString& base,
                                                         const AnalysisRun& run) const
{
    // Written beside the old file and renamed over it, so a crash mid-write never leaves a
    // torn report in place of a run; read back, so a short write never counts as one.
    const std::string text = run.toJsonText();
    return m_writer.writeWhole(filePath(base, reportExtension),
                               QByteArrayView(text.data(), qsizetype(text.size())));
}

std::shared_ptr<RunJournal> ReportStore::beginRun(const AnalysisRun& run)
{
    if (!open())
        return nullptr;
    scanIfNeeded();
    const QString base = freeBaseName(m_naming().baseName(run));
    std::shared_ptr<RunJournal> journal = RunJournal::open(filePath(base, journalExtension), run);
    m_recording = journal;
    return journal;
}

ReportSave ReportStore::finishRun(const std::shared_ptr<RunJournal>& journal,
                                  const AnalysisRun& run)
{
    if (journal)
        journal->close();
    const auto unsaved = [&](const FileWriteFailure& failure) {
        const bool journalWhole = journal && journal->holdsEverything();
        warn(QStringLiteral("cannot save %1 — %2; %3")
                 .arg(run.id(), failure.describe(),
                      journalWhole ? QStringLiteral("its journal %1 keeps it").arg(journal->path())
                                   : QStringLiteral("no journal holds all of it")));
        return ReportSave::failedWith(failure,
                                      journalWhole ? std::optional(journal->path()) : std::nullopt);
    };
    if (!open())
        return unsaved(*m_unavailable);
    scanIfNeeded();
    const QString base = journal ? journal->baseName() : freeBaseName(m_naming().baseName(run));
    if (const std::optional<FileWriteFailure> failed = writeReport(base, run))
        return unsaved(*failed);
    remember(run, base);
    prune();
    if (journal)
        journal->discard();
    return ReportSave::savedAt(filePath(base, reportExtension));
}

void ReportStore::remember(const AnalysisRun& run, const QString& base)
{
    const QString id = run.id();
    std::erase_if(m_index, [&](const Entry& entry) { return entry.id == id; });
    m_index.push_back({id, base, run.startMicros()});
}

void ReportStore::prune()
{
    if (!m_folder || m_index.size() <= size_t(keepLimit))
        return;
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const Entry& a, const Entry& b) { return a.startMicros < b.startMicros; });
    const auto surplus = m_index.begin() + qsizetype(m_index.size() - size_t(keepLimit));
    for (auto entry = m_index.begin(); entry != surplus; ++entry)
        deleteFiles(entry->base);
    m_index.erase(m_index.begin(), surplus);
}

void ReportStore::deleteFiles(const QString& base)
{
    for (const char* extension : {reportExtension, tableExtension, journalExtension}) {
        QFile file(filePath(base, extension));
        if (file.exists() && !file.remove())
            warn(QStringLiteral("cannot delete %1%2 — %3")
                     .arg(base, QLatin1String(extension), file.errorString()));
    }
}

void ReportStore::remove(const AnalysisRun& run)
{
    if (!open())
        return;
    scanIfNeeded();
    const QString id = run.id();
    for (const Entry& entry : m_index)
        if (entry.id == id)
            deleteFiles(entry.base);
    std::erase_if(m_index, [&](const Entry& entry) { return entry.id == id; });
}

void ReportStore::clear()
{
    if (!open())
        return;
    try {
        for (const QString& name : plainFiles(*m_folder, {reportExtension, journalExtension})) {
            const QString path = QDir(*m_folder).filePath(name);
            if (isRecording(path))
                continue;
            QFile file(path);
            if (!file.remove())
                warn(QStringLiteral("cannot clear reports — %1: %2").arg(name, file.errorString()));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot clear reports — %1").arg(errorText(error.code())));
    }
    m_index.clear();
}

bool ReportStore::isRecording(const QString& path) const
{
    const std::shared_ptr<RunJournal> journal = m_recording.lock();
    return journal && journal->isOpen() && QFileInfo(journal->path()) == QFileInfo(path);
}

QString ReportStore::baseNameOf(const AnalysisRun& run) const
{
    const QString id = run.id();
    for (const Entry& entry : m_index)
        if (entry.id == id)
            return entry.base;
    return m_naming().baseName(run);
}

QString ReportStore::freeBaseName(const QString& name) const
{
    if (!m_folder || !isTaken(name))
        return name;
    for (int number = 2; number <= 999; ++number) {
        const QString candidate = QStringLiteral("%1-%2").arg(name).arg(number);
        if (!isTaken(candidate))
            return candidate;
    }
    return name;
}

bool ReportStore::isTaken(const QString& name) const
{
    return std::any_of(m_index.begin(), m_index.end(),
                       [&](const Entry& entry) { return entry.base == name; }) ||
           QFileInfo::exists(filePath(name, reportExtension)) ||
           QFileInfo::exists(filePath(name, journalExtension));
}

QString ReportStore::filePath(const QString& base, const char* extension) const
{
    return QDir(*m_folder).filePath(base + QLatin1String(extension));
}

} // namespace corvane

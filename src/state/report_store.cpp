/*
 * Stores the reports of analysis runs as JSON files in one folder and keeps an index of them in
 * memory, which lookups, deletion, pruning and archiving work from. The folder is opened first; a
 * scan then fills the index in two halves, a listing of the files and the adoption of their
 * summaries. A run records into a journal under a free base name, and its report takes that same
 * name once the run has ended and the write has succeeded. A successful save enters the index,
 * triggers archiving and pruning, and only then gives up the journal. Journals left behind are
 * turned into reports before the folder is listed, so the listing already holds them.
 */
#include "report_store.h"

#include "archive_unavailable_exception.h"
#include "domain/iso_time.h"
#include "journal_file.h"
#include "platform/clock.h"
#include "state_logging.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QtDebug>

namespace corvane {

namespace {

constexpr const char* reportExtension = ".json";
constexpr const char* journalExtension = ".jsonl";
constexpr const char* tableExtension = ".csv";
// The assertion below spells this number out as "-999". A limit with more digits needs a longer
// text there too, or the assertion no longer measures the longest suffix.
constexpr int lastFreeNumber = 999;

// The names the store makes from a base name fit in what the naming leaves for them.
static_assert(std::char_traits<char>::length("-999") +
                      std::max(std::char_traits<char>::length(journalExtension),
                               std::char_traits<char>::length(".json.XXXXXX")) <=
                  size_t(ReportNaming::storeSuffixBytes),
              "a stored file's name could pass the file system's limit");

// How far a report's start may lie after its file's time before the two disagree: some file
// systems keep coarse times, and clocks are set by a few seconds now and then.
constexpr qint64 disagreementMicros = qint64(60) * 1000 * 1000;

// The file whole, when it is no larger than a report can be.
std::optional<QByteArray> readWhole(const std::filesystem::path& path, QString& error)
{
    std::ifstream file(path, std::ios::binary);
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (!file || code) {
        error = code ? fileSystemErrorText(code) : QStringLiteral("cannot open it");
        return std::nullopt;
    }
    // Checked before the buffer is made, so an oversized file in the folder costs no memory.
    if (size > std::uintmax_t(ReportStore::maxReportBytes)) {
        error = QStringLiteral("it holds %1 bytes, more than a report can").arg(size);
        return std::nullopt;
    }
    // The buffer starts without content because the read must fill all of it. A file that shrank
    // after its size was taken makes the read fail, so no partly filled buffer is returned.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!file.read(bytes.data(), std::streamsize(size))) {
        error = QStringLiteral("it could not be read whole");
        return std::nullopt;
    }
    return bytes;
}

void warn(const QString& line)
{
    qCWarning(lcState).noquote() << QStringLiteral("ReportStore: ") + line;
}

// Cuts by length without looking at what it cuts, so the name must already end with that
// extension.
QString withoutExtension(const QString& name, const char* extension)
{
    return name.left(name.size() - qsizetype(qstrlen(extension)));
}

// Works on the native path, so a file name that is not valid text keeps its bytes. Only the last
// suffix is replaced: `a.b.json` becomes `a.b.csv`.
std::filesystem::path withExtension(std::filesystem::path report, const char* extension)
{
    return report.replace_extension(extension);
}

} // namespace

// Serves both kinds of outcome, the full run and the summary, and picks the member at compile
// time. An error is logged here and goes no further; callers recognise a failed read by the empty
// value.
template <typename Read> auto ReportStore::valueOf(const QString& path, Read outcome) const
{
    if (outcome.error)
        warn(QStringLiteral("skipping %1 — %2").arg(path, *outcome.error));
    if constexpr (std::is_same_v<Read, ReportFileReader::Outcome>)
        return std::move(outcome.run);
    else
        return std::move(outcome.summary);
}

// The earlier of the two times, so neither kind of wrong date makes a report look newer than it
// is. A run that claims to start at 12:00 in a file written at 10:00 counts as 10:00, and a file
// copied at 15:00 with a run from 09:00 counts as 09:00.
qint64 ReportStore::Entry::recordedMicros() const
{
    return storedMicros ? std::min(startMicros, *storedMicros) : startMicros;
}

// With the tolerance of 60 seconds, a start exactly 60 seconds after the file's time still agrees
// with it; one microsecond more does not. An entry without a file time never disagrees.
bool ReportStore::Entry::isDatedAfterItsFile() const
{
    return storedMicros && startMicros > *storedMicros + disagreementMicros;
}

std::vector<std::filesystem::path> ReportStore::Listing::paths() const
{
    std::vector<std::filesystem::path> paths;
    paths.reserve(files.size());
    for (const NativeFile& file : files)
        paths.push_back(file.path);
    return paths;
}

ReportStore::ReportStore(QString folder, NamingSource naming, const Clock& clock,
                         const FileWriter& writer, ArchiveSink* archive)
    : m_folderSetting(std::move(folder)), m_naming(std::move(naming)), m_clock(clock),
      m_writer(writer), m_archive(archive)
{
}

// Gives an empty string when the platform names no documents folder; open() turns that into a
// failure of the folder step.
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

// Both results are remembered: after a failure the folder is not tried again by this store, and
// later calls return false at once without a second warning. Whatever builds a path dereferences
// m_folder, so it may run only after this has returned true.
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
                                         error ? fileSystemErrorText(error) : QString(), 0, 0};
        warn(QStringLiteral("no storage for reports — %1").arg(m_unavailable->describe()));
        return false;
    }
    // Made absolute so that the stored paths do not depend on a later change of the working
    // directory.
    m_folder = QDir(m_folderSetting).absolutePath();
    return true;
}

// Does in one call what listReports() and adopt() allow in two, with the summaries read in
// between. The outcomes must come in the order of the listed paths, because adopt() matches them
// by position.
std::vector<ReportStore::ListedRun> ReportStore::load()
{
    const Listing listing = listReports();
    return adopt(listing, ReportFileReader::summariseAll(listing.paths()));
}

// Fills the index for operations that may run before any load(). It needs an open folder, so
// callers check open() first.
void ReportStore::scanIfNeeded()
{
    // Only the reports: a journal here may be the live run's.
    if (m_scanned)
        return;
    const Listing listing = listFiles();
    adopt(listing, ReportFileReader::summariseAll(listing.paths()));
}

// Recovery comes before the listing, so a report made from a journal is found like any other file.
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
    // Set even when the listing below fails, so a folder that cannot be listed is not tried again
    // by each operation that needs the index.
    m_scanned = true;
    m_index.clear();
    m_unreadable.clear();
    try {
        listing.files = regularFilesIn(*m_folder, {reportExtension});
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot list reports — %1").arg(fileSystemErrorText(error.code())));
    }
    return listing;
}

// Turns the listed files and their outcomes, matched by position, into index entries and returns
// the readable runs, oldest first. The outcomes may have been read while this store went on
// working, so the index need not be empty here.
std::vector<ReportStore::ListedRun>
ReportStore::adopt(const Listing& listing, std::vector<ReportFileReader::SummaryOutcome> outcomes)
{
    std::vector<ListedRun> runs;
    // Lines and entries in the listing's order, whichever file was read first.
    for (size_t i = 0; i < listing.files.size() && i < outcomes.size(); ++i) {
        const NativeFile& file = listing.files[i];
        const QString base = withoutExtension(file.name, reportExtension);
        std::optional<RunSummary> run = valueOf(pathOf(file), std::move(outcomes[i]));
        if (!run) {
            // The file's time is kept with the name so that syncWithFolder() reads the file again
            // only after it has changed.
            m_unreadable[base] = modifiedMicros(file.path);
            continue;
        }
        // A run written since the listing is already known under its own name.
        if (std::none_of(m_index.begin(), m_index.end(),
                         [&](const Entry& entry) { return entry.base == base; }))
            m_index.push_back(
                {run->id(), base, file.path, run->startMicros(), modifiedMicros(file.path), 0});
        // Returned even when the entry was already known, so the caller must skip the runs it
        // already lists.
        runs.push_back({std::move(*run), base});
    }
    warnOfFutureDates();
    tellWaiting();
    std::stable_sort(runs.begin(), runs.end(), [](const ListedRun& a, const ListedRun& b) {
        return a.summary.startMicros() < b.summary.startMicros();
    });
    return runs;
}

// For a name outside the index the result is only where such a report would lie; whether a file
// exists there is not checked.
std::optional<std::filesystem::path> ReportStore::reportFile(const QString& baseName) const
{
    if (!m_folder)
        return std::nullopt;
    // A name that is not text reads back by the file system's own bytes only.
    for (const Entry& entry : m_index)
        if (entry.base == baseName)
            return entry.report;
    return nativePath(filePath(baseName, reportExtension));
}

// Compares the folder with the index by base name and adjusts the index to it. Only names that are
// new, or unreadable files whose time has changed, are read, so a call on an unchanged folder
// costs one listing. A report already in the index is not read again when its content changes.
ReportStore::FolderChange ReportStore::syncWithFolder()
{
    FolderChange change;
    if (!m_folder || !m_scanned)
        return change;
    std::vector<NativeFile> files;
    try {
        files = regularFilesIn(*m_folder, {reportExtension});
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot list reports — %1").arg(fileSystemErrorText(error.code())));
        // A failed listing must give an empty change: going on with no files would report every
        // entry as removed.
        return change;
    }
    std::set<QString> known;
    for (const Entry& entry : m_index)
        known.insert(entry.base);
    std::set<QString> present;
    for (const NativeFile& file : files) {
        const QString base = withoutExtension(file.name, reportExtension);
        present.insert(base);
        // A report this store is writing is listed once its write has ended.
        if (known.contains(base) || m_saving.contains(base))
            continue;
        const std::optional<qint64> modified = modifiedMicros(file.path);
        const auto unread = m_unreadable.find(base);
        // Still the file that could not be read before, so it is neither read nor warned about
        // again.
        if (unread != m_unreadable.end() && unread->second == modified)
            continue;
        std::optional<RunSummary> run =
            valueOf(pathOf(file), ReportFileReader::summarise(file.path));
        if (!run) {
            m_unreadable[base] = modified;
            continue;
        }
        m_unreadable.erase(base);
        m_index.push_back({run->id(), base, file.path, run->startMicros(), modified, 0});
        change.added.push_back({std::move(*run), base});
    }
    // Names that left the folder are forgotten, so a new file under such a name is read whatever
    // its time.
    std::erase_if(m_unreadable, [&](const auto& file) { return !present.contains(file.first); });
    // The test also collects what it removes, so the owner learns exactly which entries went. A
    // first save still in progress has no entry yet and so cannot be taken for a deleted report.
    std::erase_if(m_index, [&](const Entry& entry) {
        if (present.contains(entry.base))
            return false;
        change.removed.push_back({entry.id, entry.base});
        return true;
    });
    std::stable_sort(change.added.begin(), change.added.end(),
                     [](const ListedRun& a, const ListedRun& b) {
                         return a.summary.startMicros() < b.summary.startMicros();
                     });
    tellWaiting();
    return change;
}

QStringList ReportStore::unreadableReports() const
{
    QStringList paths;
    for (const auto& file : m_unreadable)
        paths.append(filePath(file.first, reportExtension));
    return paths;
}

// Gives one line for all such reports, with the widest gap as the example, rather than one line
// per file.
void ReportStore::warnOfFutureDates() const
{
    const auto late = [](const Entry& entry) { return entry.isDatedAfterItsFile(); };
    const qsizetype count = std::count_if(m_index.begin(), m_index.end(), late);
    if (count == 0)
        return;
    const auto gap = [](const Entry& entry) {
        return entry.startMicros - entry.storedMicros.value_or(entry.startMicros);
    };
    // An entry without a file time has a gap of 0, while at least one late entry has a gap above
    // the tolerance. The entry found here therefore has its storedMicros, which the message
    // dereferences.
    const Entry& furthest =
        *std::max_element(m_index.begin(), m_index.end(),
                          [&](const Entry& a, const Entry& b) { return gap(a) < gap(b); });
    // The three texts go in through a single arg() call, so a "%4" inside a file name is not taken
    // for a place marker.
    warn(QStringLiteral("%1 of the reports start after their files were written, as %2 "
                        "(starts %3, written %4): the clock was ahead when they were "
                        "recorded; they are kept in the order they were written")
             .arg(count)
             .arg(furthest.base, formatLocalIsoMicros(furthest.startMicros),
                  formatLocalIsoMicros(*furthest.storedMicros)));
}

std::optional<AnalysisRun> ReportStore::readReport(const QString& path) const
{
    return valueOf(path, ReportFileReader::read(nativePath(path)));
}

QString ReportStore::pathOf(const NativeFile& file) const
{
    return QDir(*m_folder).filePath(file.name);
}

void ReportStore::recoverJournals()
{
    std::vector<NativeFile> journals;
    try {
        journals = regularFilesIn(*m_folder, {journalExtension});
    } catch (const std::filesystem::filesystem_error& error) {
        warn(QStringLiteral("cannot list journals — %1").arg(fileSystemErrorText(error.code())));
        return;
    }
    for (const NativeFile& journal : journals)
        recoverJournal(withoutExtension(journal.name, journalExtension));
}

// A journal that cannot be deleted stays in the folder and is looked at again the next time
// journals are recovered.
void ReportStore::deleteJournal(const QString& path)
{
    QFile journal(path);
    if (!journal.remove())
        warn(QStringLiteral("cannot recover %1 — %2").arg(path, journal.errorString()));
}

// Turns one leftover journal into a report, or deletes it when it adds nothing. For `run.jsonl`:
// without a readable `run.json` the recovered run is written to that name, replacing a torn file;
// when `run.json` holds the same run only the journal goes; when it holds another run the
// recovered one becomes `run-2.json`, if that is free.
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
        // A journal that yields no run at all is also dropped here, since a readable report
        // already stands under its name.
        if (report && (!recovery.run || recovery.run->id() == report->id())) {
            deleteJournal(journalPath);
            return;
        }
        // A recovered run without samples gets no report; its journal is simply deleted below.
        if (recovery.run && recovery.run->samples().count() > 0) {
            // Another run's report under this name stays; the recovered one takes a free name.
            const QString target = report ? freeBaseName(base) : base;
            // The report is written before the journal is deleted. If the write fails the journal
            // stays, and with it the samples for another attempt.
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

// Leaves the index alone: recovery runs before the folder is listed, and that listing picks the
// new file up.
std::optional<FileWriteFailure> ReportStore::writeReport(const QString& base,
                                                         const AnalysisRun& run) const
{
    return writeSave({nullptr, base, filePath(base, reportExtension), std::nullopt}, run);
}

// Picks the name under which both the journal and the later report are stored. The scan comes
// first so that the name is checked against the known reports.
std::shared_ptr<RunJournal> ReportStore::beginRun(const AnalysisRun& run)
{
    if (!open())
        return nullptr;
    scanIfNeeded();
    const QString base = freeBaseName(m_naming().baseName(run));
    std::shared_ptr<RunJournal> journal = RunJournal::open(filePath(base, journalExtension), run);
    // Held weakly, so the store can recognise the journal being recorded, and spare it from
    // deletion, without keeping it alive.
    m_recording = journal;
    return journal;
}

// Runs the three steps of a save in one go. They are separate because only the middle one, which
// is const and works from the pending save and the run, is slow file work that can be done
// elsewhere; the outer two change the store's index and its list of names being saved.
ReportSave ReportStore::finishRun(const std::shared_ptr<RunJournal>& journal,
                                  const AnalysisRun& run)
{
    const PendingSave pending = beginSave(journal, run);
    return endSave(pending, run, writeSave(pending, run));
}

ReportStore::PendingSave ReportStore::beginSave(const std::shared_ptr<RunJournal>& journal,
                                                const AnalysisRun& run)
{
    if (journal)
        journal->close();
    // The failure travels inside the pending save: writeSave() returns it without writing, and
    // endSave() reports it like any failed write.
    if (!open())
        return {journal, {}, {}, m_unavailable};
    scanIfNeeded();
    // A journaled run keeps its journal's name. Recovery and deletion pair the two files by base
    // name alone.
    const QString base = journal ? journal->baseName() : freeBaseName(m_naming().baseName(run));
    // Reserves the name until endSave() releases it: meanwhile no other run is given it, and
    // syncWithFolder() does not list the file as a stranger's. Each beginSave() therefore needs
    // its endSave(), after a failed write too.
    m_saving.append(base);
    return {journal, base, filePath(base, reportExtension), std::nullopt};
}

std::optional<FileWriteFailure> ReportStore::writeSave(const PendingSave& pending,
                                                       const AnalysisRun& run) const
{
    if (pending.unavailable)
        return pending.unavailable;
    // Written beside the old file and renamed over it, so a crash mid-write never leaves a
    // torn report in place of a run; read back, so a short write never counts as one.
    const std::string text = run.toJsonText();
    return m_writer.writeWhole(pending.path, QByteArrayView(text.data(), qsizetype(text.size())));
}

// Ends a save in one of two ways. After a failure nothing enters the index and the journal is left
// in place; its path is passed on only when it holds every sample. After a success the report is
// indexed, older ones may be pruned, and the journal is discarded.
ReportSave ReportStore::endSave(const PendingSave& pending, const AnalysisRun& run,
                                const std::optional<FileWriteFailure>& written)
{
    m_saving.removeOne(pending.baseName);
    const std::shared_ptr<RunJournal>& journal = pending.journal;
    if (written) {
        const bool journalWhole = journal && journal->holdsEverything();
        warn(QStringLiteral("cannot save %1 — %2; %3")
                 .arg(run.id(), written->describe(),
                      journalWhole ? QStringLiteral("its journal %1 keeps it").arg(journal->path())
                                   : QStringLiteral("no journal holds all of it")));
        return ReportSave::failedWith(*written,
                                      journalWhole ? std::optional(journal->path()) : std::nullopt);
    }
    remember(run, pending.baseName);
    prune();
    // Last, because a journal that outlives its report does no harm: recovery finds the report
    // holding the same run and deletes the journal.
    if (journal)
        journal->discard();
    return ReportSave::savedAt(pending.path);
}

// Replaces an entry of the same base name, so a name appears once in the index. The rising number
// marks reports written by this store, 1 for the first; entries found in the folder carry 0.
void ReportStore::remember(const AnalysisRun& run, const QString& base)
{
    std::erase_if(m_index, [&](const Entry& entry) { return entry.base == base; });
    const std::filesystem::path report = nativePath(filePath(base, reportExtension));
    m_index.push_back(
        {run.id(), base, report, run.startMicros(), modifiedMicros(report), ++m_written});
    warnIfTheClockIsBehind(m_index.back());
}

// Compares the new run only with reports found in the folder, never with itself or others written
// here. It uses their recordedMicros(), so a stored report dated in the future does not raise the
// warning by its start alone.
void ReportStore::warnIfTheClockIsBehind(const Entry& written) const
{
    const Entry* newest = nullptr;
    for (const Entry& entry : m_index)
        if (entry.writtenHere == 0 &&
            (!newest || entry.recordedMicros() > newest->recordedMicros()))
            newest = &entry;
    // With the newest stored report at 12:00:00, a run starting at 11:59:00 passes and one
    // starting a second earlier is warned about.
    if (!newest || written.startMicros + disagreementMicros >= newest->recordedMicros())
        return;
    warn(QStringLiteral("the clock is behind the stored reports: %1 starts %2, and %3 was "
                        "recorded %4; the runs recorded now are kept as the newest")
             .arg(written.id, formatLocalIsoMicros(written.startMicros), newest->base,
                  formatLocalIsoMicros(newest->recordedMicros())));
}

// Offers the archive what is due, then deletes the oldest reports beyond the limit. Archiving
// comes first because, with an archive, only reports it has taken may be deleted. It also happens
// without a surplus, since runs written here are due at once.
void ReportStore::prune()
{
    if (!m_folder)
        return;
    const qsizetype surplus = qsizetype(m_index.size()) - keepLimit;
    // Sorted before archiving: the index must not be reordered while archiveDue() holds positions
    // in it, and deleteOldest() counts from the front.
    if (surplus > 0)
        sortForPruning();
    if (m_archive)
        archiveDue();
    if (surplus <= 0)
        return;
    // A folder filled beyond the limit elsewhere loses one report per run recorded here, never
    // hundreds at once.
    const qsizetype count = std::min<qsizetype>(surplus, m_written - m_pruned);
    // With 5 reports too many, 3 written here and 1 already pruned, count is 2. When nothing was
    // written here it is 0, so a call from archiveWaiting() can still archive but deletes nothing.
    if (count < surplus) {
        QStringList names;
        for (qsizetype i = 0; i < surplus; ++i)
            names << m_index[size_t(i)].base;
        warn(QStringLiteral("%1 reports, beyond the %2 kept: pruning would delete %3 — %4; it "
                            "deletes %5, one for each run recorded since the start")
                 .arg(m_index.size())
                 .arg(keepLimit)
                 .arg(surplus)
                 .arg(names.join(QStringLiteral(", ")))
                 .arg(count));
    }
    // Adds what was really deleted, not what was allowed. Reports kept back because the archive
    // did not take them leave their allowance to a later pruning.
    m_pruned += deleteOldest(count);
}

// Expects the index sorted by sortForPruning(). The count covers positions, not deletions: with a
// count of 3 and the second report not archived, two are deleted and no younger one goes in its
// place.
int ReportStore::deleteOldest(qsizetype count)
{
    // With an archive only what it committed goes: a crash from here on leaves files the
    // archive already holds, which the next pruning puts again (they are there) and deletes.
    std::vector<Entry> kept;
    int deleted = 0;
    for (size_t i = 0; i < m_index.size(); ++i) {
        Entry& entry = m_index[i];
        if (qsizetype(i) < count && (!m_archive || entry.archived)) {
            deleteFiles(entry, Table::kept);
            // Kept until takePruned() collects it, which is how the owner's list follows the
            // folder.
            m_prunedFiles.push_back({entry.id, entry.base});
            ++deleted;
        } else {
            kept.push_back(std::move(entry));
        }
    }
    m_index = std::move(kept);
    return deleted;
}

// The write number decides first and the time only among equals. Pairs (0, 900), (1, 100) and (0,
// 500) sort as (0, 500), (0, 900), (1, 100): the run written here comes last despite its early
// time.
bool ReportStore::Entry::prunedBefore(const Entry& other) const
{
    // The runs written here last, so the one just written is never among the oldest however
    // the clock stood when it started.
    return std::pair(writtenHere, recordedMicros()) <
           std::pair(other.writtenHere, other.recordedMicros());
}

void ReportStore::sortForPruning()
{
    std::stable_sort(m_index.begin(), m_index.end(),
                     [](const Entry& a, const Entry& b) { return a.prunedBefore(b); });
}

// Gives positions in m_index, oldest first, of the reports not yet archived that were either
// written here or belong to the surplus. It sorts a list of positions instead of the index, which
// stays as it is; the result is valid only until the index is reordered or shortened.
std::vector<size_t> ReportStore::dueForArchive() const
{
    std::vector<size_t> order(m_index.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_index[a].prunedBefore(m_index[b]); });
    // The inner minimum keeps the unsigned subtraction from wrapping around: below the limit the
    // surplus is 0.
    const size_t surplus = m_index.size() - std::min(m_index.size(), size_t(keepLimit));
    std::vector<size_t> due;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const Entry& entry = m_index[order[rank]];
        if (!entry.archived && (entry.writtenHere > 0 || rank < surplus))
            due.push_back(order[rank]);
    }
    return due;
}

// Sends all due reports in one call and marks them archived only after it returns. If it throws,
// none is marked, so deletion spares them and a later pruning offers them again.
void ReportStore::archiveDue()
{
    std::vector<QByteArray> reports;
    std::vector<size_t> taken;
    for (size_t i : dueForArchive()) {
        QString error;
        std::optional<QByteArray> bytes = readWhole(m_index[i].report, error);
        if (!bytes) {
            warn(QStringLiteral("cannot read %1 for the archive — %2; it stays in the folder")
                     .arg(m_index[i].base, error));
            // Left unmarked, so with an archive in use the pruning does not delete a report that
            // was never handed over.
            continue;
        }
        reports.push_back(std::move(*bytes));
        taken.push_back(i);
    }
    if (reports.empty())
        return;
    try {
        m_archive->archive(reports);
    } catch (const ArchiveUnavailableException& error) {
        warn(QStringLiteral("cannot archive reports (%1) — %2; they stay in the folder until "
                            "the archive takes them")
                 .arg(reports.size())
                 .arg(error.message()));
        tellWaiting();
        return;
    }
    for (size_t i : taken)
        m_index[i].archived = true;
    tellWaiting();
}

void ReportStore::tellWaiting() const
{
    if (m_archive)
        m_archive->setWaiting(int(dueForArchive().size()));
}

// Does not open or scan the folder itself; before the first scan there is nothing to offer and the
// call does nothing.
void ReportStore::archiveWaiting()
{
    if (!m_folder || !m_scanned)
        return;
    prune();
}

// The files and the entry go only after archive() has returned; any exception before that leaves
// both as they were. A name that is not in the index is passed over without an exception.
void ReportStore::moveToArchive(const QString& baseName)
{
    if (!m_archive || !open())
        throw ArchiveUnavailableException(
            {ArchiveFailure::Kind::unreachable, {}, QStringLiteral("there is no archive"), 0});
    scanIfNeeded();
    const auto entry = std::find_if(m_index.begin(), m_index.end(),
                                    [&](const Entry& known) { return known.base == baseName; });
    if (entry == m_index.end())
        return;
    QString error;
    const std::optional<QByteArray> bytes = readWhole(entry->report, error);
    if (!bytes)
        throw ArchiveUnavailableException({ArchiveFailure::Kind::notARun, {}, error, 0});
    m_archive->archive({*bytes});
    deleteFiles(*entry, Table::kept);
    m_index.erase(entry);
    tellWaiting();
}

// Looks for the run by its id first: if a copy is already in the folder, that one is returned and
// nothing is written. Otherwise the given bytes are stored unchanged under a free name.
std::variant<ReportStore::ListedRun, FileWriteFailure>
ReportStore::restore(const QByteArray& reportJson, const AnalysisRun& run)
{
    if (!open())
        return m_unavailable.value_or(
            FileWriteFailure{FileWriteFailure::Step::folder, {}, {}, 0, 0});
    scanIfNeeded();
    const QString id = run.id();
    for (const Entry& entry : m_index)
        if (entry.id == id)
            return ListedRun{RunSummary::of(run), entry.base};
    const QString base = freeBaseName(m_naming().baseName(run));
    if (std::optional<FileWriteFailure> failure =
            m_writer.writeWhole(filePath(base, reportExtension), reportJson))
        return *failure;
    // Appends the new entry, so back() is the restored report. The mark must be set before
    // prune(), which could otherwise send the report to the archive again and may reorder the
    // index.
    remember(run, base);
    // It came from the archive.
    m_index.back().archived = true;
    prune();
    return ListedRun{RunSummary::of(run), base};
}

// Deletes what belongs to one entry, sparing the table unless asked and a journal that is still
// being written. A file that cannot be deleted is logged and does not stop the others.
void ReportStore::deleteFiles(const Entry& entry, Table table)
{
    for (const char* extension : {reportExtension, tableExtension, journalExtension}) {
        // Compares pointers, not text. This works because the loop runs over the very constants it
        // is compared with; a literal of the same spelling need not match.
        if (extension == tableExtension && table == Table::kept)
            continue;
        if (extension == journalExtension && isLiveJournal(filePath(entry.base, journalExtension)))
            continue;
        QString error;
        if (!removeFile(withExtension(entry.report, extension), error))
            warn(QStringLiteral("cannot delete %1%2 — %3")
                     .arg(entry.base, QLatin1String(extension), error));
    }
}

// The first test knows the journal this store handed out, the second asks about the file itself
// and so covers other instances on the same folder.
bool ReportStore::isLiveJournal(const QString& path) const
{
    return isRecording(path) || JournalFile::isBeingWritten(path);
}

// The one deletion that takes the table along; pruning, clearing and archiving leave it in the
// folder.
void ReportStore::remove(const QString& baseName)
{
    if (!open())
        return;
    scanIfNeeded();
    const auto entry = std::find_if(m_index.begin(), m_index.end(),
                                    [&](const Entry& known) { return known.base == baseName; });
    if (entry == m_index.end())
        return;
    deleteFiles(*entry, Table::deleted);
    m_index.erase(entry);
    tellWaiting();
}

// Works from the index, so files that could not be read as reports stay in the folder and in the
// unreadable list.
void ReportStore::clear()
{
    if (!open())
        return;
    scanIfNeeded();
    for (const Entry& entry : m_index)
        deleteFiles(entry, Table::kept);
    m_index.clear();
    tellWaiting();
}

// Empties the collection as it hands it over, so each pruned report is told once.
std::vector<ReportStore::RunFile> ReportStore::takePruned()
{
    return std::exchange(m_prunedFiles, {});
}

// False once the journal is closed or no longer held by anyone. Comparing QFileInfo objects
// instead of strings lets two spellings of one path match.
bool ReportStore::isRecording(const QString& path) const
{
    const std::shared_ptr<RunJournal> journal = m_recording.lock();
    return journal && journal->isOpen() && QFileInfo(journal->path()) == QFileInfo(path);
}

// Copies of a run share its id, and the first in the index answers. For an unknown run this is the
// name the naming would give, without a check whether it is free.
QString ReportStore::baseNameOf(const AnalysisRun& run) const
{
    const QString id = run.id();
    for (const Entry& entry : m_index)
        if (entry.id == id)
            return entry.base;
    return m_naming().baseName(run);
}

// Tries the name itself, then `name-2`, `name-3` and so on up to `name-999`.
QString ReportStore::freeBaseName(const QString& name) const
{
    if (!m_folder || !isTaken(name))
        return name;
    for (int number = 2; number <= lastFreeNumber; ++number) {
        const QString candidate = QStringLiteral("%1-%2").arg(name).arg(number);
        if (!isTaken(candidate))
            return candidate;
    }
    return name;
}

// Looks at the disk as well as the index: recovery asks before the index is filled, and other
// programs may add files. A journal alone also takes a name, because its report will be stored
// under it.
bool ReportStore::isTaken(const QString& name) const
{
    return std::any_of(m_index.begin(), m_index.end(),
                       [&](const Entry& entry) { return entry.base == name; }) ||
           m_saving.contains(name) || QFileInfo::exists(filePath(name, reportExtension)) ||
           QFileInfo::exists(filePath(name, journalExtension));
}

// Needs an open folder, since m_folder is dereferenced unchecked.
QString ReportStore::filePath(const QString& base, const char* extension) const
{
    return QDir(*m_folder).filePath(base + QLatin1String(extension));
}

} // namespace corvane

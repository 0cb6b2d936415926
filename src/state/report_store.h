#pragma once

#include "archive_sink.h"
#include "domain/analysis_run.h"
#include "domain/report_naming.h"
#include "domain/run_summary.h"
#include "native_files.h"
#include "platform/file_writer.h"
#include "report_file_reader.h"
#include "report_save.h"
#include "run_journal.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

class Clock;

// The folder of report files: lists and reads them, recovers runs from journals a crash left
// behind, names and writes new reports, keeps at most `keepLimit` of them, and deletes them.
// A file-system failure prints one "ReportStore: " line and the operation does less; only
// the saving of a run tells its caller what happened, for the operator to read. Each report
// file is its own entry, so two copies of one run are two reports. Only files read as runs,
// and their own journals, are ever deleted.
class ReportStore {
public:
    using NamingSource = std::function<ReportNaming()>;

    // Beyond this many reports the oldest leave the folder, one for each run written here at
    // most: the runs this process writes count as the newest whatever the clock said, and a
    // folder filled beyond the limit elsewhere is never emptied at once. With an archive,
    // every run written and every report beyond the limit goes into it, and a report leaves
    // the folder only once the archive committed it; what the archive could not take stays
    // and is tried again.
    static constexpr int keepLimit = 60;
    static constexpr qint64 maxReportBytes = ReportFileReader::maxReportBytes;

    // `folder` is created on first use; the product passes defaultFolder(). Reports go to
    // disk through `writer`, and leave it into `archive`; both must outlive the store.
    ReportStore(QString folder, NamingSource naming, const Clock& clock,
                const FileWriter& writer = FileWriter::standard(), ArchiveSink* archive = nullptr);

    // "reports" under the user's documents folder; empty when the platform has none.
    static QString defaultFolder();

    // Set once the folder has been opened.
    std::optional<QString> folderPath() const;

    // The report files found once leftover journals were recovered.
    struct Listing {
        std::vector<NativeFile> files;
        // The files' own paths, in order, for ReportFileReader::summariseAll.
        std::vector<std::filesystem::path> paths() const;
    };

    // The summary of a run read from a report file, and the file's name without ".json".
    struct ListedRun {
        RunSummary summary;
        QString baseName;
    };

    // A report file by the id of the run it holds and its name without ".json".
    struct RunFile {
        QString id;
        QString baseName;

        bool operator==(const RunFile&) const = default;
    };

    // Recovers leftover journals, then summarises every report, oldest first.
    std::vector<ListedRun> load();
    // load() in two halves around the reading, for a caller that reads the files on another
    // thread: listReports() recovers and lists; adopt() takes what was read (one outcome per
    // path) and gives the runs, oldest first. Runs recorded between the two stay known.
    Listing listReports();
    std::vector<ListedRun> adopt(const Listing& listing,
                                 std::vector<ReportFileReader::SummaryOutcome> outcomes);
    // The file of the report stored as `baseName`, for ReportFileReader::read on any thread;
    // none when there is no folder.
    std::optional<std::filesystem::path> reportFile(const QString& baseName) const;
    // What the folder gained and lost since the store last looked: reports another program
    // wrote there or deleted.
    struct FolderChange {
        // Oldest first.
        std::vector<ListedRun> added;
        std::vector<RunFile> removed;
    };
    // Lists the names of the folder's reports and reads only the files it does not know (a
    // file that did not read is read again only once it was written again); the known ones
    // that are gone are forgotten. Nothing before the folder was first read.
    FolderChange syncWithFolder();
    // The paths of the report files that did not read as runs when last looked at.
    QStringList unreadableReports() const;
    // The journal of a new run under a free base name; none when there is no folder.
    std::shared_ptr<RunJournal> beginRun(const AnalysisRun& run);
    // Writes the run's report (atomically, read back before it counts) and only then deletes
    // its journal. When the report was not written the journal stays on disk for the next
    // start, and the outcome says why and whether the journal holds every sample.
    ReportSave finishRun(const std::shared_ptr<RunJournal>& journal, const AnalysisRun& run);

    // finishRun() in three steps, so that the write itself can run on another thread:
    // beginSave() closes the journal and names the file, writeSave() writes and reads back
    // (touching nothing of the store's), and endSave() records the outcome, prunes and lets
    // the journal go once the report is whole. A name being written is never given twice.
    struct PendingSave {
        std::shared_ptr<RunJournal> journal;
        QString baseName;
        QString path;
        // Why nothing can be written at all (no folder); writeSave() then gives it back.
        std::optional<FileWriteFailure> unavailable;
    };
    PendingSave beginSave(const std::shared_ptr<RunJournal>& journal, const AnalysisRun& run);
    std::optional<FileWriteFailure> writeSave(const PendingSave& pending,
                                              const AnalysisRun& run) const;
    ReportSave endSave(const PendingSave& pending, const AnalysisRun& run,
                       const std::optional<FileWriteFailure>& written);
    // Deletes the report stored as `baseName`, with its table and its journal.
    void remove(const QString& baseName);
    // Deletes every report read as a run and its own journal, but the journal of the run
    // being recorded; tables the operator exported and files that are no runs stay.
    void clear();
    // The reports pruning deleted since the last call, oldest first, for the list to drop.
    std::vector<RunFile> takePruned();
    // Gives the archive the reports it could not take before, then lets the ones beyond the
    // kept go.
    void archiveWaiting();
    // Commits the report stored as `baseName` to the archive, then deletes it (its table, the
    // operator's export, stays). Throws ArchiveUnavailableException, and the report stays,
    // when the archive cannot take it or the file cannot be read.
    void moveToArchive(const QString& baseName);
    // Writes an archived report's bytes, unchanged, into the folder under the current naming,
    // as a run written now, and gives it as listed. When the folder already holds the run,
    // gives that report and writes nothing.
    std::variant<ListedRun, FileWriteFailure> restore(const QByteArray& reportJson,
                                                      const AnalysisRun& run);
    // The name the run is stored under (the first, for a run with copies), or the name the
    // current naming gives it when it is not stored.
    QString baseNameOf(const AnalysisRun& run) const;

private:
    struct Entry {
        QString id;
        QString base;
        std::filesystem::path report;
        qint64 startMicros;
        // When its file was last written; none when that could not be read.
        std::optional<qint64> storedMicros;
        // 0 for a report found in the folder; 1, 2, … for the runs written since the start,
        // which are newer than any report found, whatever the clock said when they started.
        int writtenHere;
        // Whether the archive committed it this session.
        bool archived = false;

        // When the run was recorded as far as the folder can tell: its start, or the time
        // its file was written where that is earlier (a clock that was ahead then).
        qint64 recordedMicros() const;
        // Whether pruning takes it before `other`.
        bool prunedBefore(const Entry& other) const;
        bool isDatedAfterItsFile() const;
    };

    bool open();
    void scanIfNeeded();
    Listing listFiles();
    void recoverJournals();
    void recoverJournal(const QString& base);
    void deleteJournal(const QString& path);
    std::optional<AnalysisRun> readReport(const QString& path) const;
    QString pathOf(const NativeFile& file) const;
    // What a file gave, after printing why it gave nothing.
    template <typename Read> auto valueOf(const QString& path, Read outcome) const;
    std::optional<FileWriteFailure> writeReport(const QString& base, const AnalysisRun& run) const;
    void remember(const AnalysisRun& run, const QString& base);
    void warnOfFutureDates() const;
    void warnIfTheClockIsBehind(const Entry& written) const;
    void prune();
    void sortForPruning();
    // The reports the archive must take and has not: every run written here, and the
    // oldest beyond the kept ones. Indexes into m_index.
    std::vector<size_t> dueForArchive() const;
    void archiveDue();
    // Deletes the oldest `count` reports (with an archive, the ones it holds among them);
    // gives how many went.
    int deleteOldest(qsizetype count);
    void tellWaiting() const;
    // A table beside a report is the operator's export: only a deletion asked for takes it.
    enum class Table { kept, deleted };
    void deleteFiles(const Entry& entry, Table table);
    bool isLiveJournal(const QString& path) const;
    QString freeBaseName(const QString& name) const;
    bool isTaken(const QString& name) const;
    QString filePath(const QString& base, const char* extension) const;
    bool isRecording(const QString& path) const;

    QString m_folderSetting;
    NamingSource m_naming;
    const Clock& m_clock;
    const FileWriter& m_writer;
    ArchiveSink* m_archive;
    std::optional<QString> m_folder;
    // Why there is no folder, once that is known.
    std::optional<FileWriteFailure> m_unavailable;
    bool m_scanned = false;
    std::vector<Entry> m_index;
    // Files that did not read as runs, by base name, with when they were last written.
    std::map<QString, std::optional<qint64>> m_unreadable;
    std::weak_ptr<RunJournal> m_recording;
    int m_written = 0;
    int m_pruned = 0;
    std::vector<RunFile> m_prunedFiles;
    // The names of reports on their way to the disk.
    QStringList m_saving;
};

} // namespace corvane

#pragma once

#include "domain/analysis_run.h"
#include "domain/report_naming.h"
#include "platform/file_writer.h"
#include "report_file_reader.h"
#include "report_save.h"
#include "run_journal.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

class Clock;

// The folder of report files: lists and reads them, recovers runs from journals a crash left
// behind, names and writes new reports, keeps at most `keepLimit` of them, and deletes them.
// A file-system failure prints one "ReportStore: " line and the operation does less; only
// the saving of a run tells its caller what happened, for the operator to read.
class ReportStore {
public:
    using NamingSource = std::function<ReportNaming()>;

    static constexpr int keepLimit = 60;
    static constexpr qint64 maxReportBytes = ReportFileReader::maxReportBytes;

    // `folder` is created on first use; the product passes defaultFolder(). Reports go to
    // disk through `writer`, which must outlive the store.
    ReportStore(QString folder, NamingSource naming, const Clock& clock,
                const FileWriter& writer = FileWriter::standard());

    // "reports" under the user's documents folder; empty when the platform has none.
    static QString defaultFolder();

    // Set once the folder has been opened.
    std::optional<QString> folderPath() const;

    // The report files found once leftover journals were recovered.
    struct Listing {
        QStringList names;
        QStringList paths;
    };

    // Recovers leftover journals, then reads every report, oldest first.
    std::vector<AnalysisRun> load();
    // load() in two halves around the reading, for a caller that reads the files on another
    // thread: listReports() recovers and lists; adopt() takes what was read (one outcome per
    // path) and gives the runs, oldest first. Runs recorded between the two stay known.
    Listing listReports();
    std::vector<AnalysisRun> adopt(const Listing& listing,
                                   std::vector<ReportFileReader::Outcome> outcomes);
    // The journal of a new run under a free base name; none when there is no folder.
    std::shared_ptr<RunJournal> beginRun(const AnalysisRun& run);
    // Writes the run's report (atomically, read back before it counts) and only then deletes
    // its journal. When the report was not written the journal stays on disk for the next
    // start, and the outcome says why and whether the journal holds every sample.
    ReportSave finishRun(const std::shared_ptr<RunJournal>& journal, const AnalysisRun& run);
    // Deletes the report, table and journal of the run.
    void remove(const AnalysisRun& run);
    // Deletes every report and journal but the journal of the run being recorded; tables the
    // operator exported stay.
    void clear();
    QString baseNameOf(const AnalysisRun& run) const;

private:
    struct Entry {
        QString id;
        QString base;
        qint64 startMicros;
    };

    bool open();
    void scanIfNeeded();
    Listing listFiles();
    void recoverJournals();
    void recoverJournal(const QString& base);
    void deleteJournal(const QString& path);
    std::optional<AnalysisRun> readReport(const QString& path) const;
    // The run a file gave, after printing why it gave none.
    std::optional<AnalysisRun> runOf(const QString& path, ReportFileReader::Outcome outcome) const;
    std::optional<FileWriteFailure> writeReport(const QString& base, const AnalysisRun& run) const;
    void remember(const AnalysisRun& run, const QString& base);
    void prune();
    void deleteFiles(const QString& base);
    QString freeBaseName(const QString& name) const;
    bool isTaken(const QString& name) const;
    QString filePath(const QString& base, const char* extension) const;
    bool isRecording(const QString& path) const;

    QString m_folderSetting;
    NamingSource m_naming;
    const Clock& m_clock;
    const FileWriter& m_writer;
    std::optional<QString> m_folder;
    // Why there is no folder, once that is known.
    std::optional<FileWriteFailure> m_unavailable;
    bool m_scanned = false;
    std::vector<Entry> m_index;
    std::weak_ptr<RunJournal> m_recording;
};

} // namespace corvane

#pragma once

#include "domain/analysis_run.h"
#include "domain/corvane_exception.h"
#include "domain/telemetry_data.h"
#include "journal_file.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QDateTime>
#include <QString>

namespace corvane {

// A journal holds a sample value that is neither a number nor null: something other than
// this program wrote it, so the journal is left for a person to look at.
class JournalFormatException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// What a leftover journal gave.
struct JournalRecovery {
    // The run rebuilt from it, marked interrupted; none when it holds no run.
    std::optional<AnalysisRun> run;
    // It could not be read now, or a newer program wrote it: it may still hold a run, so it
    // must stay on disk.
    bool keep = false;
};

// The append-only file ("{base}.jsonl") a run is written to while it records, so that a
// crash loses nothing the application received. Each line reaches the operating system as
// it arrives (copied into the file's shared mapping); every 50 lines it is pushed to the disk
// without the caller waiting, and on pause and on close with the caller waiting.
//
// When the file cannot take a line (a full disk, a folder that cannot be written), the line
// is kept in memory with every line after it, the failure becomes the fault, and each later
// append, flush and the close try again: once the file takes what waited, the fault clears.
class RunJournal {
public:
    static constexpr int flushEvery = 50;

    // Creates the file (appending when it exists), writes the header and pushes it to the
    // disk. A failure becomes the fault; the journal is returned either way.
    static std::unique_ptr<RunJournal> open(const QString& path, const AnalysisRun& run);

    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;
    ~RunJournal();

    // Does nothing once the journal is closed.
    void addSample(const TelemetryData& sample, double seconds, double throttle);
    void flush();
    // Idempotent; the file stays on disk. Lines still waiting get a last try first.
    void close();
    // Closes, then deletes the file when it exists.
    void discard();

    bool isOpen() const { return m_file.isOpen(); }
    // Why the file does not hold every line handed to it (or is not known to be on the disk);
    // none once it does again.
    const std::optional<QString>& fault() const { return m_fault; }
    // The file holds every line handed to it, pushed to the disk: a run lost after this is
    // recovered whole at the next start.
    bool holdsEverything() const { return !m_fault && m_pending.empty(); }
    // Bytes of lines the file has not taken yet.
    qint64 waitingBytes() const { return qint64(m_pending.size()); }
    const QString& path() const { return m_path; }
    const QString& baseName() const { return m_baseName; }

    // Throws JournalFormatException for a sample value of the wrong type and
    // RunFormatException for a header run of the wrong type.
    static JournalRecovery recover(const QString& path, const QDateTime& recoveredAt);

    static std::string headerLine(const AnalysisRun& run);
    static std::string sampleLine(const TelemetryData& sample, double seconds, double throttle);
    // The same line appended to `out`.
    static void appendSampleLine(std::string& out, const TelemetryData& sample, double seconds,
                                 double throttle);

private:
    explicit RunJournal(QString path);

    // Appends `line`, after whatever waits; false when it had to wait too.
    bool writeLine(std::string_view line);
    // Opens the file when it is not open and hands it what waits; false when some still waits.
    bool catchUp();
    bool syncToDisk();
    void fail(const QString& error);
    void recovered();

    QString m_path;
    QString m_baseName;
    JournalFile m_file;
    std::string m_line; // reused, so a sample costs no allocation
    // Lines the file did not take, oldest first.
    std::string m_pending;
    int m_linesSinceFlush = 0;
    bool m_closed = false;
    std::optional<QString> m_fault;
};

} // namespace corvane

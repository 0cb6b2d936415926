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
class RunJournal {
public:
    static constexpr int flushEvery = 50;

    // Creates the file (appending when it exists), writes the header and pushes it to the
    // disk. A failure becomes the fault; the journal is returned either way.
    static std::unique_ptr<RunJournal> open(const QString& path, const AnalysisRun& run);

    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;
    ~RunJournal();

    // Does nothing once the journal has failed or is closed.
    void addSample(const TelemetryData& sample, double seconds, double throttle);
    void flush();
    // Idempotent; the file stays on disk.
    void close();
    // Closes, then deletes the file when it exists.
    void discard();

    bool isOpen() const { return m_file.isOpen(); }
    // The text of the first write failure.
    const std::optional<QString>& fault() const { return m_fault; }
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

    bool writeLine(std::string_view line);
    bool syncToDisk();
    void fail(const QString& error);

    QString m_path;
    QString m_baseName;
    JournalFile m_file;
    std::string m_line; // reused, so a sample costs no allocation
    int m_linesSinceFlush = 0;
    std::optional<QString> m_fault;
};

} // namespace corvane

#pragma once

#include "journal_syncer.h"

#include <memory>
#include <string_view>

#include <QFile>
#include <QString>

namespace corvane {

// An append-only file written through a shared memory mapping (POSIX). Bytes copied into the
// mapping are in the operating system's page cache at once, so a killed process loses
// nothing it appended, without paying a system call per append. Space is reserved ahead in
// growing steps; until close() cuts the file to what was appended, the reserved tail reads
// as zero bytes. Pushes to the disk run on the caller's thread (sync) or on the syncer's
// (requestSync). A failed append leaves the file as it was, so the same bytes can be
// appended again later.
class JournalFile {
public:
    explicit JournalFile(const QString& path);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Appends after whatever the file already holds, holding the file's exclusive lock until
    // it closes (or the process dies). False on failure: see errorString().
    bool open();
    bool append(std::string_view bytes);
    bool sync();
    void requestSync();
    // False when an asked-for push failed since the last call; errorString() tells why.
    bool syncsSucceeded();
    // Cuts the reserved tail, pushes to the disk and closes. False on failure; the file
    // is closed either way.
    bool close();

    bool isOpen() const { return m_file.isOpen(); }
    // True while a JournalFile of any process has the file open: its run is live, not a
    // crash's leftover, even when another instance lists the same folder.
    static bool isBeingWritten(const QString& path);
    const QString& errorString() const { return m_error; }

private:
    bool reserve(qint64 bytes);
    void unmap();
    bool cutToLength();
    bool failWith(const QString& error);
    bool failWithErrno(int error);

    QFile m_file;
    std::unique_ptr<JournalSyncer> m_syncer;
    char* m_window = nullptr;
    qint64 m_windowStart = 0;
    qint64 m_windowSize = 0;
    qint64 m_length = 0;
    // The first reservation is small so a short run leaves little behind; each next one
    // doubles up to about a quarter of an hour of samples.
    qint64 m_nextReservation = 4096;
    QString m_error;
};

} // namespace corvane

#pragma once

#include "file_write_failure.h"

#include <optional>

#include <QByteArrayView>
#include <QString>

namespace corvane {

// Puts a file on disk whole or not at all, and says why not. Every write and the flush are
// checked before the temporary file is renamed over the target, and the target is read back
// afterwards: a buffered write whose flush fell short, or a rename that left something else
// in place, is a failure and never a success.
class FileWriter {
public:
    FileWriter() = default;
    virtual ~FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The product's writer, for whoever is handed no other.
    static const FileWriter& standard();

    // Writes `bytes` to `path` and verifies them there: none when the file holds exactly
    // `bytes` afterwards. Safe on any thread: it keeps no state.
    std::optional<FileWriteFailure> writeWhole(const QString& path, QByteArrayView bytes) const;

    // None when the file at `path` holds exactly `bytes`.
    static std::optional<FileWriteFailure> verify(const QString& path, QByteArrayView bytes);

protected:
    // The write itself: a temporary file beside `path`, every write and the flush checked,
    // then renamed over `path`.
    virtual std::optional<FileWriteFailure> replace(const QString& path,
                                                    QByteArrayView bytes) const;
};

} // namespace corvane

#pragma once

#include "file_kind.h"

#include <optional>

#include <QByteArray>
#include <QString>

class QFile;

namespace corvane {

// Opens for reading only what is a regular file. Opening a named pipe blocks until a writer
// comes, which froze the window on a pipe chosen as firmware, and opening a device can act
// on the hardware behind it (a serial port resets the board on its other end). So what a
// path names is looked up without opening it, and checked again on the opened handle in case
// the path was swapped for something else in between.
class RegularFile {
public:
    struct Opening {
        // What the path names when it is not a regular file; nothing was opened then.
        std::optional<FileKind> notRegular;
        // Why a regular file could not be opened; empty when it is open or was refused.
        QString error;
    };

    // What `path` names, links followed. A path that cannot be looked up (it does not exist,
    // a folder on the way cannot be searched) gives `regular`: opening it then fails with
    // the reason.
    static FileKind kindOf(const QString& path);

    // Opens `file`, whose file name is set, read-only when it names a regular file. It is
    // opened on the handle that was checked, so its fileName() is empty from then on.
    static Opening openForReading(QFile& file);
    // The same for a path in the system's own bytes, which need not be valid UTF-8.
    static Opening openForReading(QFile& file, const QByteArray& nativePath);
};

} // namespace corvane

#pragma once

#include <QString>

namespace corvane {

// What a path names, as far as reading it goes: a regular file holds bytes that can be read
// to their end; the others cannot be read as a file at all.
enum class FileKind {
    regular,
    folder,
    pipe,   // a named pipe (FIFO): opening it waits for a writer
    device, // a character or block device: opening it can act on the hardware behind it
    socket,
};

// Its name in diagnostic lines: "regular file", "folder", "named pipe", "device", "socket".
QString fileKindName(FileKind kind);

} // namespace corvane

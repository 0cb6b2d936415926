#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane {

// Why a file did not reach the disk whole: the step that failed, the path it failed on and
// the operating system's own words where it gave any. The front ends word it for the
// operator; describe() is the diagnostic line's English.
struct FileWriteFailure {
    enum class Step {
        folder,    // the folder could not be had (none, or it could not be created)
        open,      // the temporary file could not be created
        write,     // a write or the flush fell short
        commit,    // the temporary file could not be renamed over the target
        readBack,  // the written file could not be read again
        truncated, // the written file holds fewer or more bytes than were written
        differs,   // the written file reads back different bytes
    };

    Step step = Step::write;
    QString path;
    QString systemError;
    qint64 foundBytes = 0;
    qint64 expectedBytes = 0;

    QString describe() const;

    bool operator==(const FileWriteFailure&) const = default;
};

} // namespace corvane

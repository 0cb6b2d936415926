#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane {

// Why a firmware upload failed: the English text that the session log and the uploader's
// error carry, and what the text catalogue needs to say the same in the operator's language.
struct OtaFailure {
    enum class Kind {
        emptyImage,        // nothing to write
        linkTooNarrow,     // value: the link's frame ceiling in bytes
        stopped,           // the operator stopped the upload
        commandUnanswered, // command: its wire name; value: the deadline in whole seconds
        commandRefused,    // command: its wire name; the bench gave no reason
        chunkUnanswered,   // value: the chunk's offset; attempts: how often it was written
        chunkRefused,      // value: the chunk's offset; the bench gave no reason
        reported,          // the bench's reason or the link's error, shown as it is
    };

    // Explicit initializers let designated initializers leave any member out.
    Kind kind = Kind::reported;
    QString message = {};
    QString command = {};
    qint64 value = 0;
    int attempts = 0;

    static OtaFailure emptyImage();
    static OtaFailure linkTooNarrow(int maxFrameBytes);
    static OtaFailure stopped();
    static OtaFailure commandUnanswered(const QString& wireName, qint64 deadlineSeconds);
    static OtaFailure commandRefused(const QString& wireName);
    static OtaFailure chunkUnanswered(qint64 offset, int attempts);
    static OtaFailure chunkRefused(qint64 offset);
    static OtaFailure reported(const QString& text);

    bool operator==(const OtaFailure&) const = default;
};

} // namespace corvane

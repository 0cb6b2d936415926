/*
 * Builds one OtaFailure per way an upload can fail, pairing the kind with a finished English
 * sentence. The figures and names put into the sentence are also stored as separate members, so
 * the same failure can be worded again in another language without taking the text apart. Members
 * a factory does not name keep their defaults.
 */
#include "ota_failure.h"

namespace corvane {

OtaFailure OtaFailure::emptyImage()
{
    return {.kind = Kind::emptyImage, .message = QStringLiteral("The firmware file is empty.")};
}

OtaFailure OtaFailure::linkTooNarrow(int maxFrameBytes)
{
    return {.kind = Kind::linkTooNarrow,
            .message = QStringLiteral("This link carries only %1 bytes per frame, which is too "
                                      "little to send firmware through. Reconnect, and on "
                                      "Android make sure nothing else is holding the bench.")
                           .arg(maxFrameBytes),
            .value = maxFrameBytes};
}

OtaFailure OtaFailure::stopped()
{
    return {.kind = Kind::stopped,
            .message = QStringLiteral("Stopped before the image was written.")};
}

// The deadline is in whole seconds in both the sentence and `value`, so a caller that holds
// milliseconds has to convert first.
OtaFailure OtaFailure::commandUnanswered(const QString& wireName, qint64 deadlineSeconds)
{
    return {.kind = Kind::commandUnanswered,
            .message = QStringLiteral("The bench did not answer %1 within %2 s.")
                           .arg(wireName)
                           .arg(deadlineSeconds),
            .command = wireName,
            .value = deadlineSeconds};
}

OtaFailure OtaFailure::commandRefused(const QString& wireName)
{
    return {.kind = Kind::commandRefused,
            .message = QStringLiteral("The bench refused %1.").arg(wireName),
            .command = wireName};
}

// With offset 4096 and 3 attempts the text reads "at byte 4096 of the image, after 3 attempts",
// `value` is 4096 and `attempts` is 3.
OtaFailure OtaFailure::chunkUnanswered(qint64 offset, int attempts)
{
    return {.kind = Kind::chunkUnanswered,
            .message = QStringLiteral("The bench stopped answering at byte %1 of the image, "
                                      "after %2 attempts at that chunk.")
                           .arg(offset)
                           .arg(attempts),
            .value = offset,
            .attempts = attempts};
}

OtaFailure OtaFailure::chunkRefused(qint64 offset)
{
    return {.kind = Kind::chunkRefused,
            .message = QStringLiteral("The bench refused the chunk at %1.").arg(offset),
            .value = offset};
}

// The text goes through unchanged, and with no command or value beside it there is nothing to
// build a translation from.
OtaFailure OtaFailure::reported(const QString& text)
{
    return {.kind = Kind::reported, .message = text};
}

} // namespace corvane

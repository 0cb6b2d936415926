/*
 * Builds each kind of upload failure, pairing its English text with the values that text was made
 * from, so that callers can use either. The values follow the text in a fixed order: wire name, a
 * number, a second number; trailing ones that a kind lacks are left out.
 */
#include "ota_failure.h"

namespace corvane {

OtaFailure OtaFailure::emptyImage()
{
    return {Kind::emptyImage, QStringLiteral("The firmware file is empty.")};
}

// The empty braces hold the wire name's place, so that the frame size lands in the number after
// it.
OtaFailure OtaFailure::linkTooNarrow(int maxFrameBytes)
{
    return {Kind::linkTooNarrow,
            QStringLiteral("This link carries only %1 bytes per frame, which is too little to "
                           "send firmware through. Reconnect, and on Android make sure nothing "
                           "else is holding the bench.")
                .arg(maxFrameBytes),
            {},
            maxFrameBytes};
}

OtaFailure OtaFailure::stopped()
{
    return {Kind::stopped, QStringLiteral("Stopped before the image was written.")};
}

// Takes seconds, while OtaUploader's deadlines are in milliseconds: 30'000 there is 30 here.
OtaFailure OtaFailure::commandUnanswered(const QString& wireName, qint64 deadlineSeconds)
{
    return {Kind::commandUnanswered,
            QStringLiteral("The bench did not answer %1 within %2 s.")
                .arg(wireName)
                .arg(deadlineSeconds),
            wireName, deadlineSeconds};
}

OtaFailure OtaFailure::commandRefused(const QString& wireName)
{
    return {Kind::commandRefused, QStringLiteral("The bench refused %1.").arg(wireName), wireName};
}

// The one kind with both numbers; their order matters, offset first and attempts second, in the
// text and in the fields.
OtaFailure OtaFailure::chunkUnanswered(qint64 offset, int attempts)
{
    return {Kind::chunkUnanswered,
            QStringLiteral("The bench stopped answering at byte %1 of the image, after %2 "
                           "attempts at that chunk.")
                .arg(offset)
                .arg(attempts),
            {},
            offset,
            attempts};
}

OtaFailure OtaFailure::chunkRefused(qint64 offset)
{
    return {Kind::chunkRefused,
            QStringLiteral("The bench refused the chunk at %1.").arg(offset),
            {},
            offset};
}

// The given text becomes the message unchanged.
OtaFailure OtaFailure::reported(const QString& text)
{
    return {Kind::reported, text};
}

} // namespace corvane

#pragma once

#include <QString>

namespace corvane {

// A failure as the operator is told of it: a kind the screens switch on and put into
// words from the catalogue, and the detail that only the source can name (the bench's own
// refusal text, the platform's link error, a file name).
struct OperatorError {
    enum class Kind {
        // A command with no bench connected.
        notConnected,
        // The session ended while the command waited.
        disconnected,
        // The bench did not answer the connection request in time.
        linkTimeout,
        // Any other failure of the link; the detail is the platform's.
        link,
        // The bench answered with a refusal; the detail is its message.
        benchRefused,
        // A device-number change went unanswered, the link dropping before any answer came
        // or the link standing; the detail is the number. Whether the bench took it shows only
        // in the name it advertises afterwards.
        deviceIdUnconfirmedLinkLost,
        deviceIdUnconfirmedNoAnswer,
        // A value refused before anything was sent; the detail says which.
        invalidValue,
        // A firmware upload failed; the detail is its failure's text.
        firmwareUpload,
        // A file could not be read or written; the detail names it.
        file,
        // The bench neither answered a disarm nor carried it out: the motor still reads armed.
        disarmUnconfirmed,
        other,
    };

    Kind kind = Kind::other;
    QString detail;

    bool operator==(const OperatorError&) const = default;
};

} // namespace corvane

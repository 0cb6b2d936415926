#pragma once

#include "domain/json.h"

#include <QByteArray>
#include <QString>

namespace corvane {

// Turns link bytes into text and frame text into JSON, and back. Stateless.
class ProtocolCodec {
public:
    // Objects and arrays nested deeper than this are refused before parsing: the bench never
    // sends more than a few levels, and deep nesting would exhaust the stack in the JSON
    // library's recursive copy, comparison and serialisation.
    static constexpr int maxNestingDepth = 64;

    // One notification decoded on its own; malformed or truncated UTF-8 becomes U+FFFD.
    static QString decodeFrame(const QByteArray& chunk);

    // Throws ProtocolFormatException when the text is not a JSON object.
    static Json decodeObject(const QString& frameText);

    static QByteArray toBytes(const QString& text);
};

} // namespace corvane

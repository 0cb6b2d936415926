#pragma once

#include "device_command.h"
#include "device_message.h"
#include "domain/json.h"

#include <QByteArray>
#include <QDateTime>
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

    // decodeObject, then typing: ProtocolFormatException for text that is not a JSON object,
    // WireValueException for a field that cannot be read.
    static DeviceMessage decodeMessageText(const QString& frameText, const QDateTime& receivedAt);

    // The compact frame for one command: "cmd", "id", then the command's arguments in order.
    static QString encodeCommandText(const DeviceCommand& command, qint64 id);

    static QByteArray toBytes(const QString& text);
};

} // namespace corvane

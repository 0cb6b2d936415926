#include "protocol_codec.h"

#include "protocol_format_exception.h"

#include <string_view>

namespace corvane {

namespace {

// Nesting of objects and arrays outside strings, tracked the way the frame scanner tracks
// braces. Malformed text is left for the parser to refuse.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escape = false;
    for (const char c : text) {
        if (escape) {
            escape = false;
        } else if (inString) {
            if (c == '\\')
                escape = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

} // namespace

QString ProtocolCodec::decodeFrame(const QByteArray& chunk)
{
    return QString::fromUtf8(chunk);
}

Json ProtocolCodec::decodeObject(const QString& frameText)
{
    const QByteArray utf8 = frameText.toUtf8();
    const std::string_view text(utf8.constData(), size_t(utf8.size()));
    if (nestsDeeperThan(text, maxNestingDepth))
        throw ProtocolFormatException(frameText);

    Json object;
    try {
        object = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        // Syntax errors, and numbers past the double range (1e400), which the library
        // reports as out of range while parsing.
        throw ProtocolFormatException(frameText);
    }
    if (!object.is_object())
        throw ProtocolFormatException(frameText);
    return object;
}

DeviceMessage ProtocolCodec::decodeMessageText(const QString& frameText,
                                               const QDateTime& receivedAt)
{
    return DeviceMessage::fromWire(decodeObject(frameText), receivedAt);
}

QString ProtocolCodec::encodeCommandText(const DeviceCommand& command, qint64 id)
{
    Json frame = Json::object();
    frame["cmd"] = toStdString(command.wireName());
    frame["id"] = id;
    for (const auto& [key, value] : command.args().items())
        frame[key] = value;
    return toQString(frame.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QByteArray ProtocolCodec::toBytes(const QString& text)
{
    return text.toUtf8();
}

} // namespace corvane

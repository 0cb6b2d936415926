/*
 * Reads members of a JSON value without throwing on absent ones, and turns values and strings into
 * Qt or standard text.
 */
#include "json.h"

namespace corvane {

const Json& jsonMember(const Json& object, std::string_view key)
{
    // Static, because callers receive a reference to it.
    static const Json null;
    if (!object.is_object())
        return null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<QString> jsonText(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    // Taken directly, since dump() would add quotes and escapes.
    if (value.is_string())
        return toQString(value.get_ref<const std::string&>());
    return toQString(value.dump());
}

QString toQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string toStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

} // namespace corvane

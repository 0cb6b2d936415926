#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include <QString>

namespace corvane {

// Member order matters on the wire and in files, and integers and reals stay distinct.
using Json = nlohmann::ordered_json;

// The member `key` of `object`, or a null value when `object` is not an object or has no
// such member: readers treat "absent" and "null" alike unless they ask `contains`.
const Json& jsonMember(const Json& object, std::string_view key);

// A JSON value turned into text the way bench readers want it: a string as it is, an
// integer as its decimal digits, a real in its shortest round-trip form, a boolean as
// "true"/"false"; null (or absent) gives nothing, and an object or array its compact JSON.
std::optional<QString> jsonText(const Json& value);

QString toQString(const std::string& utf8);
std::string toStdString(const QString& text);

} // namespace corvane

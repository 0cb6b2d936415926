/*
 * Writes JSON values to a text stream as indented text, with null for absent texts.
 */
#include "json_output.h"

namespace corvane::cli {

void writeJson(QTextStream& out, const Json& value)
{
    out << toQString(value.dump(2)) << '\n';
}

Json jsonOptionalText(const std::optional<QString>& text)
{
    return text ? Json(toStdString(*text)) : Json(nullptr);
}

} // namespace corvane::cli

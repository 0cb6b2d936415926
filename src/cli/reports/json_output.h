#pragma once

#include "domain/json.h"

#include <optional>

#include <QString>
#include <QTextStream>

namespace corvane::cli {

// Indented JSON and a line feed: readable on a terminal, one value for a script.
void writeJson(QTextStream& out, const Json& value);

// A text, or null without one.
Json jsonOptionalText(const std::optional<QString>& text);

} // namespace corvane::cli

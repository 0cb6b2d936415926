#pragma once

#include "command_line.h"
#include "l10n/s.h"

#include <optional>

#include <QString>

namespace corvane::cli {

// The command line's form, as typed: "corvane run PROGRAM [--bench NAME|ID] …". Not
// translated: it is what is typed in every language.
QString synopsis(std::optional<CliCommand> command);

// `corvane --help` (no command) or `corvane COMMAND --help`, in the catalogue's language.
QString helpText(const S& s, std::optional<CliCommand> command, const QString& defaultReports);

// The one line that says what was wrong and the right form.
QString usageErrorText(const S& s, const UsageError& error);

} // namespace corvane::cli

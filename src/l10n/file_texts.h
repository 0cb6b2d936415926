#pragma once

#include "platform/file_kind.h"
#include "s.h"

#include <QString>

namespace corvane {

// Files the operator names that are not files at all: "<name> is a named pipe, not a file,
// so it was not opened." Empty for a regular file, which is never refused for its kind.
QString notARegularFileText(const S& s, const QString& name, FileKind kind);

} // namespace corvane

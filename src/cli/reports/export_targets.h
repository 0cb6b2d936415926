#pragma once

#include <QString>

namespace corvane::cli {

// The files an export writes; an empty path is not wanted.
struct ExportTargets {
    QString pdfPath;
    QString csvPath;
};

} // namespace corvane::cli

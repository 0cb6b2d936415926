#pragma once

#include "domain/analysis_run.h"

#include <optional>

#include <QFile>
#include <QString>

namespace corvane::testing {

// The run a report file holds, or nothing when it cannot be opened or read as one.
inline std::optional<AnalysisRun> readReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return AnalysisRun::fromJsonText(file.readAll().toStdString());
}

} // namespace corvane::testing

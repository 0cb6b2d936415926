#pragma once

#include "domain/analysis_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace corvane::testing {

// A file of `folder` by the bytes of its name, which need not be UTF-8.
inline std::filesystem::path nativeIn(const QString& folder, const QByteArray& name)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString()) / name.toStdString();
}

// Writes the run's report at `path`, reached by its native name. False when it cannot.
inline bool writeReportAt(const std::filesystem::path& path, const AnalysisRun& run)
{
    const std::string bytes = run.toJsonText();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// Dates the file as if it had last been written `when`.
inline void setWrittenAt(const std::filesystem::path& path, const QDateTime& when)
{
    using namespace std::chrono;
    std::filesystem::last_write_time(
        path, file_clock::from_sys(sys_time<milliseconds>(milliseconds(when.toMSecsSinceEpoch()))));
}

} // namespace corvane::testing

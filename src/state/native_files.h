#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace corvane {

// A file of a folder, reached by the name the file system holds. On Linux that name is bytes
// that need not be UTF-8: Qt's file classes decode it into text that no longer names the
// file, so such a file is opened, dated and deleted through `path`, and `name` is only what
// is shown of it.
struct NativeFile {
    QString name;
    std::filesystem::path path;
};

// The regular files (links excluded) of `folder` whose names end in one of `extensions`.
// Throws std::filesystem::filesystem_error.
std::vector<NativeFile> regularFilesIn(const QString& folder,
                                       std::initializer_list<const char*> extensions);

// The system's words for a file-system error, in its own language.
QString fileSystemErrorText(const std::error_code& error);

// The native form of a path that is text: one the program made, or typed by the operator.
std::filesystem::path nativePath(const QString& path);

// When the file was last written, in microseconds since the Unix epoch; none when the file
// cannot be reached.
std::optional<qint64> modifiedMicros(const std::filesystem::path& path);

// Deletes the file when it exists. False, with the reason in `error`, when it stays.
bool removeFile(const std::filesystem::path& path, QString& error);

} // namespace corvane

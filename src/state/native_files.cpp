/*
 * Wraps std::filesystem for listing, dating and deleting files by their native paths, turning to
 * Qt strings only for text that is shown. Listing throws on failure, while dating and deleting
 * report it through their results.
 */
#include "native_files.h"

#include <chrono>
#include <system_error>

#include <QFile>

namespace corvane {

QString fileSystemErrorText(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

namespace {

bool endsWith(const std::string& name, const char* extension)
{
    const std::string_view end(extension);
    // The size test comes first because the subtraction would wrap around for a shorter name. It
    // is strict, so a file called just ".csv" does not match the extension ".csv".
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::vector<NativeFile> regularFilesIn(const QString& folder,
                                       std::initializer_list<const char*> extensions)
{
    std::vector<NativeFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(nativePath(folder))) {
        std::error_code ignored;
        // The status is that of the link itself, not of its target. An entry whose status cannot
        // be read is not regular either and is skipped rather than ending the listing.
        if (!std::filesystem::is_regular_file(entry.symlink_status(ignored)))
            continue;
        const std::string name = entry.path().filename().string();
        for (const char* extension : extensions)
            if (endsWith(name, extension)) {
                files.push_back({QFile::decodeName(QByteArray::fromStdString(name)), entry.path()});
                // A name that fits two of the extensions is listed once.
                break;
            }
    }
    return files;
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

std::optional<qint64> modifiedMicros(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    // The file clock's epoch depends on the standard library, so the time is converted to the
    // system clock before counting.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return qint64(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count());
}

bool removeFile(const std::filesystem::path& path, QString& error)
{
    std::error_code failure;
    std::filesystem::remove(path, failure);
    // The error code decides, not the returned bool: remove() also returns false for a file that
    // was already absent, which counts as success here.
    if (!failure)
        return true;
    error = fileSystemErrorText(failure);
    return false;
}

} // namespace corvane

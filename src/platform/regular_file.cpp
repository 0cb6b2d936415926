#include "regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace corvane {

namespace {

FileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::regular;
    if (S_ISDIR(mode))
        return FileKind::folder;
    if (S_ISFIFO(mode))
        return FileKind::pipe;
    if (S_ISSOCK(mode))
        return FileKind::socket;
    // Character and block devices: no other kind is left once links are followed.
    return FileKind::device;
}

FileKind kindOfNative(const QByteArray& path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return FileKind::regular;
    return kindOfMode(status.st_mode);
}

} // namespace

FileKind RegularFile::kindOf(const QString& path)
{
    return kindOfNative(QFile::encodeName(path));
}

RegularFile::Opening RegularFile::openForReading(QFile& file)
{
    return openForReading(file, QFile::encodeName(file.fileName()));
}

RegularFile::Opening RegularFile::openForReading(QFile& file, const QByteArray& path)
{
    if (const FileKind kind = kindOfNative(path); kind != FileKind::regular)
        return {kind, {}};
    // Should the path have become a pipe since it was looked up, this open does not wait for
    // a writer, and a terminal never becomes this process's own; a regular file reads the
    // same without waiting or not.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return {std::nullopt, qt_error_string(errno)};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return {std::nullopt, qt_error_string(error)};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {kindOfMode(status.st_mode), {}};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {std::nullopt, file.errorString()};
    }
    return {};
}

} // namespace corvane

#include "file_writer.h"

#include <QFile>
#include <QSaveFile>

namespace corvane {

namespace {

FileWriteFailure failure(FileWriteFailure::Step step, const QString& path, const QString& error)
{
    return FileWriteFailure{step, path, error, 0, 0};
}

} // namespace

const FileWriter& FileWriter::standard()
{
    static const FileWriter writer;
    return writer;
}

std::optional<FileWriteFailure> FileWriter::writeWhole(const QString& path,
                                                       QByteArrayView bytes) const
{
    if (std::optional<FileWriteFailure> failed = replace(path, bytes))
        return failed;
    return verify(path, bytes);
}

std::optional<FileWriteFailure> FileWriter::replace(const QString& path, QByteArrayView bytes) const
{
    using Step = FileWriteFailure::Step;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(Step::open, path, file.errorString());
    // A write shorter than the buffer reports its full length: only the flush shows that the
    // disk took less, and the commit would rename the torn file all the same.
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (!written) {
        const QString error = file.errorString();
        file.cancelWriting();
        return failure(Step::write, path, error);
    }
    if (!file.commit())
        return failure(Step::commit, path, file.errorString());
    return std::nullopt;
}

std::optional<FileWriteFailure> FileWriter::verify(const QString& path, QByteArrayView bytes)
{
    using Step = FileWriteFailure::Step;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Step::readBack, path, file.errorString());
    const QByteArray stored = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(Step::readBack, path, file.errorString());
    if (stored.size() != bytes.size())
        return FileWriteFailure{Step::truncated, path, {}, stored.size(), bytes.size()};
    if (QByteArrayView(stored) != bytes)
        return failure(Step::differs, path, {});
    return std::nullopt;
}

} // namespace corvane

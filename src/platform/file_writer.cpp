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
    // Unbuffered, so each write reports what the disk took and the system's reason with it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(Step::open, path, file.errorString());
    // A buffered write shorter than the buffer would report its full length: only the flush
    // would show that the disk took less, and the commit renames a torn file all the same.
    // A write the disk takes only part of is tried again from there, so the next one fails
    // with the system's reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 took = file.write(bytes.data() + written, bytes.size() - written);
        if (took <= 0)
            break;
        written += took;
    }
    if (written < bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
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
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failure(Step::readBack, path, file.errorString());
    // Compared a piece at a time: a long run's report read back whole would take as much
    // memory again as its text, and the time to fill it.
    constexpr qint64 pieceBytes = qint64(1) << 20;
    QByteArray piece(pieceBytes, Qt::Uninitialized);
    qint64 compared = 0;
    bool differs = false;
    while (true) {
        const qint64 read = file.read(piece.data(), pieceBytes);
        if (read < 0)
            return failure(Step::readBack, path, file.errorString());
        if (read == 0)
            break;
        if (compared + read > bytes.size())
            differs = true; // longer: told as truncated below
        else if (!differs)
            differs = QByteArrayView(piece.constData(), read) != bytes.sliced(compared, read);
        compared += read;
    }
    if (compared != bytes.size())
        return FileWriteFailure{Step::truncated, path, {}, compared, bytes.size()};
    if (differs)
        return failure(Step::differs, path, {});
    return std::nullopt;
}

} // namespace corvane

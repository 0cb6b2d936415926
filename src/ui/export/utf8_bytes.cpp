/*
 * Encodes text as UTF-8, with or without a byte-order mark, and hands the bytes to the standard
 * FileWriter, turning a failure into text for the user.
 */
#include "utf8_bytes.h"

#include "l10n/storage_texts.h"
#include "platform/file_writer.h"

namespace corvane {

QByteArray utf8Bytes(const QString& text)
{
    static constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    // sizeof counts the closing zero of the literal: 4 - 1 leaves the three bytes of the mark.
    QByteArray bytes(byteOrderMark, sizeof byteOrderMark - 1);
    bytes.append(text.toUtf8());
    return bytes;
}

namespace {

QString saveBytes(const S& s, const QString& path, const QByteArray& bytes)
{
    // A value here means failure; no value means the file was written.
    if (const std::optional<FileWriteFailure> failed =
            FileWriter::standard().writeWhole(path, bytes))
        return fileWriteFailureText(s, *failed);
    return {};
}

} // namespace

QString saveUtf8File(const S& s, const QString& path, const QString& text)
{
    return saveBytes(s, path, utf8Bytes(text));
}

QString savePlainUtf8File(const S& s, const QString& path, const QString& text)
{
    return saveBytes(s, path, text.toUtf8());
}

} // namespace corvane

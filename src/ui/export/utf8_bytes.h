#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// The bytes of an exported text file: a UTF-8 byte-order mark, then the text in UTF-8, so
// spreadsheet programs that guess the encoding read Cyrillic names correctly.
QByteArray utf8Bytes(const QString& text);

// Writes utf8Bytes(text) to `path` whole or not at all (a temporary file beside it, renamed
// once every byte is written). Gives an empty text when written, otherwise why not; a failed
// write leaves nothing at `path`.
QString saveUtf8File(const QString& path, const QString& text);

} // namespace corvane

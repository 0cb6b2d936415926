#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

class S;

// The bytes of an exported text file: a UTF-8 byte-order mark, then the text in UTF-8, so
// spreadsheet programs that guess the encoding read Cyrillic names correctly.
QByteArray utf8Bytes(const QString& text);

// Writes utf8Bytes(text) to `path` whole or not at all, read back before it counts
// (FileWriter). Gives an empty text when written, otherwise why not, in the catalogue's
// language; a failed write leaves nothing at `path`.
QString saveUtf8File(const S& s, const QString& path, const QString& text);
// The same without the byte-order mark, for files another program reads line by line (a
// flight controller's parameters).
QString savePlainUtf8File(const S& s, const QString& path, const QString& text);

} // namespace corvane

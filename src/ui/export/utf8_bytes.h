#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// The bytes of an exported text file: a UTF-8 byte-order mark, then the text in UTF-8, so
// spreadsheet programs that guess the encoding read Cyrillic names correctly.
QByteArray utf8Bytes(const QString& text);

} // namespace corvane

/*
 * Encodes text as UTF-8 behind a byte-order mark.
 */
#include "utf8_bytes.h"

namespace corvane {

QByteArray utf8Bytes(const QString& text)
{
    static constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    // The minus one leaves out the literal's terminating zero.
    QByteArray bytes(byteOrderMark, sizeof byteOrderMark - 1);
    bytes.append(text.toUtf8());
    return bytes;
}

} // namespace corvane

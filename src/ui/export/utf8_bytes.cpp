#include "utf8_bytes.h"

#include <QSaveFile>

namespace corvane {

QByteArray utf8Bytes(const QString& text)
{
    static constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
    QByteArray bytes(byteOrderMark, sizeof byteOrderMark - 1);
    bytes.append(text.toUtf8());
    return bytes;
}

QString saveUtf8File(const QString& path, const QString& text)
{
    QSaveFile file(path);
    const QByteArray bytes = utf8Bytes(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return {};
}

} // namespace corvane

/*
 * Collects a base64-coded image into one buffer whose length doubles as the next expected offset.
 * A start must come before the first chunk, and a refused chunk leaves the buffer unchanged.
 */
#include "firmware_receiver.h"

namespace corvane {

std::optional<QString> FirmwareReceiver::start(qint64 totalSize)
{
    // Done before the size check, so even a refused start discards the image under way.
    reset();
    if (totalSize <= 0 || totalSize > maxImageBytes)
        return QStringLiteral("Invalid firmware size %1").arg(totalSize);
    m_total = totalSize;
    m_image.reserve(totalSize);
    return std::nullopt;
}

std::optional<QString> FirmwareReceiver::take(qint64 offset, qint64 size, const QString& base64)
{
    if (!isActive())
        return QStringLiteral("No firmware update in progress");
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size || size <= 0)
        return QStringLiteral("Chunk at %1 does not hold %2 bytes").arg(offset).arg(size);
    // If 256 bytes were taken at 0, the same chunk at 0 again ends at 256 and matches, so nothing
    // is appended. The offset check below would refuse it.
    const bool repeat = offset == m_lastOffset && offset + size == received() &&
                        m_image.sliced(offset) == decoded.decoded;
    if (repeat)
        return std::nullopt;
    if (offset != received())
        return QStringLiteral("Expected the chunk at %1, got %2").arg(received()).arg(offset);
    if (offset + size > m_total)
        return QStringLiteral("Chunk at %1 runs past the image size %2").arg(offset).arg(m_total);
    m_image.append(decoded.decoded);
    m_lastOffset = offset;
    return std::nullopt;
}

void FirmwareReceiver::reset()
{
    m_total = 0;
    m_image.clear();
    m_lastOffset = -1;
}

} // namespace corvane

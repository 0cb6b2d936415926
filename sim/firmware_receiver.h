#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace corvane {

// A firmware image arriving in chunks. Chunks must come in order; the chunk just taken may
// come again (its answer was lost and the sender retried it) and is taken as done. Each step
// answers the bench's refusal text, or nothing when the step was taken.
class FirmwareReceiver {
public:
    // The largest image the bench's update partition holds.
    static constexpr qint64 maxImageBytes = 4 * 1024 * 1024;

    std::optional<QString> start(qint64 totalSize);
    std::optional<QString> take(qint64 offset, qint64 size, const QString& base64);
    bool isActive() const { return m_total > 0; }
    bool isComplete() const { return isActive() && m_image.size() == m_total; }
    qint64 received() const { return m_image.size(); }
    const QByteArray& image() const { return m_image; }
    void reset();

private:
    qint64 m_total = 0;
    QByteArray m_image;
    qint64 m_lastOffset = -1;
};

} // namespace corvane

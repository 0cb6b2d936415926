#pragma once

#include "command_channel.h"
#include "domain/ota_failure.h"
#include "domain/ota_stage.h"
#include "domain/ota_state.h"
#include "pending_waits.h"
#include "platform/clock.h"
#include "protocol/ack_message.h"
#include "protocol/device_command.h"

#include <memory>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// Writes a firmware image to the bench through the device client's queue: a start command,
// the image in Base64 chunks as large as one link write carries, each tried up to three times
// under the same id, then the finish command. The bench flashes only an image it received
// whole, so every way out before the finish (a stop, a refusal, a silence, a dropped link)
// tells the bench to abort and ends in `failed`. Emits changed() on every stage change and
// on progress. The channel must outlive the uploader.
class OtaUploader : public QObject {
    Q_OBJECT

public:
    // The largest chunk the bench takes: 348 Base64 characters.
    static constexpr int largestChunkBytes = 261;
    // A link whose chunk works out at this or less is refused before anything is sent.
    static constexpr int narrowestChunkBytes = 23;
    static constexpr qint64 commandDeadlineMs = 30'000; // start and finish
    static constexpr qint64 chunkDeadlineMs = 3'000;
    static constexpr int chunkAttempts = 3;
    static constexpr qint64 retryPauseMs = 250;
    static constexpr qint64 abortDeadlineMs = 5'000;

    OtaUploader(CommandChannel& device, Clock& clock, QObject* parent = nullptr);
    ~OtaUploader() override;

    // The chunk size for an image of `total` bytes on a link whose frames carry at most
    // `maxFrameBytes` (absent when the link reported no ceiling): the worst-case data frame,
    // whose Base64 text takes 4 characters per 3 bytes, always fits in one write.
    static int chunkBytesFor(std::optional<int> maxFrameBytes, qint64 total);

    // Runs one upload: true when the image was written and finished, false otherwise, also
    // when another upload is busy (which is then left alone). Never throws.
    QCoro::Task<bool> upload(QByteArray bytes, QString fileName);
    // Stops a busy upload at once: ends any wait and gives up on the command in flight.
    void cancel();
    // Back to idle from done or failed; does nothing while busy.
    void reset();

    OtaStage stage() const { return m_stage; }
    bool isBusy() const { return corvane::isBusy(m_stage); }
    const QString& fileName() const { return m_fileName; }
    qint64 total() const { return m_total; }
    qint64 sent() const { return m_sent; }
    const std::optional<OtaFailure>& failure() const { return m_failure; }
    // The text of why the last upload failed.
    std::optional<QString> error() const;
    const std::optional<QDateTime>& startedAt() const { return m_startedAt; }
    bool cancelling() const { return m_stopRequested && isBusy(); }
    // sent / total, 0–1; 0 before anything is known.
    double progress() const;
    std::optional<double> bytesPerSecond() const;
    // Whole seconds left at the current rate, while busy.
    std::optional<qint64> remaining() const;
    OtaState state() const;

signals:
    void changed();

private:
    QCoro::Task<void> sendImage(QByteArray bytes, int chunkBytes);
    QCoro::Task<void> sendCommand(DeviceCommand command, qint64 deadlineMs);
    QCoro::Task<void> sendChunk(qint64 offset, QByteArray chunk);
    // The answer to `command`, or absent; fails as stopped when the stop signal comes first.
    QCoro::Task<std::optional<AckMessage>> sendUnlessStopped(DeviceCommand command,
                                                             SendOptions options);
    QCoro::Task<void> pauseUnlessStopped(qint64 ms);
    QCoro::Task<void> abortQuietly();

    void begin(const QString& fileName, qint64 total);
    void fail(OtaFailure failure);
    void setStage(OtaStage stage);
    void noteChunkWritten(qint64 end);
    qint64 elapsedMs() const;

    CommandChannel& m_device;
    Clock& m_clock;
    PendingWaits m_waits;

    OtaStage m_stage = OtaStage::idle;
    QString m_fileName;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    qint64 m_lastNotified = 0;
    std::optional<OtaFailure> m_failure;
    bool m_stopRequested = false;
    // The stop signal of the current upload: cancel() closes it, which ends its waits.
    std::shared_ptr<PendingWaits> m_stop;
    std::optional<QDateTime> m_startedAt;
    qint64 m_startedMs = 0;
};

} // namespace corvane

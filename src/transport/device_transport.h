#pragma once

#include "chunk_stream.h"

#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// The byte link between the device client and one bench. Serves one session: connected
// once, then disconnected and disposed; never reconnected. Failures are TransportException
// unless said otherwise. The owner keeps a transport alive until its tasks have finished.
class DeviceTransport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~DeviceTransport() override = default;

    // Opens the link and subscribes to the bench; completes once the link is usable.
    virtual QCoro::Task<void> connect() = 0;
    // Writes one frame in a single write.
    virtual QCoro::Task<void> send(QByteArray bytes) = 0;
    // The bench's output. Throws TransportException before the link knows where it comes from.
    virtual ChunkStream& incoming() = 0;
    // The last state emitted on connectionStateChanged.
    virtual bool isConnected() const = 0;
    virtual QCoro::Task<void> disconnect() = 0;
    // Drops every subscription and closes connectionStateChanged for good.
    virtual QCoro::Task<void> dispose() = 0;
    // One line describing the link, for the session log.
    virtual QString linkSummary() const = 0;
    // The negotiated ATT MTU, when larger than the minimum of 23.
    virtual std::optional<int> mtu() const = 0;

signals:
    // Emitted only on changes: true when the link becomes usable, false when it drops or closes.
    void connectionStateChanged(bool connected);
};

} // namespace corvane

#pragma once

#include "ble_central.h"
#include "ble_records.h"
#include "chunk_stream.h"
#include "device_transport.h"
#include "platform/clock.h"

#include <optional>

#include <QMetaObject>

namespace corvane {

// The link to one bench over the Nordic UART service: connects (one retry after a failure
// that is not a time-out), finds the service and its two characteristics, subscribes to TX,
// negotiates the MTU and a fast connection interval, and writes frames to RX.
class BleTransport final : public DeviceTransport {
    Q_OBJECT

public:
    static constexpr qint64 connectDeadlineMs = 30'000;
    static constexpr qint64 retryDelayMs = 2'000;
    static constexpr int requestedMtu = 517;
    // The ATT default: an answer of 23 means nothing was negotiated.
    static constexpr int defaultMtu = 23;

    BleTransport(BleCentral& central, Clock& clock, BleDevice device, QObject* parent = nullptr);
    ~BleTransport() override;

    const BleDevice& device() const { return m_device; }

    QCoro::Task<void> connect() override;
    QCoro::Task<void> send(QByteArray bytes) override;
    ChunkStream& incoming() override;
    bool isConnected() const override { return m_connected; }
    QCoro::Task<void> disconnect() override;
    QCoro::Task<void> dispose() override;
    QString linkSummary() const override;
    std::optional<int> mtu() const override { return m_mtu; }

private:
    QCoro::Task<void> openLink();
    QCoro::Task<void> subscribeToBench();
    QCoro::Task<void> cancelLink();
    void watchConnectionEvents();
    void watchConnectionParameters();
    void forwardTxValues();
    void dropSubscriptions();
    void setConnected(bool connected);

    BleCentral& m_central;
    Clock& m_clock;
    const BleDevice m_device;

    std::optional<BleCharacteristic> m_rx;
    std::optional<BleCharacteristic> m_tx;
    std::optional<QString> m_serviceUuid;
    bool m_connected = false;
    bool m_disposed = false;
    QMetaObject::Connection m_connectionEvents;
    QMetaObject::Connection m_parameterUpdates;
    QMetaObject::Connection m_txValues;
    ChunkStream m_incoming;

    std::optional<int> m_mtu;
    std::optional<int> m_connectionInterval; // units of 1.25 ms
    bool m_unacknowledgedWrites = false;
    int m_attempt = 1;
    std::optional<QString> m_firstFailure;
    std::optional<QString> m_txOffers;
    std::optional<BleSubscription> m_subscribedTo;
};

} // namespace corvane

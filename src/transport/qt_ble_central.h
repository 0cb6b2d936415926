#pragma once

#include "ble_central.h"
#include "platform/clock.h"

#include <map>
#include <memory>
#include <optional>

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QList>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothLocalDevice;
class QLowEnergyController;
class QLowEnergyService;

namespace corvane {

// The platform's Bluetooth Low Energy central on QtBluetooth. Every QtBluetooth signal of a
// step is connected before the step starts, because QtBluetooth reports some errors (no
// adapter, powered off) synchronously inside start() and connectToDevice(). Each step waits
// for its completion signal, its error signal, the link dropping, or a deadline on the
// injected clock, whichever comes first.
//
// What QtBluetooth cannot do: ask for a particular MTU (requestMtu answers the MTU the stack
// negotiated on its own), request a connection priority (not supported), and report
// connection-parameter updates anywhere but Linux and Android. On Linux it does not even
// report the negotiated MTU, which is then read from the Bluetooth service itself.
class QtBleCentral final : public BleCentral {
    Q_OBJECT

public:
    // Deadline of service discovery, a subscription, and an acknowledged write.
    static constexpr qint64 stepDeadlineMs = 20'000;
    static constexpr qint64 powerOnDeadlineMs = 10'000;
    // How long leaving a link waits for notifications to be turned off and for the close.
    static constexpr qint64 farewellDeadlineMs = 2'000;

    explicit QtBleCentral(Clock& clock, QObject* parent = nullptr);
    ~QtBleCentral() override;

    AdapterState adapterState() const override;
    QCoro::Task<void> turnAdapterOn() override;
    void startScan() override;
    void stopScan() override;
    QCoro::Task<void> connectToDevice(QString deviceId, qint64 deadlineMs) override;
    BleConnectionState connectionState(const QString& deviceId) const override;
    QCoro::Task<void> disconnectFromDevice(QString deviceId) override;
    QCoro::Task<int> requestMtu(QString deviceId, int mtu) override;
    bool supportsConnectionPriority() const override { return false; }
    QCoro::Task<void> requestConnectionPriority(QString deviceId,
                                                BleConnectionPriority priority) override;
    bool reportsConnectionParameters() const override;
    QCoro::Task<QList<BleService>> discoverServices(QString deviceId) override;
    QCoro::Task<void> subscribe(QString deviceId, QString serviceUuid, QString characteristicUuid,
                                BleSubscription kind) override;
    QCoro::Task<void> write(QString deviceId, QString serviceUuid, QString characteristicUuid,
                            QByteArray bytes, BleWriteMode mode) override;
    void setDiagnosticLogging(bool enabled) override;

private:
    struct Subscription {
        QPointer<QLowEnergyService> service;
        QString characteristicUuid;
    };
    struct Link {
        QPointer<QLowEnergyController> controller;
        QHash<QString, QPointer<QLowEnergyService>> services; // canonical UUID → service
        QList<Subscription> subscriptions;
        bool connected = false;
        // The negotiated MTU, once asked for and known.
        std::optional<int> mtu;
    };

    QBluetoothLocalDevice& localDevice() const;
    QBluetoothDeviceDiscoveryAgent& discoveryAgent();
    void onDeviceSeen(const QBluetoothDeviceInfo& info);
    QBluetoothDeviceInfo deviceInfo(const QString& deviceId) const;
    Link* findLink(const QString& deviceId);
    QLowEnergyController& requireController(const QString& deviceId);
    QLowEnergyService& requireService(const QString& deviceId, const QString& serviceUuid);
    QLowEnergyService& serviceObject(const QString& deviceId, const QBluetoothUuid& uuid);
    QCoro::Task<void> switchNotificationsOff(QString deviceId);
    // Forgets the link, reporting the drop when it had counted as connected.
    void forgetLink(const QString& deviceId, const QLowEnergyController* controller);

    Clock& m_clock;
    mutable std::unique_ptr<QBluetoothLocalDevice> m_localDevice;
    QBluetoothDeviceDiscoveryAgent* m_agent = nullptr;
    bool m_startingScan = false;
    QHash<QString, QBluetoothDeviceInfo> m_seen;
    std::map<QString, Link> m_links;
};

} // namespace corvane

#pragma once

#include "transport/ble_records.h"

#include <functional>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

class SimRadio;

// How a simulated peripheral answers a connection request.
enum class SimConnectBehaviour {
    succeed,          // connects after the connect delay
    timeOut,          // never answers: the central's deadline passes
    failFirstAttempt, // the first request fails with the connect error, later ones succeed
    fail,             // every request fails with the connect error
};

// Where a simulated peripheral drops a fresh link.
enum class SimLinkFault { none, dropDuringDiscovery, dropDuringSubscription };

// A device on the simulated air: what it advertises, its GATT table, how it takes a
// connection, and the hooks a device model overrides to take part in a session. Its
// settings may change at any time; a change reaches the central at the next advertisement
// or connection. The radio it is on delivers every hook on the event loop, inside the call
// that caused it.
class SimPeripheral {
public:
    explicit SimPeripheral(QString id);
    virtual ~SimPeripheral();
    SimPeripheral(const SimPeripheral&) = delete;
    SimPeripheral& operator=(const SimPeripheral&) = delete;

    const QString& id() const { return m_id; }

    // --- advertising
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    const std::optional<QString>& name() const { return m_name; }
    void setRssi(std::optional<int> rssi);
    // Signal strength as a function of the radio clock's monotonic milliseconds.
    void setSignal(std::function<std::optional<int>(qint64 ms)> signal);
    std::optional<int> rssiAt(qint64 ms) const { return m_signal(ms); }
    void setAdvertisedServices(QStringList uuids) { m_advertisedServices = std::move(uuids); }
    const QStringList& advertisedServices() const { return m_advertisedServices; }
    void setAdvertisingIntervalMs(qint64 ms);
    qint64 advertisingIntervalMs() const { return m_advertisingIntervalMs; }
    // A device stops advertising while it is connected, as benches do.
    void setAdvertising(bool advertising) { m_advertising = advertising; }
    bool isAdvertising() const
    {
        return m_advertising && m_state == BleConnectionState::disconnected;
    }

    // --- the link
    void setGattTable(QList<BleService> services) { m_gattTable = std::move(services); }
    const QList<BleService>& gattTable() const { return m_gattTable; }
    // The largest ATT MTU this device grants.
    void setMtu(int mtu) { m_mtu = mtu; }
    int mtu() const { return m_mtu; }
    void setConnectBehaviour(SimConnectBehaviour behaviour) { m_connectBehaviour = behaviour; }
    SimConnectBehaviour connectBehaviour() const { return m_connectBehaviour; }
    void setConnectDelayMs(qint64 ms) { m_connectDelayMs = ms; }
    qint64 connectDelayMs() const { return m_connectDelayMs; }
    void setConnectError(QString error) { m_connectError = std::move(error); }
    const QString& connectError() const { return m_connectError; }
    void setLinkFault(SimLinkFault fault) { m_linkFault = fault; }
    SimLinkFault linkFault() const { return m_linkFault; }
    // The connection interval (1.25 ms units) reported shortly after each connection.
    void setConnectionInterval(std::optional<int> interval) { m_connectionInterval = interval; }
    std::optional<int> connectionInterval() const { return m_connectionInterval; }

    // --- the session, as the radio sees it
    BleConnectionState state() const { return m_state; }
    bool isConnected() const { return m_state == BleConnectionState::connected; }
    int connectAttempts() const { return m_connectAttempts; }
    // The MTU in force: 23 until the central asks for more.
    int negotiatedMtu() const { return m_negotiatedMtu; }
    std::optional<BleSubscription> subscription(const QString& characteristicUuid) const;

    // --- what the device does; each does nothing and answers false when not connected
    // Sends `bytes` on a characteristic the central subscribed to for notifications; a
    // value longer than the MTU allows (MTU − 3) is refused, as a real stack does.
    bool notify(const QString& characteristicUuid, const QByteArray& bytes);
    bool indicate(const QString& characteristicUuid, const QByteArray& bytes);
    bool updateConnectionParameters(int interval, int latency, int supervisionTimeout,
                                    int status = 0);
    bool dropLink();

protected:
    virtual void onConnected() {}
    virtual void onDisconnected() {}
    virtual void onSubscribed(const QString& /*characteristicUuid*/, BleSubscription /*kind*/) {}
    // A write the central made to one of this device's characteristics.
    virtual void onWrite(const QString& /*characteristicUuid*/, const QByteArray& /*bytes*/,
                         BleWriteMode /*mode*/)
    {
    }

private:
    friend class SimRadio;
    bool send(const QString& characteristicUuid, const QByteArray& bytes, BleSubscription kind);

    const QString m_id;
    std::optional<QString> m_name;
    std::function<std::optional<int>(qint64)> m_signal;
    QStringList m_advertisedServices;
    qint64 m_advertisingIntervalMs = 100;
    bool m_advertising = true;

    QList<BleService> m_gattTable;
    int m_mtu = 247;
    SimConnectBehaviour m_connectBehaviour = SimConnectBehaviour::succeed;
    qint64 m_connectDelayMs = 0;
    QString m_connectError = QStringLiteral("Remote device is unreachable");
    SimLinkFault m_linkFault = SimLinkFault::none;
    std::optional<int> m_connectionInterval;

    SimRadio* m_radio = nullptr;
    BleConnectionState m_state = BleConnectionState::disconnected;
    int m_connectAttempts = 0;
    int m_negotiatedMtu = 23;
    QHash<QString, BleSubscription> m_subscriptions; // canonical characteristic UUID → kind
};

} // namespace corvane

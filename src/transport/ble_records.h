#pragma once

#include <initializer_list>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

// One advertising device as the platform reports it.
struct BleDevice {
    QString id;
    std::optional<QString> name;
    std::optional<int> rssi; // dBm
    QStringList serviceUuids;

    bool operator==(const BleDevice&) const = default;
};

// Bluetooth availability on this machine.
enum class AdapterState { unknown, unsupported, unauthorized, poweredOff, poweredOn };

enum class BleConnectionState { disconnected, connecting, connected, disconnecting };

enum class BleWriteMode { withResponse, withoutResponse };

enum class BleSubscription { notifications, indications };

enum class BleConnectionPriority { balanced, highPerformance, lowPower };

// The GATT characteristic properties, in the order of their bits in the declaration.
enum class GattProperty {
    broadcast,
    read,
    writeWithoutResponse,
    write,
    notify,
    indicate,
    authenticatedSignedWrites,
    extendedProperties,
};

// The standard GATT name of a property ("writeWithoutResponse", "notify", …).
QString gattPropertyName(GattProperty property);
// The property with that standard name, if any.
std::optional<GattProperty> gattPropertyByName(const QString& name);

class GattProperties {
public:
    GattProperties() = default;
    GattProperties(std::initializer_list<GattProperty> properties);

    bool contains(GattProperty property) const;
    void add(GattProperty property);
    // The names of the properties present, in bit order.
    QStringList names() const;

    bool operator==(const GattProperties&) const = default;

private:
    quint16 m_bits = 0;
};

struct BleCharacteristic {
    QString uuid;
    GattProperties properties;

    bool operator==(const BleCharacteristic&) const = default;
};

struct BleService {
    QString uuid;
    QList<BleCharacteristic> characteristics;

    bool operator==(const BleService&) const = default;
};

// A connection-parameter update as the platform reports it.
struct BleConnectionParameters {
    QString deviceId;
    int interval = 0;           // units of 1.25 ms
    int latency = 0;            // connection events the peripheral may skip
    int supervisionTimeout = 0; // units of 10 ms
    int status = 0;             // 0 when the update succeeded
};

} // namespace corvane

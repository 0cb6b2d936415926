/*
 * Stands in for a remote bench on the simulated radio. Calls from the central are turned into JSON
 * lines and handed to a callback, and the apply methods feed the bench's lines into the base
 * peripheral. The two directions share the subscribed characteristic, which routes incoming
 * values, and a flag that marks drops begun by the bench.
 */
#include "bridge_peripheral.h"

#include "domain/wire_number.h"
#include "transport/nordic_uart.h"

namespace corvane {

namespace {

// Unknown names are skipped, so one unfamiliar property does not cost the characteristic its
// others.
GattProperties propertiesNamed(const Json& names)
{
    GattProperties properties;
    if (!names.is_array())
        return properties;
    for (const Json& name : names) {
        if (const auto property = gattPropertyByName(jsonText(name).value_or(QString())))
            properties.add(*property);
    }
    return properties;
}

QList<BleService> uartTable()
{
    return {{NordicUart::serviceUuid,
             {{NordicUart::rxUuid, {GattProperty::write, GattProperty::writeWithoutResponse}},
              {NordicUart::txUuid, {GattProperty::notify}}}}};
}

QStringList textList(const Json& value)
{
    QStringList texts;
    if (value.is_array()) {
        for (const Json& item : value) {
            if (item.is_string())
                texts.append(toQString(item.get<std::string>()));
        }
    }
    return texts;
}

} // namespace

BridgePeripheral::BridgePeripheral(QString id, std::function<void(const Json&)> toBench)
    : SimPeripheral(std::move(id)), m_toBench(std::move(toBench))
{
    // A plain UART table serves until the bench's own gatt line replaces it.
    setGattTable(uartTable());
    setMtu(defaultMtu);
}

void BridgePeripheral::applyAdvertisement(const Json& line)
{
    const std::optional<QString> name = jsonText(jsonMember(line, "name"));
    // An empty name counts as no name at all.
    setName(name && !name->isEmpty() ? name : std::nullopt);
    std::optional<qint64> rssi;
    // A signal value that cannot be read is treated as absent, which clears the earlier strength
    // instead of keeping a stale one.
    try {
        rssi = wireInt(jsonMember(line, "rssi"));
    } catch (const std::exception&) {
    }
    setRssi(rssi ? std::optional<int>(int(*rssi)) : std::nullopt);
    setAdvertisedServices(textList(jsonMember(line, "services")));
}

void BridgePeripheral::applyGatt(const Json& line)
{
    QList<BleService> services;
    const Json& declared = jsonMember(line, "services");
    if (declared.is_array()) {
        for (const Json& service : declared) {
            BleService entry{jsonText(jsonMember(service, "uuid")).value_or(QString()), {}};
            const Json& characteristics = jsonMember(service, "characteristics");
            // A service without a list of characteristics is left out; the rest of the table is
            // still taken.
            if (!characteristics.is_array())
                continue;
            for (const Json& characteristic : characteristics) {
                entry.characteristics.append(
                    {jsonText(jsonMember(characteristic, "uuid")).value_or(QString()),
                     propertiesNamed(jsonMember(characteristic, "properties"))});
            }
            services.append(entry);
        }
    }
    // Replaces the table as a whole, so a line without services leaves it empty.
    setGattTable(services);
    try {
        // Without a readable number the MTU stays as it was. Others are brought into range: 600
        // becomes 517 and 5 becomes 23.
        if (const std::optional<qint64> mtu = wireInt(jsonMember(line, "mtu")))
            setMtu(int(std::clamp<qint64>(*mtu, 23, 517)));
    } catch (const std::exception&) {
    }
}

void BridgePeripheral::applyNotification(const Json& line)
{
    // The line names no characteristic, so the value goes to the one last subscribed to, and is
    // dropped when there is none.
    if (m_subscribedTo.isEmpty())
        return;
    const auto decoded = QByteArray::fromBase64Encoding(
        jsonText(jsonMember(line, "data")).value_or(QString()).toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return;
    if (subscription(m_subscribedTo) == BleSubscription::indications)
        indicate(m_subscribedTo, decoded.decoded);
    else
        notify(m_subscribedTo, decoded.decoded);
}

void BridgePeripheral::applyDisconnect()
{
    // The flag keeps onDisconnected, when called from within dropLink, from sending the bench its
    // own disconnect back.
    m_benchDropped = true;
    dropLink();
    m_benchDropped = false;
}

void BridgePeripheral::onConnected()
{
    // A subscription does not carry over to a new link; the central has to subscribe again before
    // values reach it.
    m_subscribedTo.clear();
    m_toBench(Json{{"op", "connect"}});
}

void BridgePeripheral::onDisconnected()
{
    m_subscribedTo.clear();
    if (!m_benchDropped)
        m_toBench(Json{{"op", "disconnect"}});
}

void BridgePeripheral::onSubscribed(const QString& characteristicUuid, BleSubscription kind)
{
    m_subscribedTo = characteristicUuid;
    m_toBench(
        Json{{"op", "subscribe"},
             {"mode", kind == BleSubscription::indications ? "indications" : "notifications"}});
}

// The characteristic is left out of the line, so the receiving side must know where writes go.
void BridgePeripheral::onWrite(const QString&, const QByteArray& bytes, BleWriteMode mode)
{
    m_toBench(Json{{"op", "write"},
                   {"data", bytes.toBase64().toStdString()},
                   {"withResponse", mode == BleWriteMode::withResponse}});
}

} // namespace corvane

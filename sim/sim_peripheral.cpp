/*
 * Holds a simulated device's settings and passes what the device does on to the radio it was added
 * to. The radio sets the back pointer and writes the connection state, the MTU and the
 * subscriptions; this side only reads them. Without a radio, each action answers false.
 */
#include "sim_peripheral.h"

#include "sim_radio.h"
#include "transport/ble_uuid.h"

namespace corvane {

SimPeripheral::SimPeripheral(QString id)
    : m_id(std::move(id)), m_signal([](qint64) { return std::optional<int>(-60); })
{
}

SimPeripheral::~SimPeripheral() = default;

void SimPeripheral::setRssi(std::optional<int> rssi)
{
    m_signal = [rssi](qint64) { return rssi; };
}

void SimPeripheral::setSignal(std::function<std::optional<int>(qint64)> signal)
{
    m_signal = std::move(signal);
}

void SimPeripheral::setAdvertisingIntervalMs(qint64 ms)
{
    // A periodic timer is made from this, so 0 or a negative value becomes 1 ms.
    m_advertisingIntervalMs = std::max<qint64>(ms, 1);
}

std::optional<BleSubscription> SimPeripheral::subscription(const QString& characteristicUuid) const
{
    // Keys are stored in canonical form, so the lookup must convert too or another spelling of the
    // same UUID would miss.
    const auto found = m_subscriptions.constFind(canonicalUuid(characteristicUuid));
    if (found == m_subscriptions.constEnd())
        return std::nullopt;
    return *found;
}

bool SimPeripheral::notify(const QString& characteristicUuid, const QByteArray& bytes)
{
    return send(characteristicUuid, bytes, BleSubscription::notifications);
}

bool SimPeripheral::indicate(const QString& characteristicUuid, const QByteArray& bytes)
{
    return send(characteristicUuid, bytes, BleSubscription::indications);
}

bool SimPeripheral::send(const QString& characteristicUuid, const QByteArray& bytes,
                         BleSubscription kind)
{
    return m_radio && m_radio->deliver(*this, characteristicUuid, bytes, kind);
}

bool SimPeripheral::updateConnectionParameters(int interval, int latency, int supervisionTimeout,
                                               int status)
{
    return m_radio &&
           m_radio->reportParameters(*this, {m_id, interval, latency, supervisionTimeout, status});
}

bool SimPeripheral::dropLink()
{
    // A device still connecting passes this check: endLink then fails the pending attempt instead
    // of closing a link.
    if (!m_radio || m_state == BleConnectionState::disconnected)
        return false;
    m_radio->endLink(*this);
    return true;
}

} // namespace corvane

/*
 * Carries text between a simulated Bluetooth link and the bench's firmware object. Bytes written
 * to the rx characteristic go to the firmware; text the firmware sends through the BenchHost
 * interface leaves on tx, cut to what the link allows. The firmware hears that the link is open
 * when a client subscribes to tx, not when it connects.
 */
#include "virtual_bench_peripheral.h"

#include "transport/ble_uuid.h"
#include "transport/nordic_uart.h"

#include <algorithm>

namespace corvane {

namespace {

// Bytes of every notification that the ATT header takes from the MTU.
constexpr int attHeaderBytes = 3;
constexpr int minimumMtu = 23;
constexpr int grantedMtu = 247;

} // namespace

VirtualBenchPeripheral::VirtualBenchPeripheral(Clock& clock, VirtualBenchConfig config)
    : SimPeripheral(config.address), m_chunkBytes(config.faults.chunkBytes)
{
    setName(config.advertisedName());
    setAdvertisedServices({NordicUart::serviceUuid});
    setGattTable({{NordicUart::serviceUuid,
                   {{NordicUart::rxUuid, {GattProperty::write, GattProperty::writeWithoutResponse}},
                    {NordicUart::txUuid, {GattProperty::notify}}}}});
    setMtu(config.faults.mtu23 ? minimumMtu : grantedMtu);
    BenchHost& host = *this;
    // The config is moved away here, so whatever this constructor reads from it has to be read
    // earlier.
    m_firmware = std::make_unique<BenchFirmware>(clock, std::move(config), host);
}

VirtualBenchPeripheral::~VirtualBenchPeripheral() = default;

void VirtualBenchPeripheral::setFaults(const BenchFaults& faults)
{
    m_chunkBytes = faults.chunkBytes;
    setMtu(faults.mtu23 ? minimumMtu : grantedMtu);
    m_firmware->setFaults(faults);
}

void VirtualBenchPeripheral::setPropellerMounted(bool mounted)
{
    m_firmware->motor().setPropellerMounted(mounted);
}

void VirtualBenchPeripheral::setPlacedMass(double grams)
{
    m_firmware->motor().setPlacedMass(grams);
}

void VirtualBenchPeripheral::onDisconnected()
{
    m_firmware->linkClosed();
}

void VirtualBenchPeripheral::onSubscribed(const QString& characteristicUuid, BleSubscription)
{
    if (sameUuid(characteristicUuid, NordicUart::txUuid))
        m_firmware->linkOpened();
}

void VirtualBenchPeripheral::onWrite(const QString& characteristicUuid, const QByteArray& bytes,
                                     BleWriteMode)
{
    if (sameUuid(characteristicUuid, NordicUart::rxUuid))
        m_firmware->receive(bytes);
}

int VirtualBenchPeripheral::notificationBytes() const
{
    const int linkLimit = negotiatedMtu() - attHeaderBytes;
    // A negotiated MTU of 247 leaves 244 bytes and one of 23 leaves 20, so a chunkBytes of 100
    // gives 100 and 20. The floor of 1 keeps the loop in transmit() advancing if chunkBytes is
    // zero or negative.
    return std::max(1, m_chunkBytes ? std::min(*m_chunkBytes, linkLimit) : linkLimit);
}

void VirtualBenchPeripheral::transmit(const QByteArray& text)
{
    const std::optional<BleSubscription> kind = subscription(NordicUart::txUuid);
    // Without a subscriber the text is dropped, not queued.
    if (!kind)
        return;
    const int size = notificationBytes();
    // The link is checked before each chunk, so a disconnection partway abandons the rest. With a
    // size of 244, 500 bytes leave as 244, 244 and 12.
    for (qsizetype at = 0; at < text.size() && isConnected(); at += size) {
        const QByteArray chunk = text.mid(at, size);
        if (*kind == BleSubscription::indications)
            indicate(NordicUart::txUuid, chunk);
        else
            notify(NordicUart::txUuid, chunk);
    }
}

void VirtualBenchPeripheral::endLink()
{
    dropLink();
}

void VirtualBenchPeripheral::advertiseAs(const QString& name)
{
    setName(name);
}

} // namespace corvane

/*
 * Merges successive advertisements of one device into a value object. first() builds it from the
 * opening advertisement, and seenAgain() returns an updated copy while the original stays as it
 * was. An advertisement that omits the name, signal strength or a service takes nothing away from
 * what is already known. ageAt() and isBench() then answer from the merged state.
 */
#include "ble_sighting.h"

#include "ble_uuid.h"
#include "nordic_uart.h"

#include <cmath>

namespace corvane {

namespace {

std::optional<QString> nonEmpty(const std::optional<QString>& name)
{
    if (name && !name->isEmpty())
        return name;
    return std::nullopt;
}

// A quarter of each new reading: steady enough to read, quick enough to follow a move.
std::optional<int> smoothed(std::optional<int> previous, std::optional<int> reading)
{
    if (!reading)
        return previous;
    if (!previous)
        return reading;
    // From -80, a reading of -60 gives -80 + 20 * 0.25 = -75. A step of 1 is lost in rounding: -80
    // followed by -79 gives -79.75, which is -80 again.
    return int(std::lround(*previous + (*reading - *previous) * 0.25));
}

} // namespace

BleSighting BleSighting::first(const BleDevice& device, const QDateTime& time)
{
    BleSighting sighting;
    sighting.m_device = device;
    sighting.m_name = nonEmpty(device.name);
    sighting.m_rssi = device.rssi;
    for (const QString& uuid : device.serviceUuids) {
        if (!sighting.m_services.contains(uuid))
            sighting.m_services.append(uuid);
    }
    sighting.m_firstSeen = time;
    sighting.m_lastSeen = time;
    return sighting;
}

BleSighting BleSighting::seenAgain(const BleDevice& device, const QDateTime& time) const
{
    BleSighting next = *this;
    const std::optional<QString> newName = nonEmpty(device.name);
    // A nameless advertisement never replaces a named record.
    if (newName || !m_name)
        next.m_device = device;
    if (newName)
        next.m_name = newName;
    next.m_rssi = smoothed(m_rssi, device.rssi);
    for (const QString& uuid : device.serviceUuids) {
        if (!next.m_services.contains(uuid))
            next.m_services.append(uuid);
    }
    next.m_lastSeen = time;
    return next;
}

qint64 BleSighting::ageAt(const QDateTime& time) const
{
    // Negative when `time` lies before the latest advertisement.
    return m_lastSeen.msecsTo(time);
}

bool BleSighting::isBench() const
{
    // The list keeps UUIDs as they were advertised, so the match goes through sameUuid() to accept
    // any case or short form.
    for (const QString& uuid : m_services) {
        if (sameUuid(uuid, NordicUart::serviceUuid))
            return true;
    }
    return false;
}

} // namespace corvane

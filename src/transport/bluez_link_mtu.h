#pragma once

#include <optional>

#include <QString>

namespace corvane {

// The ATT MTU that the system's Bluetooth service (BlueZ 5.62 and later) negotiated on the
// link to the device with this address, read from the MTU property of the device's GATT
// characteristics over the system bus. QtBluetooth 6.4 does not pass it on: its central
// reports -1 on Linux. Absent when the service does not say (older BlueZ, no link, no bus),
// or on any platform but Linux.
std::optional<int> bluezLinkMtu(const QString& deviceAddress);

} // namespace corvane

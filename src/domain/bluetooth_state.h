#pragma once

namespace corvane {

// Bluetooth availability on this machine, as the connection screen words it.
enum class BluetoothState { unknown, unsupported, unauthorized, poweredOff, poweredOn };

} // namespace corvane

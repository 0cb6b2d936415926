#pragma once

#include <QString>

namespace corvane {

// Where the link to a bench stands: idle → connecting → connected or failed; connected →
// disconnected, or settingId after a device-number change (the bench then usually drops the
// link); any of them → connecting on the next open.
enum class ConnectionStatus { idle, connecting, connected, failed, disconnected, settingId };

// The stored name: "idle", "connecting", "connected", "failed", "disconnected", "setting_id".
QString connectionStatusName(ConnectionStatus status);

} // namespace corvane

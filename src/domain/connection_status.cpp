/*
 * Maps each connection status to its fixed text name through a switch without a default.
 */
#include "connection_status.h"

namespace corvane {

QString connectionStatusName(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::idle:
        return QStringLiteral("idle");
    case ConnectionStatus::connecting:
        return QStringLiteral("connecting");
    case ConnectionStatus::connected:
        return QStringLiteral("connected");
    case ConnectionStatus::failed:
        return QStringLiteral("failed");
    case ConnectionStatus::disconnected:
        return QStringLiteral("disconnected");
    case ConnectionStatus::settingId:
        return QStringLiteral("setting_id");
    }
    // Control must not get here: Q_UNREACHABLE lets the compiler assume so, and a new status
    // therefore needs its own case above.
    Q_UNREACHABLE();
}

} // namespace corvane

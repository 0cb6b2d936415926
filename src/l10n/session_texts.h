#pragma once

#include "domain/bluetooth_state.h"
#include "domain/connection_status.h"
#include "domain/operator_error.h"
#include "s.h"

#include <QString>

namespace corvane {

// The words for where the link stands; `detail` is the device client's status detail (the
// bench's name, the link's error or the new device number). Without a link, an adapter of no
// use is what stands in the way, so its state is told rather than an invitation to connect.
QString sessionStatusText(const S& s, ConnectionStatus status, const QString& detail,
                          BluetoothState adapter);

// A failure as the operator reads it in a notice.
QString operatorErrorText(const S& s, const OperatorError& error);

} // namespace corvane

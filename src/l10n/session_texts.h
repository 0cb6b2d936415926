#pragma once

#include "domain/connection_status.h"
#include "domain/operator_error.h"
#include "s.h"

#include <QString>

namespace corvane {

// The words for where the link stands; `detail` is the device client's status detail (the
// bench's name, the link's error or the new device number).
QString sessionStatusText(const S& s, ConnectionStatus status, const QString& detail);

// A failure as the operator reads it in a notice.
QString operatorErrorText(const S& s, const OperatorError& error);

} // namespace corvane

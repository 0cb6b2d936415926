#pragma once

#include <QString>

namespace corvane::NordicUart {

// The bench's UART service and its two characteristics, in canonical form.
inline const QString serviceUuid = QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e");
// The application writes frames to RX.
inline const QString rxUuid = QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e");
// The bench sends frames on TX, by notification or indication.
inline const QString txUuid = QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e");

} // namespace corvane::NordicUart

#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

// The manager's 32-bit status word: its bits, and pure functions over one word.
namespace ManagerStatus {

inline constexpr quint32 InitOk = 0x1;
inline constexpr quint32 BleServerOk = 0x2;
inline constexpr quint32 BleServiceOk = 0x4;
inline constexpr quint32 BleTxQueueOk = 0x8;
inline constexpr quint32 BleRxQueueOk = 0x10;
inline constexpr quint32 BleClientConnected = 0x20;
inline constexpr quint32 AnalizerActive = 0x40;
inline constexpr quint32 BleRxTaskOk = 0x80;
inline constexpr quint32 BleTxTaskOk = 0x100;
inline constexpr quint32 OtaActive = 0x200;
inline constexpr quint32 CfgProfOk = 0x400;
inline constexpr quint32 EscPassthroughActive = 0x800;

// Everything a healthy manager reports.
inline constexpr quint32 ExpectedBits = InitOk | BleServerOk | BleServiceOk | BleTxQueueOk |
                                        BleRxQueueOk | BleClientConnected | AnalizerActive |
                                        BleRxTaskOk | BleTxTaskOk;
// A firmware update or the ESC passthrough stops the analyzer on purpose.
inline constexpr quint32 BusyBits = OtaActive | EscPassthroughActive;
inline constexpr quint32 ExpectedBitsWhileBusy = ExpectedBits & ~AnalizerActive;

// The name of one bit as logs and fault lists show it ("BLE_SERVER_OK"); absent for a value
// that is not exactly one known bit.
std::optional<QString> bitName(quint32 bit);

// The bits a manager in the state `word` should report.
quint32 expected(quint32 word);
// The names of the expected bits that are not set, in ascending order.
QStringList missing(quint32 word);

} // namespace ManagerStatus

} // namespace corvane

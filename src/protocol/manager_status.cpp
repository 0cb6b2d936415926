/*
 * Answers questions about one status word without keeping state: bitName looks a single bit up in
 * the shared table, expected picks the healthy mask, and missing combines both.
 */
#include "manager_status.h"

#include <array>

namespace corvane::ManagerStatus {

namespace {

struct BitRow {
    quint32 bit;
    const char* name;
};

// In ascending bit order: name lists follow it.
constexpr std::array<BitRow, 12> bitTable{{
    {InitOk, "INIT_OK"},
    {BleServerOk, "BLE_SERVER_OK"},
    {BleServiceOk, "BLE_SERVICE_OK"},
    {BleTxQueueOk, "BLE_TX_QUEUE_OK"},
    {BleRxQueueOk, "BLE_RX_QUEUE_OK"},
    {BleClientConnected, "BLE_CLIENT_CONNECTED"},
    {AnalizerActive, "ANALIZER_ACTIVE"},
    {BleRxTaskOk, "BLE_RX_TASK_OK"},
    {BleTxTaskOk, "BLE_TX_TASK_OK"},
    {OtaActive, "OTA_ACTIVE"},
    {CfgProfOk, "CFG_PROF_OK"},
    {EscPassthroughActive, "ESC_PASSTHROUGH_ACTIVE"},
}};

} // namespace

std::optional<QString> bitName(quint32 bit)
{
    for (const BitRow& row : bitTable) {
        // Compares the whole value, so 0, or two bits joined such as 0x3, match no row.
        if (row.bit == bit)
            return QString::fromLatin1(row.name);
    }
    return std::nullopt;
}

quint32 expected(quint32 word)
{
    return (word & BusyBits) ? ExpectedBitsWhileBusy : ExpectedBits;
}

QStringList missing(quint32 word)
{
    // For 0x3BD the OTA bit makes 0x1BF expected; only 0x2 is absent, giving BLE_SERVER_OK.
    const quint32 absent = expected(word) & ~word;
    QStringList names;
    for (const BitRow& row : bitTable) {
        if (absent & row.bit)
            names.append(QString::fromLatin1(row.name));
    }
    return names;
}

} // namespace corvane::ManagerStatus

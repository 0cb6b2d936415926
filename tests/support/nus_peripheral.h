#pragma once

#include "platform/clock.h"
#include "sim/sim_peripheral.h"
#include "transport/nordic_uart.h"

#include <QList>

namespace corvane::testing {

// The GATT table of a bench: the UART service with RX and TX as given.
inline QList<BleService> nusTable(GattProperties rx = {GattProperty::write},
                                  GattProperties tx = {GattProperty::notify})
{
    return {{NordicUart::serviceUuid, {{NordicUart::rxUuid, rx}, {NordicUart::txUuid, tx}}}};
}

// A peripheral that remembers what the central did to it and when.
class RecordingPeripheral : public SimPeripheral {
public:
    RecordingPeripheral(QString id, Clock& clock) : SimPeripheral(std::move(id)), m_clock(clock)
    {
        setName(QStringLiteral("Bench"));
        setAdvertisedServices({NordicUart::serviceUuid});
        setGattTable(nusTable());
    }

    QList<qint64> connectedAt;
    int disconnections = 0;
    QList<BleSubscription> subscriptions;
    QList<QByteArray> writes;
    QList<BleWriteMode> writeModes;

protected:
    void onConnected() override { connectedAt.append(m_clock.monotonicMs()); }
    void onDisconnected() override { ++disconnections; }
    void onSubscribed(const QString&, BleSubscription kind) override { subscriptions.append(kind); }
    void onWrite(const QString&, const QByteArray& bytes, BleWriteMode mode) override
    {
        writes.append(bytes);
        writeModes.append(mode);
    }

private:
    Clock& m_clock;
};

} // namespace corvane::testing

#pragma once

#include "domain/json.h"
#include "sim_peripheral.h"

#include <functional>

namespace corvane {

// A peripheral whose bench side lives in another process: what the central does to it goes
// out as bridge lines, and the bench's lines (advertise, gatt, notify, disconnect) are
// applied to it here.
class BridgePeripheral final : public SimPeripheral {
public:
    static constexpr int defaultMtu = 247;

    // `toBench` carries each line for the bench process.
    BridgePeripheral(QString id, std::function<void(const Json&)> toBench);

    void applyAdvertisement(const Json& line);
    void applyGatt(const Json& line);
    void applyNotification(const Json& line);
    void applyDisconnect();

protected:
    void onConnected() override;
    void onDisconnected() override;
    void onSubscribed(const QString& characteristicUuid, BleSubscription kind) override;
    void onWrite(const QString& characteristicUuid, const QByteArray& bytes,
                 BleWriteMode mode) override;

private:
    std::function<void(const Json&)> m_toBench;
    QString m_subscribedTo;
    bool m_benchDropped = false;
};

} // namespace corvane

#pragma once

#include "ble_records.h"
#include "scan_subscription.h"

#include <functional>
#include <memory>

#include <QString>

namespace corvane {

class BleCentral;

// The platform's scan as a single-listener stream of advertisement records.
class BleScanner {
public:
    explicit BleScanner(BleCentral& central) : m_central(central) {}

    // Subscribes `onDevice` to every advertisement record, then starts an unfiltered scan.
    // A scan that cannot start, or that fails later, reaches `onError` with the platform's
    // text. The scan runs until the subscription is cancelled or destroyed.
    std::unique_ptr<ScanSubscription> sightings(std::function<void(const BleDevice&)> onDevice,
                                                std::function<void(const QString&)> onError);
    // Stops the platform scan; never fails.
    void stop();

private:
    BleCentral& m_central;
};

} // namespace corvane

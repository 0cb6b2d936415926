/*
 * Turns the central's scan signals into callbacks whose connections are held by the returned
 * subscription.
 */
#include "ble_scanner.h"

#include "ble_central.h"
#include "domain/corvane_exception.h"

#include <exception>

namespace corvane {

std::unique_ptr<ScanSubscription>
BleScanner::sightings(std::function<void(const BleDevice&)> onDevice,
                      std::function<void(const QString&)> onError)
{
    // Connected before the scan starts, so no early record is missed. onError is copied, not
    // moved, because the handlers below still call it.
    auto subscription = std::make_unique<ScanSubscription>(
        m_central, QObject::connect(&m_central, &BleCentral::scanResult, std::move(onDevice)),
        QObject::connect(&m_central, &BleCentral::scanFailed, onError));
    try {
        m_central.startScan();
    } catch (const CorvaneException& error) {
        onError(error.message());
    } catch (const std::exception& error) {
        onError(QString::fromUtf8(error.what()));
    }
    return subscription;
}

void BleScanner::stop()
{
    m_central.stopScan();
}

} // namespace corvane

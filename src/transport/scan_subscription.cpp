/*
 * Ends a platform scan exactly once. The destructor cancels too, so the flag keeps a second call
 * from stopping a scan that someone else has started since.
 */
#include "scan_subscription.h"

#include "ble_central.h"

namespace corvane {

ScanSubscription::ScanSubscription(BleCentral& central, QMetaObject::Connection records,
                                   QMetaObject::Connection failures)
    : m_central(central), m_records(std::move(records)), m_failures(std::move(failures))
{
}

ScanSubscription::~ScanSubscription()
{
    cancel();
}

void ScanSubscription::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    QObject::disconnect(m_records);
    QObject::disconnect(m_failures);
    m_central.stopScan();
}

} // namespace corvane

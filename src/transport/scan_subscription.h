#pragma once

#include <QMetaObject>

namespace corvane {

class BleCentral;

// The one listener of a platform scan. Cancelling (or destroying) it stops forwarding
// records and stops the scan.
class ScanSubscription {
public:
    ScanSubscription(BleCentral& central, QMetaObject::Connection records,
                     QMetaObject::Connection failures);
    ScanSubscription(const ScanSubscription&) = delete;
    ScanSubscription& operator=(const ScanSubscription&) = delete;
    ~ScanSubscription();

    void cancel();

private:
    BleCentral& m_central;
    QMetaObject::Connection m_records;
    QMetaObject::Connection m_failures;
    bool m_cancelled = false;
};

} // namespace corvane

#pragma once

#include "ble_records.h"
#include "ble_scanner.h"
#include "ble_sighting.h"
#include "domain/scan_error_kind.h"
#include "platform/clock.h"
#include "scan_subscription.h"

#include <memory>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <qcoro/qcorotask.h>

namespace corvane {

class BleCentral;

// The devices around, as the connection screen shows them: runs the scan, keeps one
// sighting per device, drops devices quiet for more than two minutes, follows the adapter,
// and notifies at most four times a second for known devices (at once for new ones).
class ScanSession : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 ageingPeriodMs = 1'000;
    static constexpr qint64 dropAfterMs = 120'000;
    static constexpr qint64 refreshDelayMs = 250;

    ScanSession(BleCentral& central, Clock& clock, QObject* parent = nullptr);
    ~ScanSession() override;

    // Does nothing while scanning.
    void start();
    void stop();
    void clear();
    // Keep the session alive until the task finishes.
    QCoro::Task<void> enableAdapter();
    // Ends the session: no scan, no timers, no further notifications.
    void dispose();

    // In order of first sighting; a device dropped and seen again goes to the end.
    const QList<BleSighting>& sightings() const { return m_sightings; }
    QList<BleSighting> benches() const;
    QList<BleSighting> others() const;
    int seenCount() const { return int(m_sightings.size()); }

    bool isScanning() const { return m_scanning; }
    AdapterState adapterState() const { return m_adapterState; }
    ScanErrorKind errorKind() const { return m_errorKind; }
    const std::optional<QString>& error() const { return m_error; }
    // The time of the last sighting or ageing pass; freshness is measured against it.
    const QDateTime& now() const { return m_now; }

signals:
    void changed();

private:
    void watchAdapter();
    void onSighting(const BleDevice& device);
    void onScanError(const QString& error);
    void age();
    void scheduleRefresh();
    void notify();
    QList<BleSighting> filtered(bool wantBenches) const;

    BleCentral& m_central;
    Clock& m_clock;
    BleScanner m_scanner;

    QList<BleSighting> m_sightings;
    bool m_scanning = false;
    AdapterState m_adapterState = AdapterState::unknown;
    ScanErrorKind m_errorKind = ScanErrorKind::platform;
    std::optional<QString> m_error;
    QDateTime m_now;
    bool m_disposed = false;

    std::unique_ptr<ScanSubscription> m_scan;
    QMetaObject::Connection m_adapterChanges;
    Timer m_ageing;
    Timer m_refresh;
};

} // namespace corvane

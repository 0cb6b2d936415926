#pragma once

#include "domain/bluetooth_state.h"
#include "scan_sighting.h"

#include <memory>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

class BleCentral;
class Clock;
class S;
class ScanSession;
struct BleDevice;

// The scan as the window uses it: start and stop, the adapter, turning Bluetooth on, and the
// devices around as plain values, so no screen reaches the Bluetooth layer. Known devices are
// refreshed at most four times a second, new ones at once; a device quiet for two minutes
// leaves the list while the scan runs. Emits changed() after every change.
class BenchScan : public QObject {
    Q_OBJECT

public:
    BenchScan(BleCentral& central, Clock& clock, QObject* parent = nullptr);
    ~BenchScan() override;

    // Does nothing while scanning.
    void start();
    void stop();
    // Forgets every sighting; a running scan goes on.
    void clear();
    // A failure shows as the scan's error. The scan stays alive until the task finishes.
    QCoro::Task<void> turnBluetoothOn();

    bool scanning() const;
    BluetoothState bluetoothState() const;
    // The scan's failure in the catalogue's words; none while there is none.
    std::optional<QString> errorText(const S& s) const;

    // In order of first sighting; a device dropped and seen again comes last.
    const QList<ScanSighting>& sightings() const { return m_sightings; }
    int benchCount() const;
    // The time of the last sighting or ageing pass: freshness is measured against it.
    QDateTime now() const;

    // The advertisement record to connect with, for the state's own connect; none when the
    // device is not (or no longer) listed.
    const BleDevice* record(const QString& deviceId) const;

signals:
    void changed();

private:
    void refresh();

    std::unique_ptr<ScanSession> m_session;
    QList<ScanSighting> m_sightings;
};

} // namespace corvane

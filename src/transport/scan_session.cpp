/*
 * Keeps a live list of nearby Bluetooth devices and emits changed() when the list or the scan's
 * state moves. start() reads the adapter state, subscribes to sightings and starts the ageing
 * timer; sightings then update the list, and each ageing pass drops quiet devices. Notifications
 * go through notify(), which falls silent after dispose(). The central and the clock are held by
 * reference and must outlive the session.
 */
#include "scan_session.h"

#include "ble_central.h"
#include "ble_central_exception.h"

#include <QPointer>

namespace corvane {

ScanSession::ScanSession(BleCentral& central, Clock& clock, QObject* parent)
    : QObject(parent), m_central(central), m_clock(clock), m_scanner(central), m_now(clock.now())
{
}

ScanSession::~ScanSession()
{
    dispose();
}

void ScanSession::start()
{
    if (m_scanning || m_disposed)
        return;
    m_error.reset();
    m_errorKind = ScanErrorKind::platform;
    m_scanning = true;
    notify();

    watchAdapter();

    // The old subscription stops the platform scan: end it before the new scan starts.
    m_scan.reset();
    m_scan = m_scanner.sightings([this](const BleDevice& device) { onSighting(device); },
                                 [this](const QString& error) { onScanError(error); });
    m_ageing = m_clock.periodic(ageingPeriodMs, [this] { age(); });
}

void ScanSession::watchAdapter()
{
    // A failed read leaves the previous state in place and does not stop start(), which goes on to
    // open the scan.
    try {
        m_adapterState = m_central.adapterState();
    } catch (const CorvaneException& error) {
        m_errorKind = ScanErrorKind::unavailable;
        m_error = QStringLiteral("Bluetooth is unavailable: ") + error.message();
    }
    // One connection serves later starts too. stop() leaves it in place, so the adapter is still
    // followed between scans.
    if (m_adapterChanges)
        return;
    m_adapterChanges =
        connect(&m_central, &BleCentral::adapterStateChanged, this, [this](AdapterState state) {
            if (state == m_adapterState)
                return;
            m_adapterState = state;
            notify();
        });
}

void ScanSession::onSighting(const BleDevice& device)
{
    m_now = m_clock.now();
    for (BleSighting& sighting : m_sightings) {
        if (sighting.device().id == device.id) {
            sighting = sighting.seenAgain(device, m_now);
            scheduleRefresh();
            return;
        }
    }
    m_sightings.append(BleSighting::first(device, m_now));
    m_refresh.cancel();
    notify();
}

void ScanSession::onScanError(const QString& error)
{
    m_errorKind = ScanErrorKind::platform;
    m_error = error;
    m_scanning = false;
    notify();
}

void ScanSession::age()
{
    m_now = m_clock.now();
    // A device last seen exactly 120000 ms ago stays; it goes at the first pass after that.
    m_sightings.removeIf(
        [this](const BleSighting& sighting) { return sighting.ageAt(m_now) > dropAfterMs; });
    m_refresh.cancel();
    notify();
}

void ScanSession::scheduleRefresh()
{
    // A waiting timer is not restarted, or a steady stream of sightings would keep postponing it.
    // Sightings at 0, 100 and 200 ms give one notification at 250 ms.
    if (m_refresh.isActive())
        return;
    m_refresh = m_clock.singleShot(refreshDelayMs, [this] { notify(); });
}

void ScanSession::stop()
{
    m_ageing.cancel();
    m_scan.reset();
    if (m_scanning) {
        m_scanning = false;
        notify();
    }
}

void ScanSession::clear()
{
    m_sightings.clear();
    notify();
}

QCoro::Task<void> ScanSession::enableAdapter()
{
    // The session may be destroyed while the task is suspended; the pointer then reads null and no
    // member is touched after the await.
    QPointer<ScanSession> self(this);
    std::optional<QString> failure;
    try {
        co_await m_central.turnAdapterOn();
    } catch (const CorvaneException& error) {
        failure = error.message();
    }
    if (!self || !failure)
        co_return;
    m_errorKind = ScanErrorKind::couldNotEnable;
    m_error = QStringLiteral("Could not turn Bluetooth on: ") + *failure;
    notify();
}

void ScanSession::dispose()
{
    if (m_disposed)
        return;
    // Set first, so nothing the teardown below triggers can reach a listener, and start() refuses
    // from here on.
    m_disposed = true;
    m_ageing.cancel();
    m_refresh.cancel();
    m_scan.reset();
    QObject::disconnect(m_adapterChanges);
    m_scanner.stop();
    m_scanning = false;
}

void ScanSession::notify()
{
    if (!m_disposed)
        emit changed();
}

QList<BleSighting> ScanSession::benches() const
{
    return filtered(true);
}

QList<BleSighting> ScanSession::others() const
{
    return filtered(false);
}

QList<BleSighting> ScanSession::filtered(bool wantBenches) const
{
    QList<BleSighting> result;
    for (const BleSighting& sighting : m_sightings) {
        if (sighting.isBench() == wantBenches)
            result.append(sighting);
    }
    return result;
}

} // namespace corvane

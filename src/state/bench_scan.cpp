/*
 * Wraps a ScanSession and offers its devices as plain values. The session's changed signal drives
 * refresh(), which rebuilds m_sightings and then emits changed(), so listeners read the new list.
 * The bench count comes from that copy, while scanning, adapter state, error and time are read
 * from the session on each call.
 */
#include "bench_scan.h"

#include "l10n/scan_texts.h"
#include "transport/scan_session.h"

namespace corvane {

namespace {

BluetoothState bluetoothStateOf(AdapterState state)
{
    switch (state) {
    case AdapterState::unknown:
        return BluetoothState::unknown;
    case AdapterState::unsupported:
        return BluetoothState::unsupported;
    case AdapterState::unauthorized:
        return BluetoothState::unauthorized;
    case AdapterState::poweredOff:
        return BluetoothState::poweredOff;
    case AdapterState::poweredOn:
        return BluetoothState::poweredOn;
    }
    // The states above all return. Getting here is undefined behaviour, so a new AdapterState
    // needs its own case.
    Q_UNREACHABLE();
}

ScanSighting sightingOf(const BleSighting& sighting)
{
    return ScanSighting{.deviceId = sighting.device().id,
                        .name = sighting.name(),
                        .rssi = sighting.rssi(),
                        .bench = sighting.isBench(),
                        .firstSeen = sighting.firstSeen(),
                        .lastSeen = sighting.lastSeen()};
}

} // namespace

BenchScan::BenchScan(BleCentral& central, Clock& clock, QObject* parent)
    : QObject(parent), m_session(std::make_unique<ScanSession>(central, clock))
{
    connect(m_session.get(), &ScanSession::changed, this, &BenchScan::refresh);
}

BenchScan::~BenchScan()
{
    m_session->dispose();
}

void BenchScan::start()
{
    m_session->start();
}

void BenchScan::stop()
{
    m_session->stop();
}

void BenchScan::clear()
{
    m_session->clear();
}

QCoro::Task<void> BenchScan::turnBluetoothOn()
{
    return m_session->enableAdapter();
}

bool BenchScan::scanning() const
{
    return m_session->isScanning();
}

BluetoothState BenchScan::bluetoothState() const
{
    return bluetoothStateOf(m_session->adapterState());
}

std::optional<QString> BenchScan::errorText(const S& s) const
{
    if (!m_session->error())
        return std::nullopt;
    return scanErrorText(s, m_session->errorKind(), *m_session->error());
}

int BenchScan::benchCount() const
{
    return int(std::count_if(m_sightings.cbegin(), m_sightings.cend(),
                             [](const ScanSighting& sighting) { return sighting.bench; }));
}

QDateTime BenchScan::now() const
{
    return m_session->now();
}

const BleDevice* BenchScan::record(const QString& deviceId) const
{
    // Searches the session's sightings, not m_sightings, because the copies carry no BleDevice.
    // The returned address belongs to the session's record, so use it before the sightings change.
    for (const BleSighting& sighting : m_session->sightings()) {
        if (sighting.device().id == deviceId)
            return &sighting.device();
    }
    return nullptr;
}

void BenchScan::refresh()
{
    const QList<BleSighting>& sightings = m_session->sightings();
    // Rebuilding from scratch keeps the session's order and drops devices it no longer lists, with
    // no merging needed.
    m_sightings.clear();
    m_sightings.reserve(sightings.size());
    for (const BleSighting& sighting : sightings)
        m_sightings.append(sightingOf(sighting));
    emit changed();
}

} // namespace corvane

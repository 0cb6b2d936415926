/*
 * Lists the devices a bench scan has sighted, benches ahead of the rest, and reports how fresh
 * each sighting is. A change of the scan or of the include-others setting goes through refresh,
 * which builds the wanted list with listed and compares it with m_rows by device id. Ages are not
 * stored: data works them out from the scan's clock on each read, so two reads of the same
 * sighting can differ.
 */
#include "scan_results_model.h"

#include "l10n/s.h"
#include "l10n/scan_texts.h"
#include "state/bench_scan.h"

namespace corvane {

namespace {

QStringList keysOf(const QList<ScanSighting>& rows)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const ScanSighting& row : rows)
        keys.append(row.deviceId);
    return keys;
}

} // namespace

// listed() runs in the initialiser list, so m_scan and m_includeOthers must be declared before
// m_rows in the class.
ScanResultsModel::ScanResultsModel(BenchScan& scan, QObject* parent)
    : KeyedListModel(parent), m_scan(scan), m_s(&S::english()), m_rows(listed())
{
    connect(&m_scan, &BenchScan::changed, this, &ScanResultsModel::refresh);
}

int ScanResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ScanResultsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScanSighting& sighting = m_rows[index.row()];
    const qint64 age = sighting.ageAt(m_scan.now());
    switch (role) {
    case Qt::DisplayRole:
        return sightingTitle(*m_s, sighting.name);
    case DeviceIdRole:
        return sighting.deviceId;
    case NameRole:
        return sighting.name ? QVariant(*sighting.name) : QVariant();
    case IsBenchRole:
        return sighting.bench;
    case RssiRole:
        // A stale sighting may still hold its last signal strength; views get an invalid value for
        // it and not an old reading.
        return sighting.rssi && !sighting.staleAt(m_scan.now()) ? QVariant(*sighting.rssi)
                                                                : QVariant();
    case AgeMsRole:
        return age;
    case StaleRole:
        return sighting.staleAt(m_scan.now());
    case FreshnessRole:
        return sightingFreshness(*m_s, age);
    default:
        return {};
    }
}

QHash<int, QByteArray> ScanResultsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DeviceIdRole, "deviceId");
    names.insert(NameRole, "name");
    names.insert(IsBenchRole, "isBench");
    names.insert(RssiRole, "rssi");
    names.insert(AgeMsRole, "ageMs");
    names.insert(StaleRole, "stale");
    names.insert(FreshnessRole, "freshness");
    return names;
}

void ScanResultsModel::setIncludeOthers(bool include)
{
    if (include == m_includeOthers)
        return;
    m_includeOthers = include;
    refresh();
}

void ScanResultsModel::setCatalogue(const S& s)
{
    m_s = &s;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::DisplayRole, FreshnessRole});
}

QList<ScanSighting> ScanResultsModel::listed() const
{
    QList<ScanSighting> rows;
    // Two passes keep the scan's order within each group: other X, bench A, other Y, bench B are
    // listed as A, B, X, Y.
    for (const ScanSighting& sighting : m_scan.sightings()) {
        if (sighting.bench)
            rows.append(sighting);
    }
    if (m_includeOthers) {
        for (const ScanSighting& sighting : m_scan.sightings()) {
            if (!sighting.bench)
                rows.append(sighting);
        }
    }
    return rows;
}

void ScanResultsModel::refresh()
{
    QList<ScanSighting> rows = listed();
    // rows is moved from below when this returns false, so followRows has to leave it whole in
    // that case.
    if (followRows(m_rows, rows, keysOf))
        return;
    // Every row's freshness moves with the scan's clock, so every row may have changed.
    m_rows = std::move(rows);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

} // namespace corvane

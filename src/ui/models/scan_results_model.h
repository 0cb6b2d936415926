#pragma once

#include "keyed_list_model.h"
#include "state/scan_sighting.h"

#include <QList>

namespace corvane {

class BenchScan;
class S;

// The devices around, for the connection screen's list: benches first, then (when asked
// for) the devices that do not advertise the bench service, each group in order of first
// sighting. Rows are keyed by device id, so a device heard again updates its row in place.
class ScanResultsModel : public KeyedListModel {
    Q_OBJECT

public:
    enum Role {
        DeviceIdRole = Qt::UserRole + 1,
        NameRole,      // the advertised name; invalid when there is none
        IsBenchRole,   // bool
        RssiRole,      // int dBm; invalid when unknown or stale
        AgeMsRole,     // qint64, since the latest advertisement
        StaleRole,     // bool: quiet for more than eight seconds
        FreshnessRole, // "now", "9 s ago", "2 min ago"
    };

    // Display: the device's title ("Unnamed device" when it has no name).
    explicit ScanResultsModel(BenchScan& scan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists the devices that do not advertise the bench service too (off at first).
    void setIncludeOthers(bool include);
    bool includeOthers() const { return m_includeOthers; }
    // Texts follow this catalogue from now on.
    void setCatalogue(const S& s);

    const ScanSighting& sightingAt(int row) const { return m_rows[row]; }

private:
    void refresh();
    QList<ScanSighting> listed() const;

    BenchScan& m_scan;
    const S* m_s;
    bool m_includeOthers = false;
    QList<ScanSighting> m_rows;
};

} // namespace corvane

#pragma once

#include "domain/analyze_mode.h"

#include <optional>

#include <QDate>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

namespace corvane {

class ReportsModel;

// The results screen's list: the stored runs newest first, narrowed to one kind of program
// and one device when those filters are set, and grouped by the local calendar day of their
// start (days newest first; a day keeps the list's order).
class ReportFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum Role {
        FirstOfDayRole = Qt::UserRole + 100, // bool: the row opens its day's group
        DayCountRole,                        // int: the listed runs of the row's day
        LastOfDayRole,                       // bool: the row closes its day's group
    };

    // One day's group of listed rows.
    struct DayGroup {
        QDate day;
        int firstRow = 0;
        int count = 0;

        bool operator==(const DayGroup&) const = default;
    };

    // Every other role is the reports model's.
    explicit ReportFilterModel(ReportsModel& reports, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::optional<AnalyzeMode>& modeFilter() const { return m_mode; }
    void setModeFilter(std::optional<AnalyzeMode> mode);
    // A device name as the reports model gives it.
    const std::optional<QString>& deviceFilter() const { return m_device; }
    void setDeviceFilter(std::optional<QString> device);

    QList<DayGroup> dayGroups() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QDate dayOf(int row) const;

    std::optional<AnalyzeMode> m_mode;
    std::optional<QString> m_device;
};

} // namespace corvane

/*
 * Orders the reports model's runs by start, newest first, and lets through those that match the
 * filters set. Day groups are not stored: they are read from neighbouring rows whenever asked for,
 * which relies on the sort placing runs of one day side by side. A row that comes or goes can
 * therefore alter the group roles of others, and the model announces those roles again after each
 * such change.
 */
#include "report_filter_model.h"

#include "reports_model.h"

namespace corvane {

ReportFilterModel::ReportFilterModel(ReportsModel& reports, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&reports);
    setDynamicSortFilter(true);
    sort(0, Qt::DescendingOrder);
    // The group roles of a row depend on its neighbours: a row in or out changes them for
    // the rows around it.
    const auto regroup = [this] {
        // An empty list has no last row to name in the signal.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0),
                             {FirstOfDayRole, DayCountRole, LastOfDayRole});
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, regroup);
    connect(this, &QAbstractItemModel::rowsRemoved, this, regroup);
}

QVariant ReportFilterModel::data(const QModelIndex& index, int role) const
{
    // Roles other than the three group roles go to the source. dayOf() depends on this: it asks
    // for the day through this same method and does not come back to the group code.
    if (role != FirstOfDayRole && role != DayCountRole && role != LastOfDayRole)
        return QSortFilterProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const QDate day = dayOf(row);
    // For rows dated the 5th, 5th and 4th, row 0 opens a group, row 1 closes it, and row 2 does
    // both.
    if (role == FirstOfDayRole)
        return row == 0 || dayOf(row - 1) != day;
    if (role == LastOfDayRole)
        return row + 1 == rowCount() || dayOf(row + 1) != day;
    // Walks out from the row in both directions while the day stays the same. In the example of
    // the 5th, 5th and 4th, row 1 reaches first 0 and last 1, giving 2.
    int first = row;
    while (first > 0 && dayOf(first - 1) == day)
        --first;
    int last = row;
    while (last + 1 < rowCount() && dayOf(last + 1) == day)
        ++last;
    return last - first + 1;
}

QHash<int, QByteArray> ReportFilterModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(FirstOfDayRole, "firstOfDay");
    names.insert(DayCountRole, "dayCount");
    names.insert(LastOfDayRole, "lastOfDay");
    return names;
}

void ReportFilterModel::setModeFilter(std::optional<AnalyzeMode> mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The order does not depend on the filter, so only acceptance is tested again; rows that come
    // or go then trigger the regrouping set up in the constructor.
    invalidateRowsFilter();
}

void ReportFilterModel::setDeviceFilter(std::optional<QString> device)
{
    if (device == m_device)
        return;
    m_device = std::move(device);
    invalidateRowsFilter();
}

QList<ReportFilterModel::DayGroup> ReportFilterModel::dayGroups() const
{
    QList<DayGroup> groups;
    for (int row = 0; row < rowCount(); ++row) {
        const QDate day = dayOf(row);
        // A group opens with count 0 and the same row is counted just below. Days 5th, 5th and 4th
        // give a group at row 0 with 2 rows and one at row 2 with 1.
        if (groups.isEmpty() || groups.last().day != day)
            groups.append(DayGroup{day, row, 0});
        ++groups.last().count;
    }
    return groups;
}

bool ReportFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    if (m_mode && source.data(ReportsModel::KindRole).toInt() != int(*m_mode))
        return false;
    if (m_device && source.data(ReportsModel::DeviceRole).toString() != *m_device)
        return false;
    return true;
}

// Defines the ascending order, which the descending sort turns round: the later start is listed
// first, and of two equal starts the one with the higher source row.
bool ReportFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const qint64 a = left.data(ReportsModel::StartMicrosRole).toLongLong();
    const qint64 b = right.data(ReportsModel::StartMicrosRole).toLongLong();
    // Two runs of one instant keep the store's order.
    return a != b ? a < b : left.row() < right.row();
}

QDate ReportFilterModel::dayOf(int row) const
{
    return index(row, 0).data(ReportsModel::DayRole).toDate();
}

} // namespace corvane

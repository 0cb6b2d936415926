/*
 * Keeps the serials of the log lines that pass the level and text filters and answers a row by
 * looking its serial up in the log model, so no line is stored twice. Serials are held rather than
 * row numbers because rows shift when an earlier line leaves, while a serial stays with its line.
 * Appended lines are tested and added at the end; a removal is worked out before the log drops the
 * rows and applied after. A changed filter or a reset log collects all serials afresh.
 */
#include "log_filter_model.h"

#include "log_model.h"

#include <algorithm>

namespace corvane {

LogFilterModel::LogFilterModel(LogModel& log, QObject* parent)
    : QAbstractListModel(parent), m_log(log)
{
    connect(&m_log, &QAbstractItemModel::rowsInserted, this, &LogFilterModel::onInserted);
    connect(&m_log, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &LogFilterModel::onAboutToBeRemoved);
    connect(&m_log, &QAbstractItemModel::rowsRemoved, this, &LogFilterModel::onRemoved);
    connect(&m_log, &QAbstractItemModel::modelAboutToBeReset, this,
            &LogFilterModel::beginResetModel);
    // The log has its new rows only once modelReset arrives, so collecting waits until then,
    // between the two halves of this model's own reset.
    connect(&m_log, &QAbstractItemModel::modelReset, this, [this] {
        collect();
        endResetModel();
    });
    rebuild();
}

int LogFilterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_serials.size());
}

int LogFilterModel::sourceRow(int row) const
{
    // Every shown serial is one the log still holds: a line that leaves it leaves here first.
    return *m_log.rowOf(m_serials[size_t(row)]);
}

QVariant LogFilterModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_log.data(m_log.index(sourceRow(index.row())), role);
}

QHash<int, QByteArray> LogFilterModel::roleNames() const
{
    return m_log.roleNames();
}

void LogFilterModel::setLevelShown(LogLevel level, bool shown)
{
    // An unchanged level must not reach rebuild(): its reset would cost a view its selection and
    // scroll position.
    if (levelShown(level) == shown)
        return;
    if (shown)
        m_levels.insert(level);
    else
        m_levels.erase(level);
    rebuild();
}

void LogFilterModel::setTextFilter(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == m_text)
        return;
    m_text = lower;
    rebuild();
}

QString LogFilterModel::exportText() const
{
    QStringList lines;
    lines.reserve(qsizetype(m_serials.size()));
    for (int row = 0; row < int(m_serials.size()); ++row)
        lines.append(m_log.data(m_log.index(sourceRow(row)), LogModel::ExportRole).toString());
    return lines.join(QLatin1Char('\n'));
}

bool LogFilterModel::accepts(int sourceRow) const
{
    const LogEntry& entry = m_log.entryAt(sourceRow);
    // The cheap level test comes first, so a message is lowered only when its level is shown and a
    // text is set.
    return m_levels.contains(entry.level) &&
           (m_text.isEmpty() || entry.message.toLower().contains(m_text));
}

void LogFilterModel::collect()
{
    m_serials.clear();
    for (int row = 0; row < m_log.rowCount(); ++row) {
        if (accepts(row))
            m_serials.push_back(m_log.serialAt(row));
    }
}

void LogFilterModel::rebuild()
{
    beginResetModel();
    collect();
    endResetModel();
}

void LogFilterModel::onInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The log only grows at its end, so the lines shown from it do too.
    std::deque<qint64> shown;
    for (int row = first; row <= last; ++row) {
        if (accepts(row))
            shown.push_back(m_log.serialAt(row));
    }
    // With no accepted line the range below would end before it starts, which beginInsertRows does
    // not allow.
    if (shown.empty())
        return;
    const int at = int(m_serials.size());
    // With 5 lines shown and 2 accepted, the new rows are 5 to 6.
    beginInsertRows({}, at, at + int(shown.size()) - 1);
    m_serials.insert(m_serials.end(), shown.begin(), shown.end());
    endInsertRows();
}

void LogFilterModel::onAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    // This needs the log's rows still in place, since their serials bound the search. With 3, 7
    // and 9 shown and the log losing serials 4 to 8, begin stands at 7 and end at 9: first is 1
    // and count is 1.
    const auto begin = std::lower_bound(m_serials.begin(), m_serials.end(), m_log.serialAt(first));
    const auto end = std::upper_bound(begin, m_serials.end(), m_log.serialAt(last));
    m_removing = {int(begin - m_serials.begin()), int(end - begin)};
    if (m_removing.count > 0)
        beginRemoveRows({}, m_removing.first, m_removing.first + m_removing.count - 1);
}

void LogFilterModel::onRemoved()
{
    // No removal was begun for lines that were not shown, so none may be ended.
    if (m_removing.count == 0)
        return;
    const auto begin = m_serials.begin() + m_removing.first;
    m_serials.erase(begin, begin + m_removing.count);
    m_removing = {};
    endRemoveRows();
}

} // namespace corvane

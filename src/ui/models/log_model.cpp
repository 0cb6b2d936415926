/*
 * Mirrors the state's log as rows, keeping only a level and a serial per row and reading message
 * and time from the state on demand. The state changes its log first and signals afterwards, so
 * appended lines can be read at once, while a dropped one is already gone when its row starts to
 * leave. For that short time the leaving row is remembered, and the rows behind it are read one
 * place earlier.
 */
#include "log_model.h"

#include "state/app_state.h"

#include <algorithm>

namespace corvane {

LogModel::LogModel(AppState& state, QObject* parent) : QAbstractListModel(parent), m_state(state)
{
    connect(&m_state, &AppState::logAppended, this, &LogModel::onAppended);
    connect(&m_state, &AppState::logDropped, this, &LogModel::onDropped);
    connect(&m_state, &AppState::logCleared, this, &LogModel::onCleared);
    // Lines logged before this model existed come in as if just appended, with serials from 0.
    onAppended(int(m_state.logs().size()));
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rowFacts.size());
}

const LogEntry& LogModel::entryAt(int row) const
{
    return m_state.logs()[m_leaving && row > *m_leaving ? row - 1 : row];
}

std::optional<int> LogModel::rowOf(qint64 serial) const
{
    // The search relies on serials ascending. With 4 and 6 held, a search for 5 lands on 6 and the
    // comparison below turns that into none.
    const auto found =
        std::lower_bound(m_rowFacts.begin(), m_rowFacts.end(), serial,
                         [](const Row& row, qint64 wanted) { return row.serial < wanted; });
    if (found == m_rowFacts.end() || found->serial != serial)
        return std::nullopt;
    return int(found - m_rowFacts.begin());
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.row() == m_leaving)
        return {};
    const LogEntry& entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case MessageRole:
        return entry.message;
    case LevelRole:
        return int(entry.level);
    case TagRole:
        return logLevelTag(entry.level);
    case TimeRole:
        return entry.time;
    case ClockRole:
        return entry.time.toString(QStringLiteral("HH:mm:ss"));
    case ExportRole:
        // Local time without a zone, however the moment was stamped.
        return QLatin1Char('[') + entry.time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
               QStringLiteral("] [") + logLevelTag(entry.level) + QStringLiteral("] ") +
               entry.message;
    case SerialRole:
        return serialAt(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> LogModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(LevelRole, "level");
    names.insert(TagRole, "tag");
    names.insert(MessageRole, "message");
    names.insert(TimeRole, "time");
    names.insert(ClockRole, "clock");
    names.insert(ExportRole, "exportLine");
    names.insert(SerialRole, "serial");
    return names;
}

void LogModel::onAppended(int count)
{
    if (count <= 0)
        return;
    // The rows held so far must equal the state's lines before the append, since the same number
    // then indexes the first new line there.
    const int first = int(m_rowFacts.size());
    beginInsertRows({}, first, first + count - 1);
    for (int row = first; row < first + count; ++row) {
        const LogLevel level = m_state.logs()[row].level;
        m_rowFacts.push_back(Row{level, m_nextSerial++});
        // The level serves as an index, so its values must stay within the five counters.
        ++m_counts[size_t(level)];
    }
    endInsertRows();
}

void LogModel::onDropped(int row)
{
    if (row < 0 || row >= int(m_rowFacts.size()))
        return;
    // Set before the removal is announced, because listeners may read rows during beginRemoveRows.
    m_leaving = row;
    beginRemoveRows({}, row, row);
    --m_counts[size_t(m_rowFacts[std::size_t(row)].level)];
    m_rowFacts.erase(m_rowFacts.begin() + row);
    // Rows and state lines match one to one again from here, so the shift must end before
    // endRemoveRows lets listeners read.
    m_leaving.reset();
    endRemoveRows();
}

void LogModel::onCleared()
{
    beginResetModel();
    m_rowFacts.clear();
    m_counts = {};
    endResetModel();
}

} // namespace corvane

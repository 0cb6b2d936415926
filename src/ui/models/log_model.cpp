#include "log_model.h"

#include "state/app_state.h"

namespace corvane {

LogModel::LogModel(AppState& state, QObject* parent) : QAbstractListModel(parent), m_state(state)
{
    connect(&m_state, &AppState::logAppended, this, &LogModel::onAppended);
    connect(&m_state, &AppState::logTrimmed, this, &LogModel::onTrimmed);
    connect(&m_state, &AppState::logCleared, this, &LogModel::onCleared);
    onAppended(int(m_state.logs().size()));
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

const LogEntry& LogModel::entryAt(int row) const
{
    return m_state.logs()[row - m_leaving];
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.row() < m_leaving)
        return {};
    const LogEntry& entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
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
        return m_firstSerial + index.row();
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
    beginInsertRows({}, m_rows, m_rows + count - 1);
    for (int row = m_rows; row < m_rows + count; ++row) {
        const LogLevel level = m_state.logs()[row].level;
        m_levels.push_back(level);
        ++m_counts[size_t(level)];
    }
    m_rows += count;
    endInsertRows();
}

void LogModel::onTrimmed(int count)
{
    count = std::min(count, m_rows);
    if (count <= 0)
        return;
    m_leaving = count;
    beginRemoveRows({}, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        --m_counts[size_t(m_levels.front())];
        m_levels.pop_front();
    }
    m_rows -= count;
    m_firstSerial += count;
    m_leaving = 0;
    endRemoveRows();
}

void LogModel::onCleared()
{
    beginResetModel();
    m_firstSerial += m_rows;
    m_rows = 0;
    m_levels.clear();
    m_counts = {};
    endResetModel();
}

} // namespace corvane

#pragma once

#include "domain/log_entry.h"

#include <array>
#include <deque>

#include <QAbstractListModel>

namespace corvane {

class AppState;

// The session log, one row per line in log order. It follows the state's log as it grows
// and as its oldest lines drop off at the cap: a line appended to a full log is one row in
// at the end and one row out at the front, whatever the log's length.
class LogModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        LevelRole = Qt::UserRole + 1, // int: LogLevel
        TagRole,                      // "INFO", "WARN", "ERR", "RX", "TX"
        MessageRole,
        TimeRole,   // QDateTime, local
        ClockRole,  // "14:03:07"
        ExportRole, // "[2025-03-07T14:03:07.125] [INFO] message"
        SerialRole, // qint64: the line's place in the whole session, never reused
    };

    // Display: the message.
    explicit LogModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The line behind a row; only for rows in range.
    const LogEntry& entryAt(int row) const;
    // The serial of the line in row 0; serials grow by one per line.
    qint64 firstSerial() const { return m_firstSerial; }
    // Lines of that level in the whole log.
    int countOf(LogLevel level) const { return m_counts[size_t(level)]; }

private:
    void onAppended(int count);
    void onTrimmed(int count);
    void onCleared();

    AppState& m_state;
    int m_rows = 0;
    // While rows leave the front, the state's log has already lost them: rows below this
    // count are the leaving ones and the rest sit that much lower in the state's log.
    int m_leaving = 0;
    qint64 m_firstSerial = 0;
    // The level of each row, so the counts can drop the lines the state has already let go.
    std::deque<LogLevel> m_levels;
    std::array<int, 5> m_counts{};
};

} // namespace corvane

#pragma once

#include "domain/log_entry.h"

#include <array>
#include <deque>
#include <optional>

#include <QAbstractListModel>

namespace corvane {

class AppState;

// The session log, one row per line in log order. It follows the state's log as it grows
// and as the oldest line of a full kind drops off: a line appended to a full log is one row
// out where that line was and one row in at the end, whatever the log's length.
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

    // Display and tool tip: the message, so a line too long for its row reads in full.
    explicit LogModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The line behind a row; only for rows in range.
    const LogEntry& entryAt(int row) const;
    // The serial of a row's line, and the row of a serial still held (none once it left).
    // Serials grow along the rows, but a line that left leaves a gap.
    qint64 serialAt(int row) const { return m_rowFacts[std::size_t(row)].serial; }
    std::optional<int> rowOf(qint64 serial) const;
    // Lines of that level in the whole log.
    int countOf(LogLevel level) const { return m_counts[size_t(level)]; }

private:
    void onAppended(int count);
    void onDropped(int row);
    void onCleared();

    AppState& m_state;
    // Per row, the level (so the counts can drop a line the state has already let go) and
    // the serial. While a row leaves, the state's log has already lost it: the model serves
    // the rows it still holds from these and reads no line for the leaving one.
    struct Row {
        LogLevel level;
        qint64 serial;
    };
    std::deque<Row> m_rowFacts;
    std::optional<int> m_leaving;
    qint64 m_nextSerial = 0;
    std::array<int, 5> m_counts{};
};

} // namespace corvane

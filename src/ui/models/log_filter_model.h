#pragma once

#include "domain/log_entry.h"

#include <deque>
#include <set>

#include <QAbstractListModel>
#include <QString>

namespace corvane {

class LogModel;

// The logs screen's lines: the log's lines whose level is shown and whose message contains
// the text filter (case does not matter), in log order. Info, warnings and errors are shown
// at first, frames received and sent are not. It follows the log line by line — a line in,
// a line out — and rebuilds only when a filter changes.
class LogFilterModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The roles are the log model's.
    explicit LogFilterModel(LogModel& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool levelShown(LogLevel level) const { return m_levels.contains(level); }
    void setLevelShown(LogLevel level, bool shown);
    const QString& textFilter() const { return m_text; }
    // Kept in lower case.
    void setTextFilter(const QString& text);

    // The log model's row behind a row of this one.
    int sourceRow(int row) const;
    // The shown lines as the export writes them, one per line, in log order.
    QString exportText() const;

private:
    bool accepts(int sourceRow) const;
    // Fills the shown serials from the whole log.
    void collect();
    void rebuild();
    void onInserted(const QModelIndex& parent, int first, int last);
    void onAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRemoved();

    LogModel& m_log;
    std::set<LogLevel> m_levels{LogLevel::info, LogLevel::warning, LogLevel::error};
    QString m_text;
    // The serials of the shown lines, ascending.
    std::deque<qint64> m_serials;
    // The shown rows leaving with the log's rows being removed.
    struct Removal {
        int first = 0;
        int count = 0;
    };
    Removal m_removing;
};

} // namespace corvane

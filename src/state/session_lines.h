#pragma once

#include "domain/log_entry.h"

#include <array>
#include <optional>

#include <QList>

namespace corvane {

// The session log's lines in log order, kept in two shares of `limitPerKind` lines each:
// events (info, warnings, errors) and frame traffic (rx, tx). A full share lets its own
// oldest line go, so a chatty bench never pushes out what happened.
class SessionLines {
public:
    static constexpr int limitPerKind = 5000;
    // Both shares full.
    static constexpr int capacity = 2 * limitPerKind;

    const QList<LogEntry>& lines() const { return m_lines; }
    // Before an append: when the share of a line of `level` is full, lets its oldest line
    // go and says from which row.
    std::optional<int> makeRoomFor(LogLevel level);
    // Appends the line; makeRoomFor() keeps the share within its limit.
    void append(LogEntry entry);
    // Says whether there was anything to clear.
    bool clear();

private:
    enum class Kind { event, frame };
    static Kind kindOf(LogLevel level);

    QList<LogEntry> m_lines;
    std::array<int, 2> m_counts{};
};

} // namespace corvane

/*
 * Keeps all lines in one list beside a running count per share, so a full share is noticed without
 * walking the list. makeRoomFor() has to run before append(), which adds without checking the
 * limit.
 */
#include "session_lines.h"

#include <algorithm>

namespace corvane {

SessionLines::Kind SessionLines::kindOf(LogLevel level)
{
    return level == LogLevel::rx || level == LogLevel::tx ? Kind::frame : Kind::event;
}

std::optional<int> SessionLines::makeRoomFor(LogLevel level)
{
    const Kind kind = kindOf(level);
    int& count = m_counts[std::size_t(kind)];
    if (count < limitPerKind)
        return std::nullopt;
    // The walk passes only the other share's lines older than this one's oldest.
    const auto oldest = std::find_if(m_lines.cbegin(), m_lines.cend(), [&](const LogEntry& line) {
        return kindOf(line.level) == kind;
    });
    // Taken before the removal, so it names the row the line had: with events in rows 0 to 2 and
    // frames full, an rx line frees row 3.
    const int row = int(oldest - m_lines.cbegin());
    m_lines.remove(row);
    --count;
    return row;
}

void SessionLines::append(LogEntry entry)
{
    ++m_counts[std::size_t(kindOf(entry.level))];
    m_lines.append(std::move(entry));
}

bool SessionLines::clear()
{
    if (m_lines.isEmpty())
        return false;
    m_lines.clear();
    m_counts = {};
    return true;
}

} // namespace corvane

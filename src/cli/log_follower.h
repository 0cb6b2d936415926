#pragma once

#include "domain/log_entry.h"

#include <optional>

#include <QMetaObject>
#include <QTextStream>

namespace corvane {
class AppState;
}

namespace corvane::cli {

// Writes the session log's new lines as they arrive: "12:00:03.250 TX {"cmd":"arm",…}".
class LogFollower {
public:
    LogFollower(const AppState& state, QTextStream& stream);
    ~LogFollower();
    LogFollower(const LogFollower&) = delete;
    LogFollower& operator=(const LogFollower&) = delete;

    static QString lineOf(const LogEntry& entry);

private:
    void writeNew();

    const AppState& m_state;
    QTextStream& m_stream;
    // The last line written: the log drops its oldest lines past its limit, so a count of
    // lines written would drift, while the line itself is found again.
    std::optional<LogEntry> m_lastWritten;
    QMetaObject::Connection m_subscription;
};

} // namespace corvane::cli

#pragma once

#include "domain/log_entry.h"

#include <QList>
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
    // Writes the last `count` lines of the log, which the state has just appended.
    void writeLast(qsizetype count);

    const AppState& m_state;
    QTextStream& m_stream;
    QMetaObject::Connection m_subscription;
};

} // namespace corvane::cli

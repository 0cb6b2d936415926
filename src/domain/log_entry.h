#pragma once

#include <QDateTime>
#include <QString>

namespace corvane {

enum class LogLevel {
    info,
    warning,
    error,
    rx, // a frame received
    tx, // a frame sent
};

// The stored name of a level: "info", "warning", "error", "rx", "tx".
QString logLevelName(LogLevel level);
// The short tag a log listing shows: "INFO", "WARN", "ERR", "RX", "TX".
QString logLevelTag(LogLevel level);

// One line of the session log.
struct LogEntry {
    LogLevel level = LogLevel::info;
    QString message;
    QDateTime time; // local time of creation

    bool operator==(const LogEntry&) const = default;
};

} // namespace corvane

#pragma once

#include "domain/log_entry.h"
#include "platform/clock.h"

#include <optional>

#include <QDateTime>
#include <QObject>
#include <QString>

namespace corvane {

// The session log: full English sentences about everything the bench did, stamped with the
// clock's local time. Frame lines can be quietened (a firmware upload writes hundreds of
// them); the quiet log only counts them.
class SessionLog : public QObject {
    Q_OBJECT

public:
    explicit SessionLog(Clock& clock, QObject* parent = nullptr);

    void add(LogLevel level, const QString& message);
    // A line about a frame in or out: left out, and counted, while the frame log is quiet.
    // `time` is when the frame came or went; the clock's time when absent.
    void addFrameLine(LogLevel level, const QString& message,
                      const std::optional<QDateTime>& time = std::nullopt);

    void quietFrameLog();
    void resumeFrameLog();
    bool isFrameLogQuiet() const { return m_quiet; }

    // No line is published after this.
    void close() { m_closed = true; }

signals:
    void entryAdded(const corvane::LogEntry& entry);

private:
    void publish(LogEntry entry);

    Clock& m_clock;
    bool m_quiet = false;
    int m_leftOut = 0;
    bool m_closed = false;
};

} // namespace corvane

/*
 * Stamps each line with the clock's time and hands it out through entryAdded, keeping none.
 * Between quietFrameLog and resumeFrameLog, frame lines only raise a counter, which the resume
 * reports.
 */
#include "session_log.h"

namespace corvane {

SessionLog::SessionLog(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

void SessionLog::add(LogLevel level, const QString& message)
{
    if (!m_closed)
        publish(LogEntry{level, message, m_clock.now()});
}

void SessionLog::addFrameLine(LogLevel level, const QString& message,
                              const std::optional<QDateTime>& time)
{
    // Quiet is tested before closed, so lines are still counted after close().
    if (m_quiet) {
        ++m_leftOut;
        return;
    }
    if (!m_closed)
        publish(LogEntry{level, message, time ? *time : m_clock.now()});
}

void SessionLog::publish(LogEntry entry)
{
    emit entryAdded(entry);
}

void SessionLog::quietFrameLog()
{
    m_quiet = true;
    m_leftOut = 0;
}

void SessionLog::resumeFrameLog()
{
    if (!m_quiet)
        return;
    m_quiet = false;
    if (m_leftOut > 0)
        add(LogLevel::info, QStringLiteral("Frame log back on; %1 lines left out.").arg(m_leftOut));
}

} // namespace corvane

#include "log_follower.h"

#include "state/app_state.h"

namespace corvane::cli {

LogFollower::LogFollower(const AppState& state, QTextStream& stream)
    : m_state(state), m_stream(stream)
{
    m_subscription = QObject::connect(&state, &AppState::changed, [this] { writeNew(); });
    writeNew();
}

LogFollower::~LogFollower()
{
    QObject::disconnect(m_subscription);
}

QString LogFollower::lineOf(const LogEntry& entry)
{
    return QStringLiteral("%1 %2 %3")
        .arg(entry.time.toString(QStringLiteral("HH:mm:ss.zzz")), logLevelTag(entry.level),
             entry.message);
}

void LogFollower::writeNew()
{
    const QList<LogEntry>& logs = m_state.logs();
    qsizetype from = 0;
    if (m_lastWritten) {
        const qsizetype last = logs.lastIndexOf(*m_lastWritten);
        // Not found: the log was cleared, or more lines came than it keeps.
        from = last < 0 ? 0 : last + 1;
    }
    if (from >= logs.size())
        return;
    for (qsizetype i = from; i < logs.size(); ++i)
        m_stream << lineOf(logs.at(i)) << '\n';
    m_stream.flush();
    m_lastWritten = logs.constLast();
}

} // namespace corvane::cli

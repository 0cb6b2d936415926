/*
 * Copies the session log to a text stream: the constructor writes the lines already held, then
 * each signal writes as many from the end as it announces.
 */
#include "log_follower.h"

#include "state/app_state.h"

#include <algorithm>

namespace corvane::cli {

LogFollower::LogFollower(const AppState& state, QTextStream& stream)
    : m_state(state), m_stream(stream)
{
    m_subscription =
        QObject::connect(&state, &AppState::logAppended, [this](int count) { writeLast(count); });
    writeLast(state.logs().size());
}

LogFollower::~LogFollower()
{
    // The handler captures this, so it must not outlive the object.
    QObject::disconnect(m_subscription);
}

QString LogFollower::lineOf(const LogEntry& entry)
{
    return QStringLiteral("%1 %2 %3")
        .arg(entry.time.toString(QStringLiteral("HH:mm:ss.zzz")), logLevelTag(entry.level),
             entry.message);
}

void LogFollower::writeLast(qsizetype count)
{
    const QList<LogEntry>& logs = m_state.logs();
    if (count <= 0)
        return;
    // A count above the log's size starts at 0.
    for (qsizetype i = std::max<qsizetype>(0, logs.size() - count); i < logs.size(); ++i)
        m_stream << lineOf(logs.at(i)) << '\n';
    m_stream.flush();
}

} // namespace corvane::cli

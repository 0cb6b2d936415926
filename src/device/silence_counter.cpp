/*
 * Follows a streak of unanswered commands: noteTimeout lengthens it once an answer has come,
 * noteAnswer ends it, and both log and notify around the limit.
 */
#include "silence_counter.h"

namespace corvane {

SilenceCounter::SilenceCounter(SessionLog& log, std::function<void()> notify)
    : m_log(log), m_notify(std::move(notify))
{
}

void SilenceCounter::noteTimeout()
{
    if (!m_answeredInSession)
        return;
    ++m_unanswered;
    // Equality reports the loss once: a fourth timeout in the streak says nothing more.
    if (m_unanswered != unansweredLimit)
        return;
    m_log.add(LogLevel::error,
              QStringLiteral("The bench has not answered 3 commands in a row. It was answering "
                             "earlier in this session, so this is the bench stopping rather than "
                             "a build that never acknowledged."));
    m_notify();
}

void SilenceCounter::noteAnswer()
{
    m_answeredInSession = true;
    if (m_unanswered == 0)
        return;
    // Zeroed before notifying, so a callback that reads unansweredCount() sees 0.
    const int was = std::exchange(m_unanswered, 0);
    if (was >= unansweredLimit) {
        m_log.add(LogLevel::info, QStringLiteral("The bench is answering again."));
        m_notify();
    }
}

void SilenceCounter::reset()
{
    m_unanswered = 0;
    m_answeredInSession = false;
}

} // namespace corvane

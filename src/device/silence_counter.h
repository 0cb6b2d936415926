#pragma once

#include "session_log.h"

#include <functional>

namespace corvane {

// Counts commands in a row that went unanswered by a bench that has answered in this
// session; a bench that never acknowledges anything is not counted.
class SilenceCounter {
public:
    static constexpr int unansweredLimit = 3;

    SilenceCounter(SessionLog& log, std::function<void()> notify);

    void noteTimeout();
    void noteAnswer();
    void reset();

    int unansweredCount() const { return m_unanswered; }

private:
    SessionLog& m_log;
    std::function<void()> m_notify;
    int m_unanswered = 0;
    bool m_answeredInSession = false;
};

} // namespace corvane

#pragma once

#include "platform/clock.h"
#include "session_log.h"

#include <QString>
#include <QtGlobal>

namespace corvane {

// Says that the bench sent profiles beyond what a bench holds, once a burst rather than once
// a frame: the first at once, and how many the burst held when a quiet second ends it or the
// session does. Each line goes to the session log and to the diagnostic output.
class ProfileOverflowLog {
public:
    static constexpr qint64 quietMs = 1'000;

    ProfileOverflowLog(Clock& clock, SessionLog& log);

    // `count` more profiles were left out.
    void note(qsizetype count);
    // Ends a burst still open, saying what it held.
    void endBurst();

private:
    void checkQuiet();
    void say(const QString& line);

    Clock& m_clock;
    SessionLog& m_log;
    qsizetype m_burst = 0;
    qsizetype m_sinceCheck = 0;
    Timer m_quietCheck;
};

} // namespace corvane

#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane {

class Clock;

namespace soak {

// Where a broken invariant is told: one line on stderr naming the invariant, the seed and
// the virtual time, so the failing moment can be replayed with the same seed.
class InvariantLog {
public:
    InvariantLog(quint64 seed, const Clock& clock);

    void breach(const QString& invariant, const QString& detail);
    int breaches() const { return m_breaches; }
    bool held() const { return m_breaches == 0; }
    quint64 seed() const { return m_seed; }
    // The virtual time since the log was made, as h:mm:ss.mmm.
    QString virtualTime() const;

private:
    quint64 m_seed;
    const Clock& m_clock;
    qint64 m_startMs;
    int m_breaches = 0;
};

} // namespace soak
} // namespace corvane

/*
 * Samples the process's resident size, keeps the peak and compares later hours with the first.
 */
#include "memory_watch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace corvane::soak {

qint64 MemoryWatch::residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    // Zero stands for an unreadable size; it never raises the peak.
    if (!(statm >> sizePages >> residentPages))
        return 0;
    return qint64(residentPages) * qint64(sysconf(_SC_PAGESIZE));
}

void MemoryWatch::sample()
{
    m_peak = std::max(m_peak, residentBytes());
}

void MemoryWatch::hourEnded(int hour)
{
    const qint64 now = residentBytes();
    m_peak = std::max(m_peak, now);
    std::fprintf(stderr, "soak: hour %d ended, RSS %.1f MiB\n", hour, double(now) / 1048576.0);
    // Must be the first hour reported, since the baseline is 0 until then. With 200 MiB here, a
    // later hour may end at 232 MiB and breaches above that.
    if (hour == 1) {
        m_baseline = now;
        return;
    }
    if (m_checked && now > m_baseline + slackBytes)
        m_log.breach(QStringLiteral("memory grew"),
                     QStringLiteral("RSS %1 MiB at the end of hour %2, %3 MiB after hour 1")
                         .arg(double(now) / 1048576.0, 0, 'f', 1)
                         .arg(hour)
                         .arg(double(m_baseline) / 1048576.0, 0, 'f', 1));
}

} // namespace corvane::soak

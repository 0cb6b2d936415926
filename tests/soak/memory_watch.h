#pragma once

#include "invariant_log.h"

#include <QtGlobal>

namespace corvane::soak {

// Memory stays flat after the first hour: the resident size at the end of hour one is the
// baseline, and no later hour may end above it by more than the slack (allocator caches and
// the sanitizer's quarantine move by a few MiB without anything being held).
class MemoryWatch {
public:
    static constexpr qint64 slackBytes = qint64(32) * 1024 * 1024;

    // `checked`: the soak is long enough (over two hours) for the baseline to mean something.
    MemoryWatch(InvariantLog& log, bool checked) : m_log(log), m_checked(checked) {}

    // Called at the end of each virtual hour, numbered from 1.
    void hourEnded(int hour);
    // Called often; keeps the peak.
    void sample();
    qint64 peakBytes() const { return m_peak; }

    // The resident set size of this process, from /proc/self/statm.
    static qint64 residentBytes();

private:
    InvariantLog& m_log;
    bool m_checked;
    qint64 m_baseline = 0;
    qint64 m_peak = 0;
};

} // namespace corvane::soak

#pragma once

#include <deque>
#include <optional>

#include <QtGlobal>

namespace corvane {

// Keeps a run's samples from growing without bound when a bench sends far faster than its
// profile asks. Arrivals are counted over the last `windowPeriods` sampling periods: while
// more than `floodFactor` of them per period arrive, one sample per sampling period is kept
// and the rest are thinned out. At any rate up to that bound every sample is kept, however
// unevenly the link bunches them. Each burst is logged once, when it begins; flooding that
// pauses for less than a window belongs to the same burst.
class SampleFloodGate {
public:
    static constexpr int floodFactor = 10;
    static constexpr int windowPeriods = 10;

    // `samplingPeriodMs` is the period the run's profile asks the bench for.
    explicit SampleFloodGate(qint64 samplingPeriodMs);

    // Whether the sample arriving at `arrivalMs` (monotonic, never going back) is recorded.
    bool admits(qint64 arrivalMs);

    // The last arrival came within a flood.
    bool flooding() const { return m_flooding; }

private:
    qint64 m_periodMs;
    qint64 m_windowMs;
    // Arrivals within the window, at most one more than the bound.
    std::deque<qint64> m_arrivals;
    bool m_flooding = false;
    std::optional<qint64> m_lastFloodMs;
    qint64 m_lastKeptMs = 0;
};

} // namespace corvane

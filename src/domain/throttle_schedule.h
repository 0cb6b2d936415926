#pragma once

#include "throttle_segment.h"

#include <optional>
#include <vector>

namespace corvane {

// The segment in force at a run time, and how long it has been in force.
struct ThrottleStage {
    int index;
    ThrottleSegment segment;
    double offset;

    bool operator==(const ThrottleStage&) const = default;
};

// A program's throttle plan. The empty plan stands for "nothing to drive": a manual session,
// or parameter values that give no valid plan.
class ThrottleSchedule {
public:
    ThrottleSchedule() = default;
    explicit ThrottleSchedule(std::vector<ThrottleSegment> segments);

    static const ThrottleSchedule& empty();
    // One steady segment at `percent`.
    static ThrottleSchedule holding(double percent, double seconds);
    // `count` steady points spread evenly over [from, to], both ends included.
    static ThrottleSchedule spreading(int count, double dwell, double from, double to);
    // Steady points from `from` upward by `step`, never passing `to`.
    static ThrottleSchedule stepping(double from, double to, double step, double dwell);

    const std::vector<ThrottleSegment>& segments() const { return m_segments; }
    double seconds() const;
    bool isEmpty() const { return m_segments.empty(); }
    int steadyPoints() const;
    // None before the start, after the end (the runner's end of program) and for the empty
    // plan. The last segment also covers its own end instant.
    std::optional<ThrottleStage> stageAt(double t) const;

    bool operator==(const ThrottleSchedule&) const = default;

private:
    std::vector<ThrottleSegment> m_segments;
};

} // namespace corvane

/*
 * Builds throttle plans as lists of segments and finds the segment in force at a given time.
 * spreading and stepping turn parameters into steady points of equal length and fall back to the
 * empty plan when the values can't give one. Segments carry durations, not start times, so seconds
 * and stageAt both add them up from the front.
 */
#include "throttle_schedule.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

ThrottleSegment steadyPoint(double percent, double seconds)
{
    return ThrottleSegment{percent, percent, seconds, true};
}

// A plan longer than this is a mistake in its values, not a program anyone can run.
constexpr double maxPoints = 100000;

} // namespace

ThrottleSchedule::ThrottleSchedule(std::vector<ThrottleSegment> segments)
    : m_segments(std::move(segments))
{
}

const ThrottleSchedule& ThrottleSchedule::empty()
{
    static const ThrottleSchedule plan;
    return plan;
}

ThrottleSchedule ThrottleSchedule::holding(double percent, double seconds)
{
    return ThrottleSchedule({steadyPoint(percent, seconds)});
}

ThrottleSchedule ThrottleSchedule::spreading(int count, double dwell, double from, double to)
{
    // The negated comparisons also reject NaN, and a count of 1 would divide by zero below.
    if (count <= 1 || !(from < to) || !(dwell > 0) || count > maxPoints)
        return empty();
    std::vector<ThrottleSegment> segments;
    segments.reserve(size_t(count));
    // Five points over 0 to 100 have four gaps, so the spacing is 25.
    const double spacing = (to - from) / (count - 1);
    for (int i = 0; i < count; ++i)
        segments.push_back(steadyPoint(spacing * i + from, dwell));
    // Rounding must not move the last point off the end of the range.
    segments.back() = steadyPoint(to, dwell);
    return ThrottleSchedule(std::move(segments));
}

ThrottleSchedule ThrottleSchedule::stepping(double from, double to, double step, double dwell)
{
    if (!(step > 0) || !(from < to) || !(dwell > 0))
        return empty();
    // From 10 to 100 by 20 gives floor(4.5) = 4, thus five points: 10, 30, 50, 70 and 90.
    const double n = std::floor((to - from) / step);
    // Tested before the casts below, as a huge or infinite n wouldn't fit an int.
    if (!(n < maxPoints))
        return empty();
    std::vector<ThrottleSegment> segments;
    segments.reserve(size_t(n) + 1);
    for (int i = 0; i <= int(n); ++i)
        segments.push_back(steadyPoint(i * step + from, dwell));
    return ThrottleSchedule(std::move(segments));
}

double ThrottleSchedule::seconds() const
{
    double total = 0;
    for (const ThrottleSegment& segment : m_segments)
        total += segment.seconds;
    return total;
}

int ThrottleSchedule::steadyPoints() const
{
    return int(std::count_if(m_segments.begin(), m_segments.end(),
                             [](const ThrottleSegment& segment) { return segment.steady; }));
}

std::optional<ThrottleStage> ThrottleSchedule::stageAt(double t) const
{
    if (!(t >= 0))
        return std::nullopt;
    double start = 0;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const ThrottleSegment& segment = m_segments[i];
        const double end = start + segment.seconds;
        const bool last = i + 1 == m_segments.size();
        // A boundary belongs to the later segment: with two 10 s segments, t = 10 is index 1 at
        // offset 0, and t = 20 is index 1 at offset 10.
        if (t < end || (last && t == end))
            return ThrottleStage{int(i), segment, t - start};
        start = end;
    }
    return std::nullopt;
}

} // namespace corvane

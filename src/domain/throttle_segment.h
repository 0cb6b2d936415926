#pragma once

namespace corvane {

// One piece of a throttle plan: hold or ramp the throttle (percent) for a number of seconds.
struct ThrottleSegment {
    double from;
    double to;
    double seconds;
    bool steady; // a measuring point

    // The throttle `offset` seconds into the segment: a straight ramp from `from` to `to`,
    // held at the ends.
    double throttleAt(double offset) const;

    bool operator==(const ThrottleSegment&) const = default;
};

} // namespace corvane

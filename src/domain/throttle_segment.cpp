/*
 * Interpolates a segment's throttle; 20 to 60 over 10 s gives 30 at 2.5 s.
 */
#include "throttle_segment.h"

#include <algorithm>

namespace corvane {

double ThrottleSegment::throttleAt(double offset) const
{
    if (from == to)
        return to;
    if (seconds > 0)
        return from + (to - from) * std::clamp(offset / seconds, 0.0, 1.0);
    return to;
}

} // namespace corvane

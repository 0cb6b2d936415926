#pragma once

namespace corvane::PlotThinning {

// The smallest power of two (in the span's unit) that cuts `span` into at most 120
// buckets; 0 for an empty or unusable span.
double bucketWidth(double span);

} // namespace corvane::PlotThinning

#pragma once

namespace corvane {

// The 97.5 % quantile of Student's t distribution with `degreesOfFreedom` ≥ 1: the factor
// of a two-sided 95 % confidence interval (12.706 for one degree of freedom, 1.960 in the
// limit). Accurate to about twelve significant digits. Fewer than one degree of freedom
// gives NaN.
double studentT975(int degreesOfFreedom);

} // namespace corvane

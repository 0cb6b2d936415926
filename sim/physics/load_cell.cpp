#include "physics/load_cell.h"

#include <cmath>

namespace corvane {

LoadCell::LoadCell(const LoadCellSpec& spec, std::uint64_t seed) : m_spec(spec), m_random(seed) {}

void LoadCell::advance(double dtSeconds)
{
    // An Ornstein–Uhlenbeck step taken exactly, so its spread stays the configured one
    // whatever the step length.
    const double kept = std::exp(-dtSeconds / m_spec.driftTimeConstantSeconds);
    m_drift =
        kept * m_drift + m_spec.driftStdGrams * std::sqrt(1.0 - kept * kept) * m_normal(m_random);
}

double LoadCell::scaled(double trueGrams) const
{
    return (trueGrams + m_placedGrams) * (1.0 + m_spec.scaleErrorPercent / 100.0);
}

double LoadCell::read(double trueGrams)
{
    const double raw =
        scaled(trueGrams) + m_drift - m_tareOffset + m_spec.noiseStdGrams * m_normal(m_random);
    return std::round(raw / m_spec.resolutionGrams) * m_spec.resolutionGrams;
}

void LoadCell::tare(double trueGrams)
{
    m_tareOffset = scaled(trueGrams) + m_drift;
}

} // namespace corvane

#pragma once

#include "physics/propulsion_setup.h"

#include <cstdint>
#include <random>

namespace corvane {

// The thrust load cell: what it reports is the true force plus a slowly wandering zero, less
// the offset taken at the last tare, plus noise on every reading, in its resolution's steps.
class LoadCell {
public:
    LoadCell(const LoadCellSpec& spec, std::uint64_t seed);

    void advance(double dtSeconds);
    double read(double trueGrams);
    // Takes the present load as zero, as a tare that averages many readings would.
    void tare(double trueGrams);

private:
    LoadCellSpec m_spec;
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_normal;
    double m_drift = 0.0;
    double m_tareOffset = 0.0;
};

} // namespace corvane

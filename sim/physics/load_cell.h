#pragma once

#include "physics/propulsion_setup.h"

#include <cstdint>
#include <random>

namespace corvane {

// The thrust load cell: what it reports is the true force plus a slowly wandering zero, less
// the offset taken at the last tare, plus noise on every reading, in its resolution's steps.
// A mass set on it adds its weight to the force, and its scale error stretches both.
class LoadCell {
public:
    LoadCell(const LoadCellSpec& spec, std::uint64_t seed);

    void advance(double dtSeconds);
    double read(double trueGrams);
    // Takes the present load as zero, as a tare that averages many readings would.
    void tare(double trueGrams);
    // A known mass resting on the cell, as an operator checking it puts one on; 0 takes it off.
    void setPlacedMass(double grams) { m_placedGrams = grams; }
    double placedMass() const { return m_placedGrams; }

private:
    // What the cell's bridge turns the true force and the mass on it into, before its zero.
    double scaled(double trueGrams) const;

    LoadCellSpec m_spec;
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_normal;
    double m_drift = 0.0;
    double m_tareOffset = 0.0;
    double m_placedGrams = 0.0;
};

} // namespace corvane

#pragma once

namespace corvane {

// One lumped body that warms with the heat put into it and cools toward the air around it.
class ThermalMass {
public:
    ThermalMass(double heatCapacityJPerK, double temperatureC);

    double temperature() const { return m_temperature; }
    // Integrated exactly for constant inputs over the interval, so any step length is stable.
    void exchange(double dtSeconds, double heatW, double conductanceWPerK, double ambientC);

private:
    double m_heatCapacity;
    double m_temperature;
};

} // namespace corvane

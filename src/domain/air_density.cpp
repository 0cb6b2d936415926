/*
 * Computes moist-air density by adding dry air and water vapour, each from the ideal gas law at
 * its own partial pressure, and estimates air pressure from altitude.
 */
#include "air_density.h"

#include <cmath>

namespace corvane {

namespace {

constexpr double dryAirGasConstant = 287.058;      // J/(kg·K)
constexpr double waterVapourGasConstant = 461.495; // J/(kg·K)
constexpr double zeroCelsius = 273.15;             // K
constexpr double pascalsPerHectopascal = 100;

} // namespace

// Magnus formula, in pascals: at 0 °C the exponent is 0 and the result 610.94.
double saturationVapourPressure(double celsius)
{
    return 610.94 * std::exp(17.625 * celsius / (celsius + 243.04));
}

double airDensity(double celsius, double pressureHpa, double humidityPercent)
{
    const double kelvin = celsius + zeroCelsius;
    const double pressure = pressureHpa * pascalsPerHectopascal;
    const double vapour = humidityPercent / 100 * saturationVapourPressure(celsius);
    return (pressure - vapour) / (dryAirGasConstant * kelvin) +
           vapour / (waterVapourGasConstant * kelvin);
}

// Needs an altitude below about 44,330 m, where the base reaches zero.
double pressureAtAltitude(double metres)
{
    return standardPressureHpa * std::pow(1 - 2.25577e-5 * metres, 5.25588);
}

} // namespace corvane

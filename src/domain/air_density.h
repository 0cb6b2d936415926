#pragma once

namespace corvane {

// Sea-level standard air (15 °C, 1013.25 hPa, dry): the density thrust is normalised to and
// the one assumed when a run carries no conditions, kg/m³.
inline constexpr double standardAirDensity = 1.225;
inline constexpr double standardPressureHpa = 1013.25;

// Saturation vapour pressure over water, Pa, at `celsius`: the Magnus form with the
// constants of Alduchov and Eskridge (1996), 610.94 · exp(17.625·t / (t + 243.04)), good to
// about 0.1 % from −40 to 50 °C.
double saturationVapourPressure(double celsius);

// Density of humid air, kg/m³: the dry part and the water vapour as ideal gases,
// ρ = (p − p_v) / (R_d·T) + p_v / (R_v·T) with p_v = RH · p_sat(t).
double airDensity(double celsius, double pressureHpa, double humidityPercent);

// The standard atmosphere's pressure at `metres` above sea level, hPa (troposphere).
double pressureAtAltitude(double metres);

} // namespace corvane

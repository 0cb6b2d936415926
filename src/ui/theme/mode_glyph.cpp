/*
 * Maps each kind of program to its icon. The switch has no default label, so compilers that warn
 * about unhandled enumerators can point to a mode without one.
 */
#include "mode_glyph.h"

namespace corvane {

IconGlyph modeGlyph(AnalyzeMode mode)
{
    switch (mode) {
    case AnalyzeMode::sweep:
        return IconGlyph::stackedLineChart;
    case AnalyzeMode::step:
        return IconGlyph::stairs;
    case AnalyzeMode::endurance:
        return IconGlyph::timer;
    case AnalyzeMode::ir:
        return IconGlyph::batteryChargingFull;
    case AnalyzeMode::kv:
        return IconGlyph::speed;
    case AnalyzeMode::thermal:
        return IconGlyph::deviceThermostat;
    case AnalyzeMode::mapping:
        return IconGlyph::gridOn;
    case AnalyzeMode::efficiency:
        return IconGlyph::eco;
    case AnalyzeMode::manual:
        return IconGlyph::panTool;
    }
    // Reached by a value that no case names, which still gets an icon.
    return IconGlyph::showChart;
}

} // namespace corvane

#pragma once

#include "run_analysis.h"
#include "run_samples.h"

namespace corvane {

// One recipe per kind of program; RunAnalysis::of picks the run's.

// Sweep and mapping runs: thrust, power, current and speed at their largest.
RunAnalysis thrustCurveFigures(const RunSamples& samples);
RunAnalysis manualSessionFigures(const RunSamples& samples);
RunAnalysis efficiencyFigures(const RunSamples& samples);
RunAnalysis enduranceFigures(const RunSamples& samples);
RunAnalysis stepResponseFigures(const RunSamples& samples);
RunAnalysis thermalFigures(const RunSamples& samples);
RunAnalysis batteryResistanceFigures(const RunSamples& samples);
RunAnalysis kvFigures(const RunSamples& samples);

} // namespace corvane

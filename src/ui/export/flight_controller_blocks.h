#pragma once

#include "domain/flight_controller_tune.h"
#include "l10n/s.h"
#include "pdf_block.h"
#include "pdf_canvas.h"

#include <memory>
#include <vector>

namespace corvane {

// The PDF's "For the flight controller": its heading in `heading`, one table of the inputs,
// the ArduPilot values, the suggestions, PX4's factor and one motor at hover (each row naming
// its group), the notes or why nothing was computed in `plain`, and the thrust chart.
std::vector<std::unique_ptr<PdfBlock>> flightControllerBlocks(const S& s,
                                                              const FlightControllerTune& tune,
                                                              const TextStyle& heading,
                                                              const TextStyle& plain);

} // namespace corvane

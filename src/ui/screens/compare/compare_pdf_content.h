#pragma once

#include "domain/display_units.h"
#include "ui/export/compare_pdf.h"

namespace corvane {

class RunSet;

// What the PDF of a compare page holds: the runs, the tables the page shows (figure by figure,
// at the same throttle when the runs share steps, at the same thrust when every run has a
// thrust, the settings) and the page's charts with each line in its run's colour for paper.
// Values in `units`, as the page shows them.
ComparePdfContent comparePdfContentOf(const S& s, const RunSet& runs,
                                      const std::vector<ReportChart>& charts,
                                      const DisplayUnits& units);

} // namespace corvane

#pragma once

#include "ui/export/compare_pdf.h"

namespace corvane {

class RunSet;

// What the PDF of a compare page holds: the runs, the tables the page shows (figure by figure,
// at the same throttle when the runs share steps, at the same thrust when every run has a
// thrust, the settings) and the page's charts with each line in its run's colour for paper.
ComparePdfContent comparePdfContentOf(const S& s, const RunSet& runs,
                                      std::vector<ReportChart> charts);

} // namespace corvane

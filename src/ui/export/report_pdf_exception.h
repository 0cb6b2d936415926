#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// The PDF report could not be written: a font did not load or the file could not be made.
// The exporter turns it into a failed outcome.
class ReportPdfException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

} // namespace corvane

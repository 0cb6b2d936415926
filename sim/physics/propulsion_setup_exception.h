#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// A propulsion setup holding a value the model cannot work with (no cells, a zero KV, an
// unsorted voltage curve, …).
class PropulsionSetupException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

} // namespace corvane

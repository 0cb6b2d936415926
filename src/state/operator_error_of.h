#pragma once

#include "domain/operator_error.h"

#include <exception>

namespace corvane {

// What the operator is told of a failure an operation of the application state threw.
OperatorError operatorErrorOf(const std::exception_ptr& failure);

} // namespace corvane

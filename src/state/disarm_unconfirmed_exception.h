#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// A disarm the bench neither answered nor carried out: the motor still reads armed.
class DisarmUnconfirmedException : public CorvaneException {
public:
    DisarmUnconfirmedException()
        : CorvaneException(QStringLiteral("The bench did not confirm the disarm"))
    {
    }
};

} // namespace corvane

#pragma once

#include "domain/corvane_exception.h"
#include "domain/ota_failure.h"

namespace corvane {

// The failure of one step of a firmware upload; its message is the failure's English text.
class OtaException : public CorvaneException {
public:
    explicit OtaException(OtaFailure failure)
        : CorvaneException(failure.message), m_failure(std::move(failure))
    {
    }

    const OtaFailure& failure() const { return m_failure; }

private:
    OtaFailure m_failure;
};

} // namespace corvane

#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

enum class BleErrorKind {
    failed,       // the platform refused or the operation went wrong
    timedOut,     // the deadline passed with no answer
    notSupported, // this platform cannot do what was asked
};

// A failure of a platform Bluetooth operation, carrying the platform's own error text.
class BleCentralException : public CorvaneException {
public:
    BleCentralException(BleErrorKind kind, QString message)
        : CorvaneException(std::move(message)), m_kind(kind)
    {
    }
    explicit BleCentralException(QString message)
        : BleCentralException(BleErrorKind::failed, std::move(message))
    {
    }

    BleErrorKind kind() const noexcept { return m_kind; }

private:
    BleErrorKind m_kind;
};

} // namespace corvane

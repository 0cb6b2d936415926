#pragma once

#include "corvane_exception.h"

namespace corvane {

// A caller passed a value outside what an operation accepts; nothing was done.
class InvalidArgumentException : public CorvaneException {
public:
    InvalidArgumentException(QString name, QString message)
        : CorvaneException(std::move(message)), m_name(std::move(name))
    {
    }

    // The name of the argument at fault.
    const QString& name() const noexcept { return m_name; }

private:
    QString m_name;
};

} // namespace corvane

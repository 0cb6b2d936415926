#pragma once

#include "domain/corvane_exception.h"

#include <QString>

namespace corvane {

// Frame text that is not a JSON object. The frame is dropped; the session goes on.
class ProtocolFormatException : public CorvaneException {
public:
    explicit ProtocolFormatException(const QString& frameText)
        : CorvaneException(QStringLiteral("ProtocolFormatException: ") + frameText),
          m_frameText(frameText)
    {
    }

    const QString& frameText() const noexcept { return m_frameText; }

private:
    QString m_frameText;
};

} // namespace corvane

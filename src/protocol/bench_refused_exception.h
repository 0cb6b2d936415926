#pragma once

#include "ack_message.h"
#include "domain/corvane_exception.h"

namespace corvane {

// The bench answered a command with a refusal.
class BenchRefusedException : public CorvaneException {
public:
    explicit BenchRefusedException(AckMessage answer)
        : CorvaneException(
              answer.message.value_or(QStringLiteral("the bench refused ") + answer.command)),
          m_answer(std::move(answer))
    {
    }
    const AckMessage& answer() const { return m_answer; }

private:
    AckMessage m_answer;
};

} // namespace corvane

#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// A device-number change the bench never answered. The bench takes a new number at a
// restart that drops the link, so without its answer nobody can tell whether it took this
// one: the name it advertises after the restart says.
class DeviceIdUnconfirmedException : public CorvaneException {
public:
    enum class Why { linkDropped, noAnswer };

    DeviceIdUnconfirmedException(int value, Why why)
        : CorvaneException(
              (why == Why::linkDropped
                   ? QStringLiteral("Device disconnected before the bench answered set_dev_id")
                   : QStringLiteral("The bench did not answer set_dev_id")) +
              QStringLiteral("; it may or may not have taken device ID %1").arg(value)),
          m_value(value), m_why(why)
    {
    }

    int value() const { return m_value; }
    Why why() const { return m_why; }

private:
    int m_value;
    Why m_why;
};

} // namespace corvane

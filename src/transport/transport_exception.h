#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// A failure of the link to the bench; its text is the message alone.
class TransportException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// The bench did not answer the connection request in time. Never retried.
class LinkTimeoutException : public TransportException {
public:
    using TransportException::TransportException;
};

// The device carries no Nordic UART service.
class ServiceNotFoundException : public TransportException {
public:
    using TransportException::TransportException;
};

} // namespace corvane

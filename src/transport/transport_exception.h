#pragma once

#include "domain/corvane_exception.h"

namespace corvane {

// A failure of the link to the bench; its text is the message alone.
class TransportException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// A command or write with no link to go over.
class NotConnectedException : public TransportException {
public:
    NotConnectedException() : TransportException(QStringLiteral("Not connected")) {}
};

// The session ended while a command waited for its turn or its answer.
class DisconnectedException : public TransportException {
public:
    DisconnectedException() : TransportException(QStringLiteral("Disconnected")) {}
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

#pragma once

#include <exception>

#include <QByteArray>
#include <QString>

namespace corvane {

// The base of every typed failure below the user interface: one message, readable both as
// QString and through std::exception::what().
class CorvaneException : public std::exception {
public:
    explicit CorvaneException(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A value read from bench JSON or a stored file that cannot be turned into what the reader
// needs (a non-finite number where an integer is required). The reader's caller drops the
// frame or record that carried it.
class WireValueException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

} // namespace corvane

#pragma once

#include "domain/corvane_exception.h"

namespace corvane::cli {

// A report command cannot go on: its one-line message is for the operator, its exit code
// (ReportExit) for the script that ran it.
class ReportCommandException : public CorvaneException {
public:
    ReportCommandException(int exitCode, QString message)
        : CorvaneException(std::move(message)), m_exitCode(exitCode)
    {
    }

    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

} // namespace corvane::cli

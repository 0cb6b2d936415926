#pragma once

#include "domain/archive_failure.h"
#include "domain/corvane_exception.h"
#include "platform/file_write_failure.h"

#include <QtGlobal>

namespace corvane {

// The archive could not answer or could not take what it was given; nothing was changed.
// failure() tells the front ends what to say.
class ArchiveUnavailableException : public CorvaneException {
public:
    explicit ArchiveUnavailableException(ArchiveFailure failure)
        : CorvaneException(failure.describe()), m_failure(std::move(failure))
    {
    }

    const ArchiveFailure& failure() const noexcept { return m_failure; }

private:
    ArchiveFailure m_failure;
};

// The archive answered, but holds no run of that id.
class ArchivedRunMissingException : public CorvaneException {
public:
    explicit ArchivedRunMissingException(qint64 id)
        : CorvaneException(QStringLiteral("the archive holds no run %1").arg(id)), m_id(id)
    {
    }

    qint64 id() const noexcept { return m_id; }

private:
    qint64 m_id;
};

// An archived run could not be written into the working folder; the archive keeps it.
class ReportRestoreException : public CorvaneException {
public:
    explicit ReportRestoreException(FileWriteFailure failure)
        : CorvaneException(failure.describe()), m_failure(std::move(failure))
    {
    }

    const FileWriteFailure& failure() const noexcept { return m_failure; }

private:
    FileWriteFailure m_failure;
};

} // namespace corvane

#pragma once

#include "platform/file_write_failure.h"

#include <optional>

#include <QString>

namespace corvane {

// How the report of an ended run was stored: written to its path, or not, with the real
// cause and where the samples wait instead.
struct ReportSave {
    // The report file, when it was written and read back whole.
    std::optional<QString> reportPath;
    // Why it was not.
    std::optional<FileWriteFailure> failure;
    // When it was not: the journal that holds every sample, to be recovered at the next
    // start; none when the journal could not keep them all and they are only in memory.
    std::optional<QString> journalPath;

    bool saved() const { return reportPath.has_value(); }

    static ReportSave savedAt(QString path)
    {
        return {std::move(path), std::nullopt, std::nullopt};
    }
    static ReportSave failedWith(FileWriteFailure failure, std::optional<QString> journalPath)
    {
        return {std::nullopt, std::move(failure), std::move(journalPath)};
    }

    bool operator==(const ReportSave&) const = default;
};

} // namespace corvane

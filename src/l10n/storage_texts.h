#pragma once

#include "platform/file_write_failure.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

// Why a file did not reach the disk whole, as the operator reads it in the window and on the
// command line alike: the system's own words where it gave any. The path is not part of it.
QString fileWriteFailureText(const S& s, const FileWriteFailure& failure);
// An ended run's report was not written: why, and where its samples wait (the journal, for
// the next start) or that they are only in memory (`journalPath` none).
QString reportNotSavedText(const S& s, const FileWriteFailure& failure,
                           const std::optional<QString>& journalPath);
// The recording run's journal cannot take its samples now.
QString samplesNotReachingDiskText(const S& s, const QString& cause);
QString samplesReachDiskAgainText(const S& s);

} // namespace corvane

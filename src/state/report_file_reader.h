#pragma once

#include "domain/analysis_run.h"
#include "domain/run_summary.h"

#include <filesystem>
#include <optional>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace corvane {

// Reads report files into runs, or into their summaries. A file that cannot be read gives its
// reason instead; reading prints nothing, so files can be read on several threads and their
// lines still printed in a fixed order.
class ReportFileReader {
public:
    // A report larger than this is not one this program wrote; reading it could exhaust
    // memory, so it is skipped unread.
    static constexpr qint64 maxReportBytes = qint64(512) * 1024 * 1024;

    struct Outcome {
        // None when the file could not be read or holds no run.
        std::optional<AnalysisRun> run;
        // Why the file could not be read or decoded.
        std::optional<QString> error;
    };

    struct SummaryOutcome {
        std::optional<RunSummary> summary;
        std::optional<QString> error;
    };

    // By the file system's own name of the file, which need not be text (native_files.h).
    static Outcome read(const std::filesystem::path& path);
    // The file read whole, its figures worked out, and its samples let go at once: a
    // summary's reading holds one run's samples at a time.
    static SummaryOutcome summarise(const std::filesystem::path& path);
    // One summary per path, in the order of `paths`. The files are independent, so they are
    // read on as many threads as the machine has cores.
    static std::vector<SummaryOutcome>
    summariseAll(const std::vector<std::filesystem::path>& paths);
};

} // namespace corvane

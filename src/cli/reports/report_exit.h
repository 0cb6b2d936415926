#pragma once

namespace corvane::cli {

// The exit codes of the report commands.
namespace ReportExit {
inline constexpr int done = 0;
// A file could not be read or written.
inline constexpr int fileFailure = 1;
// The run does not hold what the command needs (the spin range of `tune`).
inline constexpr int outOfRange = 1;
// REPORT is unknown or ambiguous.
inline constexpr int badUsage = 2;
} // namespace ReportExit

} // namespace corvane::cli

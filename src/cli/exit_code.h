#pragma once

namespace corvane::cli {

// What the process tells the script that started it. The values are fixed: scripts act on them.
enum class ExitCode {
    done = 0,         // the command did its job; for `run`, the program ran to its end
    fileFailed = 1,   // a file could not be read or written
    unexpected = 1,   // an error no command expected; scripts read 1 as "it failed"
    badUsage = 2,     // the command line was wrong; nothing was touched
    limitCut = 3,     // a safety limit cut the program, the runner's or the bench's own
    benchRefused = 4, // the bench refused a command or reported a fault, or nothing was measured
    linkFailed = 5,   // no bench found, the connection failed or the link dropped
    // Stopped by SIGINT or SIGTERM: the shell's own value for a run ended by Ctrl+C.
    interrupted = 130,
};

inline int exitStatus(ExitCode code)
{
    return static_cast<int>(code);
}

} // namespace corvane::cli

// A report file from the reports folder: whatever is on disk, the reader either gives a run
// or a typed error, and a run it gives writes back to a file that reads as the same run.
#include "domain/analysis_run.h"
#include "domain/corvane_exception.h"
#include "fuzz_support.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<AnalysisRun> run;
    try {
        run = AnalysisRun::fromJsonText(fuzzing::textOf(data, size));
    } catch (const CorvaneException&) {
        return 0;
    }
    if (!run)
        return 0;

    const std::string written = run->toJsonText();
    std::optional<AnalysisRun> reread;
    try {
        reread = AnalysisRun::fromJsonText(written);
    } catch (const CorvaneException&) {
        fuzzing::brokenInvariant("a report the store wrote does not read back");
    }
    if (!reread || reread->toJsonText() != written)
        fuzzing::brokenInvariant("a report changes when it is written and read again");
    (void)run->toCsv();
    return 0;
}

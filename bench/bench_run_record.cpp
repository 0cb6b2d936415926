// The run record at its largest: one hour at 20 samples a second, 72,000 samples in nine
// columns, with readings as the bench sends them (power computed from voltage and current,
// thrust converted from kilograms, so many reals need all 17 digits). Measures writing and
// reading the report file, writing the CSV, and what loaded runs take in memory.

#include "bench_runs.h"
#include "domain/analysis_run.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace corvane;

namespace {

constexpr int columns = 9;
constexpr int storedRuns = 60;

const AnalysisRun& theRun()
{
    static const AnalysisRun run = benchdata::hourLongRun();
    return run;
}

const std::string& theReport()
{
    static const std::string text = theRun().toJsonText();
    return text;
}

long residentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void BM_WriteReportJson(benchmark::State& state)
{
    const AnalysisRun& run = theRun();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = run.toJsonText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_WriteReportJson)->Unit(benchmark::kMillisecond);

void BM_ReadReportJson(benchmark::State& state)
{
    const std::string& text = theReport();
    for (auto _ : state) {
        std::optional<AnalysisRun> run = AnalysisRun::fromJsonText(text);
        benchmark::DoNotOptimize(run);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadReportJson)->Unit(benchmark::kMillisecond);

void BM_WriteCsv(benchmark::State& state)
{
    const AnalysisRun& run = theRun();
    qsizetype characters = 0;
    for (auto _ : state) {
        const QString csv = run.toCsv();
        characters = csv.size();
        benchmark::DoNotOptimize(csv.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(characters));
}
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond);

// Reads the report 60 times and keeps every run, as a full reports folder does.
void BM_SixtyRunsInMemory(benchmark::State& state)
{
    const std::string& text = theReport();
    for (auto _ : state) {
        const long before = residentBytes();
        std::vector<AnalysisRun> runs;
        runs.reserve(storedRuns);
        for (int i = 0; i < storedRuns; ++i)
            runs.push_back(*AnalysisRun::fromJsonText(text));
        const long after = residentBytes();
        size_t held = 0;
        for (const AnalysisRun& run : runs)
            held += run.memoryBytes();
        state.counters["resident_MB"] = double(after - before) / 1e6;
        state.counters["held_MB"] = double(held) / 1e6;
        state.counters["bytes_per_value"] =
            double(runs.front().memoryBytes()) / (double(benchdata::samplesPerHour) * columns);
    }
}
BENCHMARK(BM_SixtyRunsInMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

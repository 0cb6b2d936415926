// The reports folder at its fullest and the journal's cost per sample. Loading 60 one-hour
// runs (72,000 samples each) from a warm page cache should take under a second; writing a
// journal line, with the flush to disk every 50 lines, under 2 µs per sample. Writing the
// report of a run that ended: a 10-hour run should take less than ten times a 1-hour one.

#include "bench_runs.h"
#include "platform/manual_clock.h"
#include "state/report_store.h"
#include "state/run_journal.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace corvane;
using benchdata::hourSample;
using benchdata::samplesPerHour;

namespace {

void BM_LoadReportsFolder(benchmark::State& state)
{
    const benchdata::FullFolder& folder = benchdata::fullFolder();
    ManualClock clock;
    size_t loaded = 0;
    {
        // Warms the page cache.
        ReportStore warm(
            folder.dir.path(), [] { return ReportNaming(); }, clock);
        loaded = warm.load().size();
    }
    for (auto _ : state) {
        ReportStore store(
            folder.dir.path(), [] { return ReportNaming(); }, clock);
        std::vector<ReportStore::ListedRun> runs = store.load();
        benchmark::DoNotOptimize(runs.data());
    }
    if (loaded != size_t(benchdata::storedRuns))
        state.SkipWithError("not every report loaded");
    state.SetBytesProcessed(int64_t(state.iterations()) * folder.bytes);
    state.counters["folder_MB"] = double(folder.bytes) / 1e6;
}
// The files are read on every core: CPU time counts the whole process, so it shows the work
// that wall time hides.
BENCHMARK(BM_LoadReportsFolder)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3);

// Argument 0: the journal on the disk, every 50th line asking for fdatasync. Argument 1: in
// memory (/dev/shm), where the sync is free: what the line itself costs the event loop.
void BM_JournalSample(benchmark::State& state)
{
    const bool inMemory = state.range(0) == 1;
    if (inMemory && !QDir(QStringLiteral("/dev/shm")).exists()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    QTemporaryDir dir(inMemory ? QStringLiteral("/dev/shm/corvane-bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/corvane-bench-XXXXXX"));
    const AnalysisRun run(AnalyzeMode::endurance, benchdata::FullFolder::firstStart, std::nullopt,
                          {}, {}, std::nullopt);
    const std::unique_ptr<RunJournal> journal =
        RunJournal::open(dir.filePath(QStringLiteral("bench.jsonl")), run);
    int i = 0;
    for (auto _ : state) {
        journal->addSample(hourSample(i % samplesPerHour), i * 50 / 1000.0, 60.0);
        ++i;
    }
    if (journal->fault())
        state.SkipWithError(qPrintable(*journal->fault()));
    journal->discard();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(inMemory ? "in memory" : "on disk");
}
// CPU time counts the whole process, so the pushes to the disk that the journal hands to its
// syncing thread are included; they no longer hold up the event loop.
BENCHMARK(BM_JournalSample)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Arg(0)
    ->Arg(1);

// The line alone, without the write: how much of the cost is formatting.
void BM_JournalLineText(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        std::string line =
            RunJournal::sampleLine(hourSample(i % samplesPerHour), i * 50 / 1000.0, 60.0);
        benchmark::DoNotOptimize(line.data());
        ++i;
    }
}
BENCHMARK(BM_JournalLineText)->Unit(benchmark::kMicrosecond);

// The run of `hours` hours at 20 samples a second, made once per process.
const AnalysisRun& runOfHours(int hours)
{
    static std::map<int, std::unique_ptr<AnalysisRun>> runs;
    std::unique_ptr<AnalysisRun>& run = runs[hours];
    if (!run) {
        run = std::make_unique<AnalysisRun>(
            AnalyzeMode::endurance, benchdata::FullFolder::firstStart, QStringLiteral("Corvane-01"),
            QStringLiteral("long"), ParamValues(), std::nullopt);
        for (int i = 0; i < hours * samplesPerHour; ++i)
            run->addSample(hourSample(i % samplesPerHour), i * 50 / 1000.0, 60.0);
    }
    return *run;
}

// The report of an ended run put on disk whole: serialised, written, read back. Argument:
// the run's hours.
void BM_WriteReport(benchmark::State& state)
{
    const AnalysisRun& run = runOfHours(int(state.range(0)));
    ManualClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto store = std::make_unique<ReportStore>(
            dir->path(), [] { return ReportNaming(); }, clock);
        state.ResumeTiming();
        const ReportSave save = store->finishRun(nullptr, run);
        state.PauseTiming();
        if (!save.saved())
            state.SkipWithError("the report was not written");
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["samples"] = double(run.samples().count());
}
BENCHMARK(BM_WriteReport)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the event loop pays for that write in the window, which writes on another thread: the
// naming before it and the bookkeeping after it (goal: well under 50 ms at any length).
void BM_WriteReportOnTheEventLoop(benchmark::State& state)
{
    const AnalysisRun& run = runOfHours(int(state.range(0)));
    ManualClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto store = std::make_unique<ReportStore>(
            dir->path(), [] { return ReportNaming(); }, clock);
        state.ResumeTiming();
        const ReportStore::PendingSave pending = store->beginSave(nullptr, run);
        state.PauseTiming();
        const std::optional<FileWriteFailure> written = store->writeSave(pending, run);
        state.ResumeTiming();
        const ReportSave save = store->endSave(pending, run, written);
        state.PauseTiming();
        if (!save.saved())
            state.SkipWithError("the report was not written");
        store.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
// Each iteration writes the whole report untimed: a few are enough.
BENCHMARK(BM_WriteReportOnTheEventLoop)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace

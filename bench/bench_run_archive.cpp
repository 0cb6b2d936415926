// The run archive with 10,000 one-minute runs (1,200 samples each), on a SQLite file and on a
// private PostgreSQL cluster (argument 0 and 1): a search of the test names, devices and
// benches (goal: under 50 ms), the first page the archive view's list reads when it opens —
// the count of matching runs and the newest 100 (goal: under 100 ms) — and `corvane archive
// import` of a folder of 1,000 other reports into it (goal: under 10 s; once, as a second
// import would find them all there). Filling the archive is not measured: it is done once per
// backend, before the first of its benchmarks.

#include "bench_runs.h"
#include "cli/archive_import.h"
#include "l10n/s.h"
#include "state/archive_backends.h"
#include "state/archive_location.h"
#include "state/run_archive.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace corvane;

namespace {

constexpr int archivedRuns = 10'000;
constexpr int importedRuns = 1'000;
constexpr int samplesPerMinute = 1'200;
constexpr qint64 firstStart = 1741338303120456;
constexpr qint64 quarterHourMicros = qint64(15) * 60 * 1000 * 1000;
// The reports of a fill go to the archive in transactions of this many.
constexpr std::size_t fillBatch = 500;

const std::array<const char*, 8> testNames{
    "Prop A 5x4.5 tri-blade", "Prop B 5x4.3",    "Prop C 5.1x3.6", "Hover check",
    "Endurance at 60 %",      "KV after rewind", "Thermal soak",   "Efficiency map"};
const std::array<const char*, 6> motors{"2207 1750KV", "2306 2400KV", "2806 1300KV",
                                        "1404 3800KV", "2212 920KV",  "3115 900KV"};
const std::array<const char*, 4> benches{"Corvane-01", "Corvane-02", "Lab bench east",
                                         "Lab bench west"};
const std::array<AnalyzeMode, 4> programs{AnalyzeMode::sweep, AnalyzeMode::endurance,
                                          AnalyzeMode::mapping, AnalyzeMode::efficiency};

// The i-th run's report: one minute at 20 samples a second, its start a quarter of an hour
// after the previous run's, its names and program cycling through the lab's.
QByteArray oneMinuteReport(int i)
{
    MotorProfile profile;
    profile.name = QString::fromUtf8(motors[size_t(i) % motors.size()]);
    profile.cells = 6;
    AnalysisRun run(programs[size_t(i) % programs.size()], firstStart + i * quarterHourMicros,
                    QString::fromUtf8(benches[size_t(i / 7) % benches.size()]),
                    QString::fromUtf8(testNames[size_t(i / 3) % testNames.size()]), {}, profile);
    for (int sample = 0; sample < samplesPerMinute; ++sample)
        run.addSample(benchdata::hourSample(sample), sample * 50 / 1000.0, 50.0);
    run.setCompleted(true);
    return QByteArray::fromStdString(run.toJsonText());
}

// Where a backend's archives are made: SQLite files in a folder of the benchmark's own, or
// databases of a private cluster.
class Backend {
public:
    explicit Backend(bool postgresql)
    {
        if (postgresql)
            m_cluster = std::make_unique<testing::PostgresCluster>();
    }

    std::optional<ArchiveLocation> freshArchive()
    {
        if (!m_cluster) {
            ArchiveLocation where;
            where.sqlitePath =
                QDir(m_folder.path()).filePath(QStringLiteral("archive-%1.sqlite").arg(++m_made));
            return where;
        }
        if (!m_cluster->running())
            return std::nullopt;
        return m_cluster->freshDatabase();
    }

    QString error() const
    {
        return m_cluster ? m_cluster->error() : QStringLiteral("no folder for SQLite");
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<testing::PostgresCluster> m_cluster;
    int m_made = 0;
};

// The 10,000 runs, put in once per backend.
struct FilledArchive {
    Backend backend;
    std::unique_ptr<RunArchive> archive;
    QString error;

    explicit FilledArchive(bool postgresql) : backend(postgresql)
    {
        const std::optional<ArchiveLocation> where = backend.freshArchive();
        if (!where) {
            error = backend.error();
            return;
        }
        archive = RunArchive::open(*where);
        std::vector<QByteArray> batch;
        for (int i = 0; i < archivedRuns; ++i) {
            batch.push_back(oneMinuteReport(i));
            if (batch.size() == fillBatch || i + 1 == archivedRuns) {
                archive->putAll(batch);
                batch.clear();
            }
        }
    }
};

// By backend; let go before the application, whose drivers their connections use.
std::array<std::unique_ptr<FilledArchive>, 2> filledArchives;

FilledArchive& filled(bool postgresql)
{
    std::unique_ptr<FilledArchive>& archive = filledArchives[postgresql ? 1 : 0];
    if (!archive)
        archive = std::make_unique<FilledArchive>(postgresql);
    return *archive;
}

// What a list over `query` reads to show its first rows: how many match, and the first page.
int firstPage(const RunArchive& archive, ArchiveQuery query)
{
    query.offset = 0;
    query.limit = 100;
    const int total = archive.count(query);
    const std::vector<ArchivedRun> rows = archive.find(query);
    benchmark::DoNotOptimize(rows.data());
    return total;
}

void measurePage(benchmark::State& state, const ArchiveQuery& query)
{
    FilledArchive& archive = filled(state.range(0) == 1);
    if (!archive.archive) {
        state.SkipWithError(qPrintable(archive.error));
        return;
    }
    int total = 0;
    for (auto _ : state)
        total = firstPage(*archive.archive, query);
    state.counters["matching"] = total;
    state.counters["archived"] = archive.archive->count({});
}

void BM_ArchiveSearch(benchmark::State& state)
{
    // Two words, each matched by its beginning: a test name's and a device's.
    ArchiveQuery query;
    query.search = QStringLiteral("prop 2306");
    measurePage(state, query);
}
BENCHMARK(BM_ArchiveSearch)
    ->ArgName("postgresql")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ArchiveFirstPage(benchmark::State& state)
{
    measurePage(state, ArchiveQuery{});
}
BENCHMARK(BM_ArchiveFirstPage)
    ->ArgName("postgresql")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 1,000 report files, written once.
const QTemporaryDir& importFolder()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        for (int i = 0; i < importedRuns; ++i) {
            QFile file(QDir(made.path()).filePath(QStringLiteral("run-%1.json").arg(i)));
            if (file.open(QIODevice::WriteOnly))
                file.write(oneMinuteReport(archivedRuns + i));
        }
        return made;
    }();
    return folder;
}

void BM_ArchiveImport(benchmark::State& state)
{
    const QString folder = importFolder().path();
    FilledArchive& archive = filled(state.range(0) == 1);
    if (!archive.archive) {
        state.SkipWithError(qPrintable(archive.error));
        return;
    }
    state.counters["archived"] = archive.archive->count({});
    cli::ArchiveImport imported;
    for (auto _ : state)
        imported = cli::importReportFolder(*archive.archive, folder, S::english());
    if (imported.added != importedRuns)
        state.SkipWithError("not every report was imported");
    state.counters["added"] = double(imported.added);
}
// Registered last: the archives hold 11,000 runs after it.
BENCHMARK(BM_ArchiveImport)
    ->ArgName("postgresql")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The SQL drivers are plugins, found through the application.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (std::unique_ptr<FilledArchive>& archive : filledArchives)
        archive.reset();
    return 0;
}

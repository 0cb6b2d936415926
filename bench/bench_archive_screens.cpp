// The archive offscreen with 60 one-hour reports (72,000 samples each) in the folder: the
// Results tab's paint after switching to it, with 60 and with 600 reports (goals for the first
// visit: under 30 ms and under 100 ms; first_visit_ms is that one, the time the mean of later
// visits), the list built when the
// folder has been read (paid once, before the tab is first shown), the report page of one such
// run (goal: under 300 ms; the compare page has bench_compare_screen), and one run exported as a
// PDF (goal: under 500 ms) with the longest the event loop went unserved meanwhile (the window
// must not freeze).

#include "bench_runs.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"
#include "ui/export/report_export.h"
#include "ui/screens/report/report_screen.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_navigator.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "ui/window_rig.h"

#include <benchmark/benchmark.h>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <qcoro/qcorotask.h>

using namespace corvane;

namespace {

// The application on the virtual bench with the full folder, read at once.
struct FullArchive {
    ManualClock clock;
    SimRadio radio{clock};
    MemoryPreferences preferences;
    std::unique_ptr<AppComposition> app;

    explicit FullArchive(int reports = benchdata::storedRuns)
    {
        putVirtualBenchOnAir(radio, clock);
        app = std::make_unique<AppComposition>(clock, radio, preferences,
                                               benchdata::folderOf(reports).dir.path());
    }
};

// Argument: the reports in the folder.
void BM_ResultsTabFirstPaint(benchmark::State& bench)
{
    FullArchive archive(int(bench.range(0)));
    CorvaneApp window(*archive.app, archive.preferences, archive.clock);
    window.resize(1280, 800);
    window.show();
    window.repaint();
    bool first = true;
    for (auto _ : bench) {
        QElapsedTimer visit;
        visit.start();
        window.context().navigator.go(AppTab::results);
        window.repaint();
        if (std::exchange(first, false))
            bench.counters["first_visit_ms"] = double(visit.nsecsElapsed()) / 1e6;
        bench.PauseTiming();
        window.context().navigator.go(AppTab::device);
        window.repaint();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_ResultsTabFirstPaint)
    ->Arg(benchdata::storedRuns)
    ->Arg(benchdata::archivedRuns)
    ->Unit(benchmark::kMillisecond);

// The window built over a folder already read: every screen, the Results tab's list of 60
// runs with each run's figures among them.
void BM_WindowOverAFullFolder(benchmark::State& bench)
{
    FullArchive archive;
    for (auto _ : bench) {
        CorvaneApp window(*archive.app, archive.preferences, archive.clock);
        window.resize(1280, 800);
        window.show();
        window.repaint();
    }
}
BENCHMARK(BM_WindowOverAFullFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

class ChosenPath final : public FileDialogs {
public:
    explicit ChosenPath(QString path) : m_path(std::move(path)) {}

    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&,
                                        const QString&) override
    {
        return m_path;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }

private:
    QString m_path;
};

class NoDesktop final : public DesktopShare {
public:
    bool hand(const QString&) override { return true; }
    QString folder() const override { return QDir::tempPath(); }
};

// A report page of a one-hour run, built, laid out and drawn at 1280x900 (goal: under 300 ms):
// an endurance run (one settled step), and a mapping run of 120 steps, whose table and step
// markers are drawn too.
void openOneHourReport(benchmark::State& bench, const AnalysisRun& hour)
{
    const StoredRun run = std::make_shared<const AnalysisRun>(hour);
    testing::WindowRig rig;
    ChosenPath dialogs(QDir::tempPath());
    NoDesktop share;
    ReportExport exporter(dialogs, share);
    QImage image(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        ReportScreen page(rig.context, run, exporter);
        page.resize(1280, 900);
        image.fill(ThemeColors::page());
        page.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
void BM_OpenOneHourReport(benchmark::State& bench)
{
    openOneHourReport(bench, benchdata::hourLongRun());
}
BENCHMARK(BM_OpenOneHourReport)->Unit(benchmark::kMillisecond);

void BM_OpenOneHourSteppedReport(benchmark::State& bench)
{
    openOneHourReport(bench, benchdata::hourLongMapping());
}
BENCHMARK(BM_OpenOneHourSteppedReport)->Unit(benchmark::kMillisecond);

void BM_ExportOneHourPdf(benchmark::State& bench)
{
    const StoredRun run = std::make_shared<const AnalysisRun>(benchdata::hourLongRun());
    QTemporaryDir dir;
    ChosenPath dialogs(dir.filePath(QStringLiteral("hour.pdf")));
    NoDesktop share;
    ReportExport exporter(dialogs, share);
    // A tick every millisecond while the export runs: the widest gap between two is how long
    // the window could not have answered.
    QTimer ticker;
    ticker.setInterval(1);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    for (auto _ : bench) {
        longestGap = 0;
        sinceTick.start();
        ticker.start();
        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, run, QStringLiteral("hour"), std::nullopt, ReportFormat::pdf, S::english()));
        ticker.stop();
        if (outcome.kind != ExportOutcome::Kind::saved)
            bench.SkipWithError("the export failed");
    }
    bench.counters["longest_stall_ms"] = double(longestGap);
}
BENCHMARK(BM_ExportOneHourPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ThemeStyle::apply(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

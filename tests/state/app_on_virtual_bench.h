#pragma once

#include "device/device_client.h"
#include "platform/file_writer.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"
#include "sim/virtual_bench_peripheral.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "support/task_probe.h"

#include <memory>
#include <optional>

#include <QDir>
#include <QTemporaryDir>

namespace corvane::testing {

// The application as the product builds it, on the simulated radio with one virtual bench
// on the air, in a manual clock's time, with preferences in memory, and a reports folder and
// a run archive of its own. `restart()` ends the application and starts it again on the same
// folder, archive and preferences, as after a crash or a quit.
class AppOnVirtualBench {
public:
    // `reportsFolder` replaces the test's own folder (empty: no storage at all).
    // `reading`: the window has the reports read on another thread. `reportWriter` puts the
    // reports on disk; it must outlive the fixture.
    explicit AppOnVirtualBench(VirtualBenchConfig config = {},
                               std::optional<QString> reportsFolder = std::nullopt,
                               ReportsReading reading = ReportsReading::atOnce,
                               const FileWriter& reportWriter = FileWriter::standard())
        : m_config(std::move(config)), m_radio(clock), m_reportsFolder(std::move(reportsFolder)),
          m_reading(reading), m_writer(reportWriter)
    {
        m_bench = putVirtualBenchOnAir(m_radio, clock, m_config);
        start();
        ArchiveLocation archive;
        archive.sqlitePath = m_archiveFolder.filePath(QStringLiteral("archive.sqlite"));
        m_app->archive().setLocation(archive);
    }

    AppComposition& composition() const { return *m_app; }
    AppState& state() const { return m_app->appState(); }
    DeviceClient& device() const { return m_app->device(); }
    BenchFirmware& firmware() const { return m_bench->firmware(); }
    // The bench on the air, to switch its faults while it runs.
    VirtualBenchPeripheral& bench() const { return *m_bench; }
    const VirtualBenchConfig& config() const { return m_config; }
    MemoryPreferences& preferences() { return m_preferences; }
    QString folder() const { return m_folder.path(); }
    SimRadio& radio() { return m_radio; }

    // Connects and waits until the state has the bench's profiles and status.
    bool connect()
    {
        TaskProbe<void> connecting(device().connectToDevice(benchDevice()));
        run(1'500);
        return connecting.succeeded() && device().statusSeen() && !state().profiles().isEmpty();
    }

    BleDevice benchDevice() const
    {
        return BleDevice{m_config.address, m_config.advertisedName(), -60, {}};
    }

    // Arms and waits until the bench's status words say armed.
    bool arm()
    {
        TaskProbe<void> arming(state().arm());
        run(300);
        return arming.succeeded() && state().armed();
    }

    void run(qint64 ms) { clock.advance(ms); }

    // The listed run with its samples, as a page opening it gets them; read at once when
    // the reports are read in the background too. None when it could not be read.
    StoredRun opened(const ListedReport& report) const
    {
        StoredRun run;
        QObject receiver;
        state().openRun(report, &receiver, [&run](StoredRun read) { run = std::move(read); });
        state().finishFileWork();
        return run;
    }
    // The run listed last, with its samples.
    StoredRun newestOpened() const
    {
        return state().runs().empty() ? nullptr : opened(state().runs().back());
    }

    void restart()
    {
        m_app.reset();
        start();
    }

    QString reportPath(const AnalysisRun& run) const
    {
        return QDir(folder()).filePath(state().reportFileBase(run) + QStringLiteral(".json"));
    }
    QString reportPath(const RunSummary& report) const
    {
        return QDir(folder()).filePath(state().reportFileBase(report) + QStringLiteral(".json"));
    }

    QStringList files(const QString& pattern) const
    {
        return QDir(folder()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    ManualClock clock;

private:
    void start()
    {
        m_app = std::make_unique<AppComposition>(clock, m_radio, m_preferences,
                                                 m_reportsFolder.value_or(m_folder.path()),
                                                 m_reading, m_writer);
    }

    VirtualBenchConfig m_config;
    SimRadio m_radio;
    std::shared_ptr<VirtualBenchPeripheral> m_bench;
    MemoryPreferences m_preferences;
    QTemporaryDir m_folder;
    QTemporaryDir m_archiveFolder;
    std::optional<QString> m_reportsFolder;
    ReportsReading m_reading;
    const FileWriter& m_writer;
    std::unique_ptr<AppComposition> m_app;
};

} // namespace corvane::testing

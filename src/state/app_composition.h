#pragma once

#include "reports_reading.h"

#include <memory>

#include <QString>

namespace corvane {

class AppState;
class ArchiveKeeper;
class BenchScan;
class BleCentral;
class Clock;
class DeviceClient;
class FileWriter;
class ExportSettings;
class LocaleProvider;
class Preferences;
class ReportFolderWatcher;
class ReportStore;
class SeriesSelection;
class VirtualBenchChoice;

// The long-lived objects of the application, made in start-up order and handed to each
// other: the build label, the export settings, the run archive, the report store (naming its
// files through the export settings, pruning into the archive), the device client, the language
// choice, the application state, the watcher of the reports folder and the scan. The product passes
// the real clock, Bluetooth, settings and documents folder; a test passes a manual clock, the
// simulated radio, preferences in memory and a folder of its own, and gets the very same graph.
// `reportWriter` (which must outlive the graph) puts the reports on disk.
class AppComposition {
public:
    AppComposition(Clock& clock, BleCentral& central, Preferences& preferences,
                   const QString& reportsFolder,
                   ReportsReading reportsReading = ReportsReading::atOnce);
    AppComposition(Clock& clock, BleCentral& central, Preferences& preferences,
                   const QString& reportsFolder, ReportsReading reportsReading,
                   const FileWriter& reportWriter);
    // Ends the session before the state that listens to it goes.
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    ExportSettings& exportSettings() const { return *m_exportSettings; }
    // Where the archive is (the preferences say; this computer's by default) and its status.
    ArchiveKeeper& archive() const { return *m_archive; }
    ReportStore& reportStore() const { return *m_reportStore; }
    DeviceClient& device() const { return *m_device; }
    LocaleProvider& localeProvider() const { return *m_localeProvider; }
    AppState& appState() const { return *m_appState; }
    // The devices around, for the connection screen.
    BenchScan& scan() const { return *m_scan; }
    // Whether the session runs on the virtual bench, and the offer of it; start-up fills it in.
    // Once it is in use the real bench's cached profiles are left alone.
    VirtualBenchChoice& virtualBench() const { return *m_virtualBench; }
    // Keeps the reports list in step with what other programs do in the reports folder.
    ReportFolderWatcher& reportFolderWatcher() const { return *m_reportFolderWatcher; }
    // The series each kind of run shows on its chart, shared by every screen this session.
    SeriesSelection& seriesSelection() const { return *m_seriesSelection; }

private:
    std::unique_ptr<ExportSettings> m_exportSettings;
    std::unique_ptr<ArchiveKeeper> m_archive;
    std::unique_ptr<ReportStore> m_reportStore;
    std::unique_ptr<DeviceClient> m_device;
    std::unique_ptr<LocaleProvider> m_localeProvider;
    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<ReportFolderWatcher> m_reportFolderWatcher;
    std::unique_ptr<BenchScan> m_scan;
    std::unique_ptr<VirtualBenchChoice> m_virtualBench;
    std::unique_ptr<SeriesSelection> m_seriesSelection;
};

} // namespace corvane

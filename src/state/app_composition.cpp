/*
 * Builds the application's objects in the constructor body, each after the ones it takes by
 * reference, and winds them down in a fixed order. The members own the objects; the clock, radio,
 * preferences and report writer come from outside and are only referred to here.
 */
#include "app_composition.h"

#include "app_build.h"
#include "app_state.h"
#include "archive_keeper.h"
#include "bench_scan.h"
#include "device/device_client.h"
#include "export_settings.h"
#include "locale_provider.h"
#include "platform/file_writer.h"
#include "report_folder_watcher.h"
#include "report_store.h"
#include "series_selection.h"
#include "state_logging.h"
#include "transport/ble_central.h"
#include "virtual_bench_choice.h"

#include <exception>

#include <QtDebug>

namespace corvane {

namespace {

void turnOnBluetoothLogging(BleCentral& central)
{
    // The logging only helps diagnosis, so a radio that cannot provide it costs a warning, not the
    // start-up.
    try {
        central.setDiagnosticLogging(true);
    } catch (const std::exception& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("BLE logging unavailable: %1").arg(QString::fromUtf8(error.what()));
    }
}

} // namespace

AppComposition::AppComposition(Clock& clock, BleCentral& central, Preferences& preferences,
                               const QString& reportsFolder, ReportsReading reportsReading)
    : AppComposition(clock, central, preferences, reportsFolder, reportsReading,
                     FileWriter::standard())
{
}

AppComposition::AppComposition(Clock& clock, BleCentral& central, Preferences& preferences,
                               const QString& reportsFolder, ReportsReading reportsReading,
                               const FileWriter& reportWriter)
{
    turnOnBluetoothLogging(central);
    AppBuild::load();
    m_exportSettings = std::make_unique<ExportSettings>(preferences);
    ExportSettings& exportSettings = *m_exportSettings;
    m_archive = std::make_unique<ArchiveKeeper>(preferences, clock);
    // The naming is asked for through the lambda at each use, so a changed export setting applies
    // to the next report without rebuilding the store.
    m_reportStore = std::make_unique<ReportStore>(
        reportsFolder, [&exportSettings] { return exportSettings.naming(); }, clock, reportWriter,
        m_archive.get());
    m_device = std::make_unique<DeviceClient>(central, clock);
    m_localeProvider = std::make_unique<LocaleProvider>(preferences);
    m_appState = std::make_unique<AppState>(*m_device, *m_reportStore, *m_archive, preferences,
                                            clock, reportsReading);
    m_reportFolderWatcher = std::make_unique<ReportFolderWatcher>(clock, *m_appState);
    m_scan = std::make_unique<BenchScan>(central, clock);
    m_virtualBench = std::make_unique<VirtualBenchChoice>();
    // The command line keeps its virtual sessions out of the settings altogether; the window
    // shares them with the real bench, so only the profile cache is kept apart.
    QObject::connect(m_virtualBench.get(), &VirtualBenchChoice::changed, m_appState.get(),
                     [choice = m_virtualBench.get(), state = m_appState.get()] {
                         // Nothing here undoes this: going back to a real bench later does not
                         // reach the profile cache through this slot.
                         if (choice->inUse())
                             state->leaveProfileCacheAlone();
                     });
    m_appState->setVirtualBench(m_virtualBench.get());
    m_seriesSelection = std::make_unique<SeriesSelection>();
}

AppComposition::~AppComposition()
{
    // The scan and the watcher go first; the watcher refers to the state, which must still be
    // whole when it stops.
    m_scan.reset();
    m_reportFolderWatcher.reset();
    // The state drops its subscriptions before the device ends the session, so it does not react
    // to that end as to a lost link.
    m_appState->dispose();
    // Every wait inside the session ends here, and what resumes from it finds the state alive.
    m_device->dispose();
}

} // namespace corvane

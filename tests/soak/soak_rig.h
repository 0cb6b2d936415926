#pragma once

#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_bench_peripheral.h"
#include "state/app_composition.h"
#include "support/faulty_file_writer.h"
#include "transport/ble_records.h"

#include <functional>
#include <memory>

#include <QString>

namespace corvane {

class AppState;
class DeviceClient;

namespace soak {

// The application as the product builds it (AppComposition) on the simulated radio with one
// virtual bench, preferences in memory and a reports folder, all in a manual clock's time.
// The bench and the folder outlive the application, which can be ended and started again.
class SoakRig {
public:
    SoakRig(ManualClock& clock, QString reportsFolder);
    ~SoakRig();

    AppState& state() const;
    DeviceClient& device() const;
    VirtualBenchPeripheral& bench() const { return *m_bench; }
    BleDevice benchDevice() const;
    const QString& reportsFolder() const { return m_folder; }
    // How the application's reports reach the disk; its faults can be switched.
    testing::FaultyFileWriter& reportWriter() { return m_writer; }

    // Called after every start, so observers can subscribe to the new objects.
    void onStarted(std::function<void()> started) { m_started = std::move(started); }
    void stop();
    void start();

private:
    ManualClock& m_clock;
    SimRadio m_radio;
    std::shared_ptr<VirtualBenchPeripheral> m_bench;
    MemoryPreferences m_preferences;
    QString m_folder;
    testing::FaultyFileWriter m_writer;
    std::unique_ptr<AppComposition> m_app;
    std::function<void()> m_started;
};

} // namespace soak
} // namespace corvane

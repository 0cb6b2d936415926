/*
 * Builds the application over a radio, bench, preferences and file writer that the rig itself
 * keeps, so stop() followed by start() gives a new application in the same surroundings.
 */
#include "soak_rig.h"

#include "sim/virtual_air.h"
#include "state/app_state.h"

namespace corvane::soak {

SoakRig::SoakRig(ManualClock& clock, QString reportsFolder)
    : m_clock(clock), m_radio(clock), m_bench(putVirtualBenchOnAir(m_radio, clock)),
      m_folder(std::move(reportsFolder))
{
    start();
}

SoakRig::~SoakRig()
{
    stop();
}

AppState& SoakRig::state() const
{
    return m_app->appState();
}

DeviceClient& SoakRig::device() const
{
    return m_app->device();
}

BleDevice SoakRig::benchDevice() const
{
    return BleDevice{m_bench->id(), m_bench->firmware().advertisedName(), -60, {}};
}

void SoakRig::stop()
{
    m_app.reset();
}

void SoakRig::start()
{
    m_app = std::make_unique<AppComposition>(m_clock, m_radio, m_preferences, m_folder,
                                             ReportsReading::atOnce, m_writer);
    // No callback can be set before the constructor's own start(), so it first runs at a later
    // one.
    if (m_started)
        m_started();
}

} // namespace corvane::soak

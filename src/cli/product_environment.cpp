#include "product_environment.h"

#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "platform/settings_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "transport/qt_ble_central.h"

#include <array>

namespace corvane::cli {

namespace {

std::unique_ptr<Preferences> virtualSessionPreferences()
{
    const SettingsPreferences stored;
    auto preferences = std::make_unique<MemoryPreferences>();
    for (const char* key : {"languageCode", "reportNaming"}) {
        if (const std::optional<QString> value = stored.value(QLatin1String(key)))
            preferences->setValue(QLatin1String(key), *value);
    }
    return preferences;
}

} // namespace

ProductEnvironment::ProductEnvironment(const CommonOptions& options)
    : m_virtualBench(options.virtualBench || options.virtualTime)
{
    if (options.virtualTime) {
        auto manual = std::make_unique<ManualClock>(QDateTime::currentDateTime());
        m_virtualClock = manual.get();
        m_clock = std::move(manual);
    } else {
        m_clock = std::make_unique<QtClock>();
    }
    if (m_virtualBench)
        m_preferences = virtualSessionPreferences();
    else
        m_preferences = std::make_unique<SettingsPreferences>();
}

ProductEnvironment::~ProductEnvironment() = default;

BleCentral& ProductEnvironment::central()
{
    if (!m_central) {
        if (m_virtualBench) {
            auto radio = std::make_unique<SimRadio>(*m_clock);
            putVirtualBenchOnAir(*radio, *m_clock);
            m_central = std::move(radio);
        } else {
            m_central = std::make_unique<QtBleCentral>(*m_clock);
        }
    }
    return *m_central;
}

} // namespace corvane::cli

/*
 * Builds the clock, preferences and radio a command runs on, from its options and the bridge
 * variable. The constructor settles which kind of session it is and makes the clock first, since
 * the radio made later holds to it. central() builds the radio on its first call and puts the
 * virtual and bridged benches on its air; later calls return the same one.
 */
#include "product_environment.h"

#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "platform/settings_preferences.h"
#include "sim/bench_bridge.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_peripheral.h"
#include "transport/qt_ble_central.h"

#include <array>

#include <QLoggingCategory>

namespace corvane::cli {

namespace {

Q_LOGGING_CATEGORY(lcEnvironment, "corvane.cli.environment", QtInfoMsg)

bool bridgeListed()
{
    // A variable holding only spaces counts as unset.
    return !qEnvironmentVariable(BenchBridge::environmentVariable).trimmed().isEmpty();
}

std::unique_ptr<Preferences> virtualSessionPreferences()
{
    const SettingsPreferences stored;
    auto preferences = std::make_unique<MemoryPreferences>();
    for (const char* key : {"languageCode", "reportNaming", "thrustUnit", "temperatureUnit"}) {
        if (const std::optional<QString> value = stored.value(QLatin1String(key)))
            preferences->setValue(QLatin1String(key), *value);
    }
    return preferences;
}

} // namespace

// Virtual time implies the virtual bench and rules out the bridge: with both asked for,
// m_virtualBench is true and m_bridged false.
ProductEnvironment::ProductEnvironment(const CommonOptions& options)
    : m_virtualBench(options.virtualBench || options.virtualTime),
      m_bridged(bridgeListed() && !options.virtualTime), m_log(options.log)
{
    if (bridgeListed() && options.virtualTime && m_log) {
        qCInfo(lcEnvironment).noquote()
            << QStringLiteral("Bluetooth: the bench bridge is left out in virtual time");
    }
    if (options.virtualTime) {
        auto manual = std::make_unique<ManualClock>(QDateTime::currentDateTime());
        // Taken before the move; m_clock owns the clock, and the pointer stays null in real time.
        m_virtualClock = manual.get();
        m_clock = std::move(manual);
    } else {
        m_clock = std::make_unique<QtClock>();
    }
    if (m_virtualBench || m_bridged)
        m_preferences = virtualSessionPreferences();
    else
        m_preferences = std::make_unique<SettingsPreferences>();
}

// Defined here, where BenchBridge is a complete type; the header only declares it.
ProductEnvironment::~ProductEnvironment() = default;

BleCentral& ProductEnvironment::central()
{
    if (!m_central) {
        if (m_virtualBench || m_bridged) {
            // Kept as a SimRadio while the benches join; moving the pointer afterwards leaves the
            // radio's address unchanged.
            auto radio = std::make_unique<SimRadio>(*m_clock);
            if (m_virtualBench) {
                m_virtualOne =
                    putVirtualBenchOnAir(*radio, *m_clock, VirtualBenchConfig::keptInAppData());
            }
            if (m_bridged) {
                m_bridge = BenchBridge::fromEnvironment(*radio, *m_clock);
                if (m_log) {
                    qCInfo(lcEnvironment).noquote()
                        << QStringLiteral("Bluetooth: the simulated radio, with %1%2")
                               .arg(m_bridge->description(),
                                    m_virtualBench ? QStringLiteral(" and the virtual bench")
                                                   : QString());
                }
            }
            m_central = std::move(radio);
        } else {
            m_central = std::make_unique<QtBleCentral>(*m_clock);
        }
    }
    return *m_central;
}

std::function<void(double grams)> ProductEnvironment::massHand()
{
    // Callers must test for the empty function, which a session with only bridged benches gets
    // too.
    if (!m_virtualBench)
        return {};
    return [this](double grams) {
        // Before the first central() call there is no bench to put the mass on.
        if (m_virtualOne)
            m_virtualOne->setPlacedMass(grams);
    };
}

} // namespace corvane::cli

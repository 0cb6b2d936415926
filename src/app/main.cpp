// Start-up: the toolkit and its theme, the clock, the Bluetooth central (real, or the
// simulated radio with the virtual bench on the air when CORVANE_VIRTUAL_BENCH=1 or --virtual,
// and the bench processes listed in CORVANE_BENCH_BRIDGE), the settings store, the
// application's long-lived objects in their order, and then the window. A session on the real
// adapter can still move to the virtual bench later, when the window offers it.

#include "device/device_client.h"
#include "platform/qt_clock.h"
#include "platform/screen_saver_keep_awake.h"
#include "platform/settings_preferences.h"
#include "platform/signal_watcher.h"
#include "sim/bench_bridge.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_build.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/armed_keep_awake.h"
#include "state/locale_provider.h"
#include "state/report_store.h"
#include "state/virtual_bench_choice.h"
#include "transport/central_switch.h"
#include "transport/qt_ble_central.h"
#include "ui/shell/corvane_app.h"
#include "ui/theme/theme_style.h"

#include <memory>

#include <QApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "corvane.startup")

// A process ended by a signal: the shell's own value for Ctrl+C.
constexpr int interruptedExitStatus = 130;

bool virtualBenchWanted()
{
    return qEnvironmentVariable("CORVANE_VIRTUAL_BENCH") == QLatin1String("1") ||
           QCoreApplication::arguments().contains(QStringLiteral("--virtual"));
}

bool bridgeWanted()
{
    return !qEnvironmentVariable(corvane::BenchBridge::environmentVariable).trimmed().isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace corvane;

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("MotorTestBench"));
    // Lets the desktop match the window to its menu entry and icon (Wayland has no window class).
    QGuiApplication::setDesktopFileName(QStringLiteral("app.corvane.MotorTestBench"));
    ThemeStyle::apply(application);

    QtClock clock;
    std::unique_ptr<BleCentral> platform;
    // After the central: the bridged benches leave its air first.
    std::unique_ptr<BenchBridge> bridge;
    QString bluetooth = QStringLiteral("the system adapter");
    // The bench on the simulated air, whose propeller the window's KV answer takes off.
    std::shared_ptr<VirtualBenchPeripheral> virtualOne;
    if (virtualBenchWanted() || bridgeWanted()) {
        auto radio = std::make_unique<SimRadio>(clock);
        QStringList onAir;
        if (virtualBenchWanted()) {
            virtualOne = putVirtualBenchOnAir(*radio, clock, VirtualBenchConfig::keptInAppData());
            onAir.append(QStringLiteral("the virtual bench"));
        }
        if (bridgeWanted()) {
            bridge = BenchBridge::fromEnvironment(*radio, clock);
            onAir.append(bridge->description());
        }
        bluetooth = QStringLiteral("the simulated radio, with %1 on the air")
                        .arg(onAir.join(QStringLiteral(" and ")));
        platform = std::move(radio);
    } else {
        platform = std::make_unique<QtBleCentral>(clock);
    }
    // The air the virtual bench is put on when the window's offer is taken; it outlives the
    // switch, which may be forwarding to it.
    std::unique_ptr<SimRadio> laterAir;
    CentralSwitch central(*platform);
    SettingsPreferences preferences;

    AppComposition composition(clock, central, preferences, ReportStore::defaultFolder(),
                               ReportsReading::inBackground);
    VirtualBenchChoice& virtualBench = composition.virtualBench();
    const auto propellerHand = [&virtualOne](bool mounted) {
        if (virtualOne)
            virtualOne->setPropellerMounted(mounted);
    };
    const auto massHand = [&virtualOne](double grams) {
        if (virtualOne)
            virtualOne->setPlacedMass(grams);
    };
    if (virtualBenchWanted()) {
        virtualBench.markInUse();
        virtualBench.setPropellerHand(propellerHand);
        virtualBench.setMassHand(massHand);
    } else if (!bridgeWanted()) {
        // Offered only while the adapter cannot be used, so no link is open on it then.
        virtualBench.setPropellerHand(propellerHand);
        virtualBench.setMassHand(massHand);
        virtualBench.setPutOnAir([&laterAir, &central, &clock, &virtualOne] {
            laterAir = std::make_unique<SimRadio>(clock);
            virtualOne =
                putVirtualBenchOnAir(*laterAir, clock, VirtualBenchConfig::keptInAppData());
            central.switchTo(*laterAir);
            qCInfo(lcStartup).noquote()
                << QStringLiteral("Bluetooth: the simulated radio, with the virtual bench on the "
                                  "air, chosen in the window (real time)");
        });
    }
    const AppState& state = composition.appState();
    qCInfo(lcStartup).noquote()
        << QStringLiteral("Corvane Motor Test Bench %1").arg(AppBuild::versionLabel());
    qCInfo(lcStartup).noquote() << QStringLiteral("Bluetooth: ") + bluetooth;
    qCInfo(lcStartup).noquote() << QStringLiteral("Reports: %1")
                                       .arg(state.reportsFolder().value_or(
                                           QStringLiteral("no storage")));
    qCInfo(lcStartup).noquote() << QStringLiteral("Language: %1")
                                       .arg(composition.localeProvider().locale()
                                                ? composition.localeProvider().locale()->name()
                                                : QStringLiteral("the system's"));
    qCInfo(lcStartup).noquote()
        << QStringLiteral("Ready: %1 cached motor profiles").arg(state.profiles().size());

    // Before the window, so it goes after it: a window that puts the motor down on closing
    // lets the display sleep through that, and whatever is still held is given back here.
    ScreenSaverKeepAwake keepAwake(QCoreApplication::applicationName(),
                                   QStringLiteral("A motor is armed on the test bench"));
    const ArmedKeepAwake armedKeepAwake(composition.appState(), keepAwake);

    CorvaneApp window(composition, preferences, clock);
    // SIGINT, SIGTERM and the end of the desktop session close the window as its close button
    // does, so the bench is put down first; a second signal ends the process at once.
    const SignalWatcher interrupts(interruptedExitStatus, [&window] { window.close(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.close(); });
    window.show();
    return application.exec();
}

// The real Bluetooth path, measured: QtBleCentral on QtBluetooth's BlueZ backend, against the
// BlueZ stand-in of the tests relaying corvane-virtual-bench. Real time, so a measuring
// program rather than a Google Benchmark loop:
//   - the time from the start of a scan to a subscribed link (scan, sighting, connection,
//     services, MTU, subscription), over several rounds;
//   - samples per second from the bench to the application state at shorter and shorter
//     sample periods, with every relayed sample accounted for.
// Needs dbus-daemon and python3-dbusmock (scripts/setup). Arguments are ignored.

#include "bluez/bluez_rig.h"
#include "device/device_client.h"
#include "domain/motor_profile.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "sim/virtual_bench_config.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "transport/ble_transport.h"
#include "transport/qt_ble_central.h"
#include "transport/scan_session.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Applies to each wait on its own, so the whole program may run far longer than 60 s.
constexpr int deadlineMs = 60'000;
constexpr int scanRounds = 8;
constexpr qint64 measureMs = 5'000;

// Runs the event loop until `done` or the deadline; false on the deadline.
template <typename Done> bool waitFor(Done done, int ms = deadlineMs)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // handling an event. A condition that never holds turns the call into a plain delay that still
    // serves the event loop.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs a task to its end from ordinary code by turning the event loop. True only if the task
// completed in time without throwing; its own result is dropped.
template <typename T> bool finish(QCoro::Task<T> task)
{
    bool done = false;
    bool ok = false;
    // The lambda captures nothing: the task and the flag references are parameters, which the
    // coroutine frame keeps across suspensions, whereas captures would live in the lambda object.
    auto runner = [](QCoro::Task<T> inner, bool& doneFlag, bool& okFlag) -> QCoro::Task<void> {
        try {
            co_await inner;
            okFlag = true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "  failed: %s\n", error.what());
        }
        // Set on both outcomes, so a task that throws ends the wait at once instead of running
        // into the deadline.
        doneFlag = true;
    };
    QCoro::Task<void> running = runner(std::move(task), done, ok);
    return waitFor([&] { return done; }) && ok;
}

// Takes a copy, because sorting would disturb the caller's round order. The list must not be
// empty. For an even count it gives the upper middle value: with 8 rounds, index 4, the fifth
// smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Returns 0, or 1 as soon as a step fails, which main passes on as the exit status. Central,
// session and transport are new in each round, so no round starts with the objects of the one
// before.
int scanToSubscribed(BluezRig& rig, QtClock& clock)
{
    std::printf("scan start to subscribed link (%d rounds)\n", scanRounds);
    std::vector<double> totals;
    std::vector<double> sightings;
    for (int round = 0; round < scanRounds; ++round) {
        if (!rig.restore())
            return 1;
        QtBleCentral central(clock);
        ScanSession session(central, clock);
        QElapsedTimer timer;
        // One stopwatch covers the whole round and is not restarted at the sighting, so the
        // subscribed time includes the sighted time.
        timer.start();
        session.start();
        const auto seen = [&] {
            for (const BleSighting& sighting : session.benches()) {
                // Matched by address, so a sighting of another device does not end the wait.
                if (sighting.device().id == rig.benchAddress())
                    return true;
            }
            return false;
        };
        if (!waitFor(seen))
            return 1;
        const double sightedMs = double(timer.nsecsElapsed()) / 1e6;
        session.stop();
        BleTransport transport(central, clock,
                               BleDevice{rig.benchAddress(), rig.benchName(), -60, {}});
        if (!finish(transport.connect()))
            return 1;
        const double subscribedMs = double(timer.nsecsElapsed()) / 1e6;
        sightings.push_back(sightedMs);
        totals.push_back(subscribedMs);
        std::printf("  round %d: sighted after %.1f ms, subscribed after %.1f ms (%s)\n", round + 1,
                    sightedMs, subscribedMs, qPrintable(transport.linkSummary()));
        // Teardown follows both readings and so stays out of the figures. It is awaited while the
        // central, which the transport refers to, still exists.
        finish(transport.dispose());
        session.dispose();
    }
    std::printf("  median: sighted %.1f ms, subscribed %.1f ms; best %.1f ms, worst %.1f ms\n",
                median(sightings), median(totals), *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()));
    return 0;
}

// Keeps one connection for all periods and switches the sampling rate by saving and activating a
// profile for each. Returns 0, or 1 when a required step fails.
int samplesPerSecond(BluezRig& rig, QtClock& clock)
{
    std::printf("samples per second, bench to application state (%lld s each)\n", measureMs / 1000);
    if (!rig.restore())
        return 1;
    QtBleCentral central(clock);
    MemoryPreferences preferences;
    QTemporaryDir folder;
    AppComposition app(clock, central, preferences, folder.path());
    central.setDiagnosticLogging(false);
    QList<qint64> received;
    QObject::connect(&app.device(), &DeviceClient::telemetryReceived, &app.device(),
                     [&received](const TelemetryData& sample) {
                         // Samples without a bench time stamp are left out, since the stamp is
                         // what pairs them with the relayed ones.
                         if (sample.benchMillis)
                             received.append(*sample.benchMillis);
                     });
    if (!finish(
            app.device().connectToDevice(BleDevice{rig.benchAddress(), rig.benchName(), -60, {}})))
        return 1;
    // Waits until the application state holds profiles before the loop starts adding its own.
    if (!waitFor([&] { return !app.appState().profiles().isEmpty(); }))
        return 1;

    int best = 0;
    for (const qint64 period : {50, 20, 10, 5, 2, 1}) {
        MotorProfile profile = VirtualBenchConfig::sensibleProfile();
        profile.id = profile.name = QStringLiteral("period %1 ms").arg(period);
        profile.samplingPeriod = period;
        if (!finish(app.appState().saveProfile(profile)) ||
            !finish(app.appState().setActiveProfile(profile)))
            return 1;
        // Settle on the new period before counting.
        waitFor([] { return false; }, 500);
        // Drops what arrived under the previous period or while settling.
        received.clear();
        QElapsedTimer timer;
        timer.start();
        waitFor([] { return false; }, int(measureMs));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // Counted before the extra 300 ms below, so late arrivals count towards the loss check but
        // not the rate.
        const qsizetype count = received.size();
        // Let the last relayed ones arrive, then compare with what the stand-in relayed.
        waitFor([] { return false; }, 300);
        const QList<qint64> relayed = rig.relayedSampleStamps();
        const QList<qint64> got = received;
        qsizetype lost = 0;
        if (!got.isEmpty()) {
            // Compares only the stretch between the first and last stamps received. If 100, 150,
            // 200 and 250 were relayed and 100, 200 and 250 arrived, the stretch holds 4, so 1 is
            // lost. An end that cannot be found gives -1, meaning no match.
            const qsizetype start = relayed.indexOf(got.first());
            const qsizetype end = relayed.indexOf(got.last(), start);
            if (start < 0 || end < start)
                lost = -1;
            else
                lost = (end - start + 1) - got.size();
        }
        const double rate = double(count) / seconds;
        std::printf("  period %2lld ms: %7.1f samples/s received, %s\n", period, rate,
                    lost == 0  ? "none lost"
                    : lost < 0 ? "not matched with the relayed samples"
                               : qPrintable(QStringLiteral("%1 lost").arg(lost)));
        // Only a period without loss may raise the best rate, which is cut to a whole number.
        if (lost == 0)
            best = std::max(best, int(rate));
        finish(app.appState().removeProfile(profile));
    }
    std::printf("  highest rate with no loss: %d samples/s (the bench's own pace is 20/s)\n", best);
    finish(app.device().disconnect());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the rig and the clock, as the waits below turn its event loop.
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.bluetooth*=false"));
    BluezRig rig;
    if (!rig.failure().isEmpty()) {
        std::fprintf(stderr, "bench_bluez_link: %s\n", qPrintable(rig.failure()));
        return 1;
    }
    QtClock clock;
    int status = scanToSubscribed(rig, clock);
    // The throughput part runs only if the scan rounds succeeded; either failure prints the rig's
    // logs.
    if (status == 0)
        status = samplesPerSecond(rig, clock);
    if (status != 0)
        std::fprintf(stderr, "bench_bluez_link: a step did not finish\n%s\n",
                     qPrintable(rig.logs()));
    return status;
}

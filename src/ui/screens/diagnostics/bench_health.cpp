/*
 * Turns the bench's two status words into labelled item lists and one health summary. of() walks
 * those lists, records the labels of missing items as faults, gathers the raised warnings and
 * counts what is left as reporting. The manager's word is judged whenever the bench is known, the
 * analyzer's only while the analyzer runs. Labels are stored already translated, so a summary must
 * be built anew when the language changes.
 */
#include "bench_health.h"

#include "l10n/bench_texts.h"
#include "l10n/diagnostics_texts.h"
#include "protocol/analizer_status.h"
#include "protocol/manager_status.h"

namespace corvane {

namespace {

// Keeps the order of `bits`, which is also the order in which the diagnostics page lists the
// items.
QList<HealthItem> items(const S& s, QString (*label)(const S&, quint32),
                        std::initializer_list<quint32> bits)
{
    QList<HealthItem> list;
    for (quint32 bit : bits)
        list.append({label(s, bit), bit});
    return list;
}

} // namespace

QList<HealthItem> BenchHealth::managerItems(const S& s, bool busyElsewhere)
{
    using namespace ManagerStatus;
    QList<HealthItem> list =
        items(s, managerBitLabel,
              {InitOk, BleServerOk, BleServiceOk, BleTxQueueOk, BleRxQueueOk, BleClientConnected});
    // An analyzer stopped on purpose must not count as a fault, so its item is left out
    // altogether: 8 items are checked instead of 9.
    if (!busyElsewhere)
        list.append({managerBitLabel(s, AnalizerActive), AnalizerActive});
    list.append(items(s, managerBitLabel, {BleRxTaskOk, BleTxTaskOk}));
    return list;
}

QList<HealthItem> BenchHealth::startupSteps(const S& s)
{
    using namespace AnalizerStatus;
    // These bits mark a failure, unlike those of the other lists, where a set bit is good. They
    // are compared with startupError() instead of being tested for presence, and their order
    // decides which steps count as tried.
    return items(s, analizerBitLabel,
                 {ProfileError, Hx711Error, Gy906SensorError, KissTelemError, DshotError});
}

QList<HealthItem> BenchHealth::analyzerTasks(const S& s)
{
    using namespace AnalizerStatus;
    return items(s, analizerBitLabel, {DshotTaskRunning, KissTelemTaskRunning, SensorTaskRunning});
}

QList<HealthItem> BenchHealth::analyzerOperations(const S& s)
{
    using namespace AnalizerStatus;
    // of() does not look at these, so a clear bit here changes neither the verdict nor the count;
    // only the diagnostics page shows it.
    return items(s, analizerBitLabel,
                 {DshotSendOk, KissTelemReadOk, Hx711TareOk, Hx711ReadOk, Gy906SensorReadOk});
}

BenchHealth BenchHealth::of(const S& s, const BenchStatus& status, bool connected, bool statusSeen)
{
    BenchHealth health;
    // The summary returned here has empty fault and warning lists, so callers must test known()
    // before reading empty lists as good health.
    if (!connected || !statusSeen)
        return health;
    health.m_known = true;
    health.m_firmwareUpdate = status.otaInProgress();
    health.m_passthrough = status.escPassthrough();
    health.m_analyzerRunning = status.analizerRunning();
    health.m_profileSelected = status.hasConfigProfile();

    const QList<HealthItem> manager = managerItems(s, status.benchBusyElsewhere());
    for (const HealthItem& item : manager) {
        if (!status.managerHas(item.bit))
            health.m_faults.append(item.label);
    }
    int checked = int(manager.size());

    if (health.m_analyzerRunning) {
        const quint32 word = status.analizer();
        health.m_startupError = AnalizerStatus::startupError(word);
        if (health.m_startupError) {
            const QList<HealthItem> steps = startupSteps(s);
            for (qsizetype i = 0; i < steps.size(); ++i) {
                if (steps[i].bit == *health.m_startupError) {
                    health.m_faults.append(steps[i].label);
                    // The steps up to the failed one were tried; the rest never were.
                    checked += int(i) + 1;
                    break;
                }
            }
        } else {
            for (const HealthItem& task : analyzerTasks(s)) {
                if (!status.analizerHas(task.bit))
                    health.m_faults.append(task.label);
            }
            // All steps succeeded, so they count along with the tasks. With 9 manager items, 5
            // steps and 3 tasks, 17 items are checked.
            checked += int(startupSteps(s).size() + analyzerTasks(s).size());
        }
        for (quint32 bit : AnalizerStatus::warningsIn(word)) {
            // A bit without a label is dropped, so it does not affect the verdict either.
            if (auto label = benchWarningLabel(s, bit))
                health.m_warnings.append(*label);
        }
        // A full profile store is not a limit, but the bench still raises it.
        if (status.analizerHas(AnalizerStatus::WarnFullUsrCfgPrfls)) {
            if (auto label = benchWarningLabel(s, AnalizerStatus::WarnFullUsrCfgPrfls))
                health.m_warnings.append(*label);
        }
    }
    // Each fault belongs to an item already counted, so this cannot go below zero. If the third
    // startup step fails and all 9 manager items are fine, 9 + 3 = 12 are checked and 11 report.
    health.m_reporting = checked - int(health.m_faults.size());
    return health;
}

} // namespace corvane

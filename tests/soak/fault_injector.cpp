/*
 * Keeps one set of bench faults and sends the whole set to the bench after a change. A random flip
 * picks a kind, works out from the stored settings whether that fault is on, and reverses it,
 * drawing a fresh strength where the fault has one. There are no separate on/off flags: a fault's
 * setting is also its state. Dropping the link is the exception, an immediate act that leaves no
 * setting behind.
 */
#include "fault_injector.h"

#include "protocol/analizer_status.h"
#include "sim/virtual_bench_peripheral.h"

namespace corvane::soak {

namespace {

// Both ends are inclusive, so index picks pass the size minus one. `low` and `high` must deduce to
// the same T, which is why calls for wider types name it.
template <typename T> T pick(std::mt19937_64& random, T low, T high)
{
    return std::uniform_int_distribution<T>(low, high)(random);
}

// Commands a misbehaving bench may leave unanswered; the answering-message ones included.
const QStringList& unanswerable()
{
    static const QStringList names{
        QStringLiteral("set_throttle"),
        QStringLiteral("get_status"),
        QStringLiteral("arm"),
        QStringLiteral("disarm"),
        QStringLiteral("get_profile_list"),
        QStringLiteral("get_cur_profile"),
        QStringLiteral("ota_update_start"),
        QStringLiteral("ota_update_data"),
        QStringLiteral("tare_thrust"),
    };
    return names;
}

const std::array<quint32, 4> sensorErrorChoices{
    AnalizerStatus::Hx711Error, AnalizerStatus::Gy906SensorError, AnalizerStatus::KissTelemError,
    AnalizerStatus::DshotError};

} // namespace

FaultInjector::FaultInjector(VirtualBenchPeripheral& bench, std::mt19937_64& random)
    : m_bench(bench), m_random(random)
{
}

QString FaultInjector::nameOf(Kind kind)
{
    // Having no default lets the compiler warn when a new kind lacks a case.
    switch (kind) {
    case Kind::splitFrames:
        return QStringLiteral("split frames");
    case Kind::strayCharacters:
        return QStringLiteral("stray characters");
    case Kind::unknownMessages:
        return QStringLiteral("unknown messages");
    case Kind::lateAnswers:
        return QStringLiteral("late answers");
    case Kind::missingAnswers:
        return QStringLiteral("missing answers");
    case Kind::failedReadings:
        return QStringLiteral("failed readings");
    case Kind::escTelemetryLost:
        return QStringLiteral("ESC telemetry lost");
    case Kind::sensorErrors:
        return QStringLiteral("sensor errors");
    case Kind::linkDrop:
        return QStringLiteral("link drop");
    case Kind::dropAfterConnect:
        return QStringLiteral("link drop after connecting");
    case Kind::mtu23:
        return QStringLiteral("MTU 23");
    case Kind::slowBench:
        return QStringLiteral("slow bench");
    case Kind::lostChunkAnswers:
        return QStringLiteral("lost firmware chunk answers");
    }
    return {};
}

void FaultInjector::flipOne()
{
    // The cast relies on the kinds being numbered from 0 without gaps: 13 kinds give draws of 0 to
    // 12. Adding a kind means raising kindCount too, or the last one is never drawn.
    toggle(Kind(pick(m_random, 0, kindCount - 1)));
}

void FaultInjector::calm()
{
    // Only the settings are reset; the tallies in m_injected carry on.
    m_faults = BenchFaults{};
    apply();
}

bool FaultInjector::isOn(Kind kind) const
{
    // Reads the state back from the settings, so a strength drawn in toggle() must differ from its
    // off value. The numeric ranges start above 0 for that reason: a drawn 0 would look off, and
    // the next flip would switch the fault on again.
    switch (kind) {
    case Kind::splitFrames:
        return m_faults.chunkBytes.has_value();
    case Kind::strayCharacters:
        return m_faults.strayCharacters;
    case Kind::unknownMessages:
        return m_faults.unknownMessageEvery > 0;
    case Kind::lateAnswers:
        return m_faults.lateAnswerMs > 0;
    case Kind::missingAnswers:
        return !m_faults.silentCommands.isEmpty();
    case Kind::failedReadings:
        return m_faults.failedReadingEvery > 0;
    case Kind::escTelemetryLost:
        return m_faults.escTelemetryLost;
    case Kind::sensorErrors:
        return m_faults.startupSensorErrors != 0;
    case Kind::linkDrop:
        return false;
    case Kind::dropAfterConnect:
        return m_faults.dropLinkAfterMs.has_value();
    case Kind::mtu23:
        return m_faults.mtu23;
    case Kind::slowBench:
        return m_faults.slowBench;
    case Kind::lostChunkAnswers:
        return !m_faults.lostChunkAnswers.isEmpty();
    }
    return false;
}

void FaultInjector::toggle(Kind kind)
{
    // Handled before the on/off logic: a drop is done and counted each time, and the settings are
    // neither changed nor sent again.
    if (kind == Kind::linkDrop) {
        ++m_injected[nameOf(kind)];
        m_bench.dropLink();
        return;
    }
    // Taken before the switch changes anything. Only the turn to on is counted, so two flips of
    // one kind add 1.
    const bool on = !isOn(kind);
    if (on)
        ++m_injected[nameOf(kind)];
    switch (kind) {
    case Kind::splitFrames:
        m_faults.chunkBytes = on ? std::optional(pick(m_random, 1, 40)) : std::nullopt;
        break;
    case Kind::strayCharacters:
        m_faults.strayCharacters = on;
        break;
    case Kind::unknownMessages:
        m_faults.unknownMessageEvery = on ? pick(m_random, 1, 20) : 0;
        break;
    case Kind::lateAnswers:
        // Beyond the five-second answer deadline now and then.
        m_faults.lateAnswerMs = on ? pick<qint64>(m_random, 50, 7'000) : 0;
        break;
    case Kind::missingAnswers:
        // Cleared in either case, so at most one command is silent at a time, and switching off
        // leaves the empty list that isOn() takes as off.
        m_faults.silentCommands.clear();
        if (on)
            m_faults.silentCommands = {
                unanswerable().at(pick<qsizetype>(m_random, 0, unanswerable().size() - 1))};
        break;
    case Kind::failedReadings:
        m_faults.failedReadingEvery = on ? pick(m_random, 1, 10) : 0;
        break;
    case Kind::escTelemetryLost:
        m_faults.escTelemetryLost = on;
        break;
    case Kind::sensorErrors:
        m_faults.startupSensorErrors =
            on ? sensorErrorChoices.at(pick<size_t>(m_random, 0, sensorErrorChoices.size() - 1))
               : 0;
        break;
    case Kind::linkDrop:
        break;
    case Kind::dropAfterConnect:
        m_faults.dropLinkAfterMs =
            on ? std::optional(pick<qint64>(m_random, 2'000, 120'000)) : std::nullopt;
        break;
    case Kind::mtu23:
        m_faults.mtu23 = on;
        break;
    case Kind::slowBench:
        m_faults.slowBench = on;
        break;
    case Kind::lostChunkAnswers:
        m_faults.lostChunkAnswers.clear();
        if (on)
            m_faults.lostChunkAnswers.insert(0, pick(m_random, 1, 3));
        break;
    }
    // The complete set goes out, including faults switched on earlier and still on.
    apply();
}

void FaultInjector::apply()
{
    m_bench.setFaults(m_faults);
}

} // namespace corvane::soak

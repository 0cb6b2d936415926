/*
 * Drives one check as a state machine. start() tares the cell and then leaves the rest to events:
 * telemetry samples move the check on or back in onSample(), the deadline in m_timer starts the
 * reading, finishes it or gives up, and a lost link or an armed motor fails it in
 * onStateChanged(). Finishing, failing and cancelling all leave through end(), which stops the
 * timer and takes the virtual bench's mass off before the new stage is announced.
 */
#include "load_cell_check.h"

#include "app_state.h"
#include "device/device_client.h"
#include "domain/analysis_run.h"
#include "domain/invalid_argument_exception.h"
#include "virtual_bench_choice.h"

#include <algorithm>

#include <QPointer>

namespace corvane {

LoadCellCheck::LoadCellCheck(AppState& state, DeviceClient& device, Preferences& preferences,
                             Clock& clock, VirtualBenchChoice& virtualBench, QObject* parent)
    : QObject(parent), m_state(state), m_clock(clock), m_memory(preferences),
      m_virtualBench(virtualBench)
{
    m_subscriptions = {
        connect(&device, &DeviceClient::telemetryReceived, this, &LoadCellCheck::onSample),
        connect(&state, &AppState::sessionChanged, this, &LoadCellCheck::onStateChanged),
        connect(&state, &AppState::armedChanged, this, &LoadCellCheck::onStateChanged),
    };
}

LoadCellCheck::~LoadCellCheck()
{
    // Left to QObject's own destructor, the connections would outlast this class's members, which
    // the slots use.
    for (const QMetaObject::Connection& subscription : m_subscriptions)
        disconnect(subscription);
}

bool LoadCellCheck::active() const
{
    return m_stage != LoadCellCheckStage::idle && m_stage != LoadCellCheckStage::done &&
           m_stage != LoadCellCheckStage::failed;
}

double LoadCellCheck::readProgress() const
{
    if (m_stage != LoadCellCheckStage::reading)
        return m_stage == LoadCellCheckStage::done ? 1.0 : 0.0;
    // Clamped because the timer may fire later than asked; 1,500 ms into the 3,000 ms window gives
    // 0.5.
    return std::clamp(double(m_clock.monotonicMs() - m_readStartMs) / readMs, 0.0, 1.0);
}

LoadCellStanding LoadCellCheck::standing() const
{
    const bool known = m_state.isConnected() && !m_state.benchName().isEmpty();
    return loadCellStandingOf(known ? m_memory.lastCheckOf(m_state.benchName()) : std::nullopt,
                              AnalysisRun::microsOf(m_clock.now()));
}

QCoro::Task<void> LoadCellCheck::start(double massGrams)
{
    if (active())
        co_return;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!(massGrams > 0 && massGrams <= maxMassGrams)) {
        throw InvalidArgumentException(
            QStringLiteral("massGrams"),
            QStringLiteral("The check mass must be above 0 g and at most %1 g.").arg(maxMassGrams));
    }
    m_massGrams = massGrams;
    if (m_state.armed()) {
        fail(LoadCellCheckFailure::motorArmed);
        co_return;
    }
    m_failure.reset();
    // A mass left on from an earlier check would be tared away.
    m_virtualBench.placeMass(0);
    setStage(LoadCellCheckStage::taring);
    // This object may be destroyed while the tare is awaited, so after the wait no member is
    // touched until `self` has been tested.
    const QPointer<LoadCellCheck> self(this);
    try {
        co_await m_state.tareThrust();
    } catch (...) {
        // Only a check still taring goes back to idle. If a lost link already ended it as failed,
        // that stage and its reason stay, and the caller still gets the exception.
        if (self && m_stage == LoadCellCheckStage::taring)
            setStage(LoadCellCheckStage::idle);
        throw;
    }
    // The check may have been cancelled or failed during the tare; going on would bring an ended
    // check back to life.
    if (!self || m_stage != LoadCellCheckStage::taring)
        co_return;
    // The stage changes before the mass is placed, since onSample() ignores readings while the
    // check is still taring.
    waitForMass();
    m_virtualBench.placeMass(massGrams);
}

void LoadCellCheck::cancel()
{
    if (active())
        end(LoadCellCheckStage::idle);
}

void LoadCellCheck::waitForMass()
{
    m_timer = m_clock.singleShot(massWaitMs, [this] { fail(LoadCellCheckFailure::massNeverCame); });
    setStage(LoadCellCheckStage::waitingForMass);
}

void LoadCellCheck::settle()
{
    m_timer = m_clock.singleShot(settleMs, [this] { read(); });
    setStage(LoadCellCheckStage::settling);
}

void LoadCellCheck::read()
{
    // The sums start from zero each time because an earlier window may have been broken off when
    // the mass came away.
    m_readStartMs = m_clock.monotonicMs();
    m_readSum = 0;
    m_readCount = 0;
    m_timer = m_clock.singleShot(readMs, [this] { finish(); });
    setStage(LoadCellCheckStage::reading);
}

void LoadCellCheck::onSample(const TelemetryData& sample)
{
    if (!sample.thrust ||
        (m_stage != LoadCellCheckStage::waitingForMass && m_stage != LoadCellCheckStage::settling &&
         m_stage != LoadCellCheckStage::reading))
        return;
    // With a 200 g mass the cell must read at least 100 g; this tells whether a mass is there, not
    // whether the reading is right.
    const bool massOn = *sample.thrust >= massOnShare * m_massGrams;
    if (m_stage == LoadCellCheckStage::waitingForMass) {
        if (massOn)
            settle();
        return;
    }
    // Taken off before the reading was done: what was read would mix both.
    if (!massOn) {
        // The wait starts over with its full time, and the mass must settle again before a new
        // reading.
        waitForMass();
        return;
    }
    if (m_stage == LoadCellCheckStage::reading) {
        m_readSum += *sample.thrust;
        ++m_readCount;
        emit changed();
    }
}

void LoadCellCheck::finish()
{
    // Samples without a thrust value are not counted, so the window can end empty; this also keeps
    // the mean below from dividing by zero.
    if (m_readCount == 0) {
        fail(LoadCellCheckFailure::noReadings);
        return;
    }
    const LoadCellCheckResult result{AnalysisRun::microsOf(m_clock.now()), m_massGrams,
                                     m_readSum / m_readCount};
    // Stored before the stage changes, so a listener that calls standing() on changed() already
    // gets this result.
    m_memory.remember(m_state.benchName(), result);
    end(LoadCellCheckStage::done);
}

void LoadCellCheck::onStateChanged()
{
    // A check that is done or failed keeps its outcome when the link drops later.
    if (!active())
        return;
    if (!m_state.isConnected())
        fail(LoadCellCheckFailure::linkLost);
    else if (m_state.armed())
        fail(LoadCellCheckFailure::motorArmed);
}

void LoadCellCheck::fail(LoadCellCheckFailure failure)
{
    // Set before end() emits changed(), so listeners find the reason along with the failed stage.
    m_failure = failure;
    end(LoadCellCheckStage::failed);
}

void LoadCellCheck::end(LoadCellCheckStage stage)
{
    m_timer.cancel();
    m_virtualBench.placeMass(0);
    setStage(stage);
}

void LoadCellCheck::setStage(LoadCellCheckStage stage)
{
    m_stage = stage;
    emit changed();
}

} // namespace corvane

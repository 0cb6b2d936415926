#pragma once

#include "domain/load_cell_check.h"
#include "domain/telemetry_data.h"
#include "load_cell_memory.h"
#include "platform/clock.h"

#include <optional>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <qcoro/qcorotask.h>

namespace corvane {

class AppState;
class DeviceClient;
class VirtualBenchChoice;

// The guided check of the connected bench's load cell against a known mass: tare, wait for
// the mass, let it settle, average the cell's readings, and keep the result per bench with
// its date. It only checks: nothing is corrected, the bench owns its calibration. The window
// and the command line both drive this one object and render what it says.
class LoadCellCheck : public QObject {
    Q_OBJECT

public:
    // The mass counts as on once the cell reads this share of it, and off again below it.
    static constexpr double massOnShare = 0.5;
    static constexpr qint64 massWaitMs = 120'000;
    static constexpr qint64 settleMs = 1'000;
    static constexpr qint64 readMs = 3'000;
    // The heaviest mass a check takes: beyond it the field is a typing slip.
    static constexpr double maxMassGrams = 100'000;

    LoadCellCheck(AppState& state, DeviceClient& device, Preferences& preferences, Clock& clock,
                  VirtualBenchChoice& virtualBench, QObject* parent = nullptr);
    ~LoadCellCheck() override;

    LoadCellCheckStage stage() const { return m_stage; }
    bool active() const;
    double massGrams() const { return m_massGrams; }
    // The share of the reading window gone, 0 to 1, while reading.
    double readProgress() const;
    const std::optional<LoadCellCheckFailure>& failure() const { return m_failure; }
    // The connected bench's last check as it stands now; none checked when no bench is.
    LoadCellStanding standing() const;

    // Tares the cell and waits for `massGrams` to come on (on the virtual bench it is put on);
    // with the motor armed it fails at once as motorArmed. Fails with the bench's refusal or the
    // link's error, leaving the check idle; throws InvalidArgumentException for a mass that is not
    // above 0 or beyond maxMassGrams, and does nothing while a check runs.
    QCoro::Task<void> start(double massGrams);
    // Stops a running check; nothing is kept.
    void cancel();

signals:
    void changed();

private:
    void onSample(const TelemetryData& sample);
    void onStateChanged();
    void waitForMass();
    void settle();
    void read();
    void finish();
    void fail(LoadCellCheckFailure failure);
    void end(LoadCellCheckStage stage);
    void setStage(LoadCellCheckStage stage);

    AppState& m_state;
    Clock& m_clock;
    LoadCellMemory m_memory;
    VirtualBenchChoice& m_virtualBench;
    QList<QMetaObject::Connection> m_subscriptions;
    LoadCellCheckStage m_stage = LoadCellCheckStage::idle;
    std::optional<LoadCellCheckFailure> m_failure;
    double m_massGrams = 0;
    Timer m_timer;
    qint64 m_readStartMs = 0;
    double m_readSum = 0;
    int m_readCount = 0;
};

} // namespace corvane

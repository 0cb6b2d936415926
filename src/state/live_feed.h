#pragma once

#include "domain/telemetry_history.h"
#include "platform/clock.h"

#include <optional>
#include <vector>

#include <QObject>

namespace corvane {

// The live samples as views take them: in batches at the display's pace however fast the
// bench samples, each sample handed over exactly once and in order. A lone sample after a
// quiet spell goes out at once; while samples keep coming, at most one batch leaves per
// period. Readouts take latest().
class LiveFeed : public QObject {
    Q_OBJECT

public:
    // 25 batches a second: what a live chart or a readout can show.
    static constexpr qint64 periodMs = 40;

    explicit LiveFeed(Clock& clock, QObject* parent = nullptr);
    ~LiveFeed() override;

    void push(const TelemetrySample& sample);
    // The samples so far belong to a session that ended: what is pending goes out, then
    // cleared() tells views to start again.
    void clear();
    // No timers and no signals after this; what is pending is dropped.
    void dispose();

    // The newest sample pushed, delivered or not; none after clear().
    const std::optional<TelemetrySample>& latest() const { return m_latest; }

signals:
    // The samples pushed since the last batch, oldest first.
    void samplesArrived(const std::vector<corvane::TelemetrySample>& batch);
    void cleared();

private:
    void flush();

    Clock& m_clock;
    std::vector<TelemetrySample> m_pending;
    std::optional<TelemetrySample> m_latest;
    std::optional<qint64> m_lastFlushMs;
    Timer m_flush;
    bool m_disposed = false;
};

} // namespace corvane

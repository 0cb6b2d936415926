#pragma once

#include "l10n/s.h"
#include "protocol/bench_status.h"

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// One checked item of the status words: its label and the bit that says it is there.
struct HealthItem {
    QString label;
    quint32 bit = 0;
};

// What the bench's two status words say about its health, in the operator's language. The
// connection screen's verdict and the diagnostics page read the same summary.
class BenchHealth {
public:
    // Unknown until a connected bench has sent its status words.
    BenchHealth() = default;

    static BenchHealth of(const S& s, const BenchStatus& status, bool connected, bool statusSeen);

    bool known() const { return m_known; }
    const QStringList& faults() const { return m_faults; }
    const QStringList& warnings() const { return m_warnings; }
    int reporting() const { return m_reporting; }
    bool analyzerRunning() const { return m_analyzerRunning; }
    bool firmwareUpdate() const { return m_firmwareUpdate; }
    bool passthrough() const { return m_passthrough; }
    bool profileSelected() const { return m_profileSelected; }
    std::optional<quint32> startupError() const { return m_startupError; }

    // The manager's subsystems; "Analyzer" only while nothing stops it on purpose.
    static QList<HealthItem> managerItems(const S& s, bool busyElsewhere);
    // In the order the bench starts them.
    static QList<HealthItem> startupSteps(const S& s);
    static QList<HealthItem> analyzerTasks(const S& s);
    static QList<HealthItem> analyzerOperations(const S& s);

private:
    bool m_known = false;
    QStringList m_faults;
    QStringList m_warnings;
    int m_reporting = 0;
    bool m_analyzerRunning = false;
    bool m_firmwareUpdate = false;
    bool m_passthrough = false;
    bool m_profileSelected = false;
    std::optional<quint32> m_startupError;
};

} // namespace corvane

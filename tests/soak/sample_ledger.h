#pragma once

#include "domain/run_samples.h"
#include "domain/telemetry_data.h"

#include <map>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace corvane::soak {

// A sample the application received while a run was recording, with the run time it
// belongs at.
struct LedgerSample {
    double seconds = 0;
    TelemetryData sample;

    // One text line (with its line feed) that survives a kill when written in one call.
    QByteArray line() const;
    static std::optional<LedgerSample> fromLine(const QByteArray& line);
};

// What the application received per run, kept apart from the application, and the check
// that a stored run holds it: the stored samples begin with exactly these, within the
// rounding of the journal (the coarsest form a sample is stored in). One sample more is
// allowed: the one that ended a program by passing a limit is recorded as it ends the run.
class SampleLedger {
public:
    void note(const QString& runId, const LedgerSample& sample);
    const std::vector<LedgerSample>& samplesOf(const QString& runId) const;
    void forget(const QString& runId) { m_runs.erase(runId); }

    // The first difference, none when `stored` holds every expected sample.
    static std::optional<QString> mismatch(const std::vector<LedgerSample>& expected,
                                           const RunSamples& stored);

private:
    std::map<QString, std::vector<LedgerSample>> m_runs;
};

} // namespace corvane::soak

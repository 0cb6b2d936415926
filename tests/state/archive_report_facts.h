#pragma once

#include "domain/analysis_run.h"
#include "domain/motor_profile.h"
#include "support/run_builder.h"

#include <optional>
#include <string_view>

#include <QByteArray>
#include <QDateTime>

// Reports made to order for the archive's tests: what the index reads from them, and nothing
// else, differs from one to the next.
namespace corvane::testing {

// Local time on a day of March 2026.
inline qint64 march(int day, int hour)
{
    return AnalysisRun::microsOf(QDateTime(QDate(2026, 3, day), QTime(hour, 0)));
}

struct ReportFacts {
    AnalyzeMode mode = AnalyzeMode::sweep;
    QString testName = QStringLiteral("Hover sweep");
    // The motor profile's name; none: no profile.
    std::optional<QString> device = QStringLiteral("F60");
    std::optional<QString> bench = QStringLiteral("Rig A");
    qint64 startMicros = march(1, 9);
    bool completed = true;
    std::optional<RunEndReason> endReason = std::nullopt;
};

inline AnalysisRun runOf(const ReportFacts& facts)
{
    std::optional<MotorProfile> profile;
    if (facts.device) {
        profile = MotorProfile{};
        profile->name = *facts.device;
        profile->kv = QStringLiteral("2300KV");
        profile->diameter = 5.1;
        profile->pitch = 4.3;
        profile->blades = 3;
        profile->cells = 6;
    }
    AnalysisRun run(facts.mode, facts.startMicros, facts.bench, facts.testName, {}, profile,
                    testruns::richRun(facts.mode).samples());
    run.setCompleted(facts.completed);
    run.setInterrupted(!facts.completed);
    run.setEndReason(facts.endReason);
    return run;
}

inline QByteArray reportOf(const ReportFacts& facts)
{
    return QByteArray::fromStdString(runOf(facts).toJsonText());
}

inline AnalysisRun runOfReport(const QByteArray& report)
{
    return *AnalysisRun::fromJsonText(std::string_view(report.constData(), size_t(report.size())));
}

} // namespace corvane::testing

/*
 * Maps each kind to its stored name and back; the look-up by name compares against the forward
 * mapping, so there is a single list of names to maintain.
 */
#include "analyze_mode.h"

namespace corvane {

QString analyzeModeName(AnalyzeMode mode)
{
    switch (mode) {
    case AnalyzeMode::sweep:
        return QStringLiteral("sweep");
    case AnalyzeMode::step:
        return QStringLiteral("step");
    case AnalyzeMode::endurance:
        return QStringLiteral("endurance");
    case AnalyzeMode::ir:
        return QStringLiteral("ir");
    case AnalyzeMode::kv:
        return QStringLiteral("kv");
    case AnalyzeMode::thermal:
        return QStringLiteral("thermal");
    case AnalyzeMode::mapping:
        return QStringLiteral("mapping");
    case AnalyzeMode::efficiency:
        return QStringLiteral("efficiency");
    case AnalyzeMode::manual:
        return QStringLiteral("manual");
    }
    // Getting here is undefined behaviour, so a new kind needs its own case above.
    Q_UNREACHABLE();
}

std::optional<AnalyzeMode> analyzeModeByName(const QString& name)
{
    // A kind left out of allAnalyzeModes could be written but not read back.
    for (const AnalyzeMode mode : allAnalyzeModes) {
        if (analyzeModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace corvane

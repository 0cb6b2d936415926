#pragma once

#include <array>
#include <optional>

#include <QString>

namespace corvane {

// The kinds of program, in the order every list of kinds and every text look-up uses.
enum class AnalyzeMode { sweep, step, endurance, ir, kv, thermal, mapping, efficiency, manual };

inline constexpr std::array<AnalyzeMode, 9> allAnalyzeModes{
    AnalyzeMode::sweep,   AnalyzeMode::step,       AnalyzeMode::endurance,
    AnalyzeMode::ir,      AnalyzeMode::kv,         AnalyzeMode::thermal,
    AnalyzeMode::mapping, AnalyzeMode::efficiency, AnalyzeMode::manual};

// The kinds the program picker offers: all but `step` (kept only so stored step runs still
// read) and `manual` (a hand-driven session, not a program).
inline constexpr std::array<AnalyzeMode, 7> programModes{
    AnalyzeMode::sweep,   AnalyzeMode::endurance, AnalyzeMode::ir,        AnalyzeMode::kv,
    AnalyzeMode::thermal, AnalyzeMode::mapping,   AnalyzeMode::efficiency};

// The stored form in report files and journals.
QString analyzeModeName(AnalyzeMode mode);
// Exact, case-sensitive match of a stored name.
std::optional<AnalyzeMode> analyzeModeByName(const QString& name);

} // namespace corvane

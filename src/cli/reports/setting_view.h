#pragma once

#include "domain/analysis_run.h"
#include "domain/json.h"
#include "domain/procedure_param.h"
#include "l10n/s.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane::cli {

// One program setting of a run as shown: its label and unit in the catalogue's language.
struct SettingView {
    QString key;
    QString label;
    WireNumber value;
    QString unit;
    QString text; // the value with its unit
};

// The run's value of `param`; none when the run has none.
std::optional<SettingView> settingViewOf(const S& s, const AnalysisRun& run,
                                         const ProcedureParam& param);
// The settings the run holds, in its program's parameter order.
std::vector<SettingView> settingViews(const S& s, const AnalysisRun& run);

// key, label, value, unit, text
Json settingJson(const SettingView& setting);

} // namespace corvane::cli

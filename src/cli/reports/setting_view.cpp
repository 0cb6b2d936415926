/*
 * Pairs the parameters a run's program defines with the values the run holds, and gives each pair
 * as a `SettingView` that text and JSON output share. Parameters without a value are left out.
 */
#include "setting_view.h"

#include "domain/procedure_spec.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "number_text.h"

namespace corvane::cli {

std::optional<SettingView> settingViewOf(const S& s, const AnalysisRun& run,
                                         const ProcedureParam& param)
{
    // The lookup goes by the parameter's key, and a missing value ends it here, so no label or
    // unit is built for it.
    const std::optional<WireNumber> value = run.params().value(param.key);
    if (!value)
        return std::nullopt;
    const QString unit = paramUnit(s, param.unit);
    return SettingView{param.key, settingLabel(s, param.key, param.label), *value, unit,
                       numberWithUnit(value->toDouble(), unit)};
}

std::vector<SettingView> settingViews(const S& s, const AnalysisRun& run)
{
    std::vector<SettingView> views;
    // Walking the program's specification rather than the run's own values fixes the order; a
    // value whose key the program does not define is not listed.
    for (const ProcedureParam& param : ProcedureSpec::of(run.mode()).params) {
        if (std::optional<SettingView> view = settingViewOf(s, run, param))
            views.push_back(std::move(*view));
    }
    return views;
}

Json settingJson(const SettingView& setting)
{
    return Json{
        {"key", toStdString(setting.key)},    {"label", toStdString(setting.label)},
        {"value", jsonNumber(setting.value)}, {"unit", toStdString(setting.unit)},
        {"text", toStdString(setting.text)},
    };
}

} // namespace corvane::cli

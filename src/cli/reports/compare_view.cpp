#include "compare_view.h"

#include "domain/procedure_spec.h"
#include "domain/run_analysis.h"
#include "domain/run_comparison.h"
#include "json_output.h"
#include "l10n/cli_report_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/run_texts.h"
#include "number_text.h"
#include "run_facts.h"
#include "setting_view.h"
#include "terminal_text.h"
#include "text_table.h"

#include <algorithm>

namespace corvane::cli {

namespace {

const QString sectionIndent = QStringLiteral("  ");

struct ChangedSetting {
    SettingView baseline;
    SettingView compared;
};

// The settings of both runs that differ, with labels and units in the catalogue's
// language; both are read with the baseline program's parameters.
std::vector<ChangedSetting> changedSettings(const S& s, const RunComparison& comparison)
{
    const std::vector<ProcedureParam>& params = ProcedureSpec::of(comparison.a().mode()).params;
    std::vector<ChangedSetting> changed;
    for (const SettingDelta& delta : comparison.changedSettings()) {
        const auto param = std::find_if(params.begin(), params.end(),
                                        [&](const auto& p) { return p.key == delta.key; });
        if (param == params.end())
            continue;
        std::optional<SettingView> a = settingViewOf(s, comparison.a(), *param);
        std::optional<SettingView> b = settingViewOf(s, comparison.b(), *param);
        if (a && b)
            changed.push_back({std::move(*a), std::move(*b)});
    }
    return changed;
}

QString changeText(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    const std::optional<QString> change =
        units.converts(delta.unit) ? deltaChangeText(s, units, delta) : delta.changeText();
    const std::optional<QString> relative = delta.relativeText();
    if (change && relative)
        return *change + QStringLiteral(" (") + *relative + QLatin1Char(')');
    return change.value_or(QStringLiteral("—"));
}

// The baseline's and the compared run's values as the text shows them: as the figures
// wrote them, unless the units convert them.
QString baselineText(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    return units.converts(delta.unit) ? deltaDisplayA(s, units, delta) : delta.displayA;
}

QString comparedText(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    return units.converts(delta.unit) ? deltaDisplayB(s, units, delta) : delta.displayB;
}

QString summaryText(const S& s, const RunComparison& comparison)
{
    const int better = comparison.betterCount();
    const int worse = comparison.worseCount();
    if (better == 0 && worse == 0)
        return cliReportText(s, CliReportText::nothingMovedMuch);
    return verdictSummary(s, better, worse);
}

QStringList sideRow(const S& s, CliReportText caption, const StoredReport& report)
{
    return {cliReportText(s, caption), terminalText(report.baseName),
            terminalText(deviceLabel(s, report.run)), formatStamp(s, report.run.startTime())};
}

void writeText(const ReportOutput& output, const StoredReport& baseline,
               const StoredReport& compared, const RunComparison& comparison)
{
    const S& s = output.s;
    const DisplayUnits& units = output.units;
    writeLines(output.out, alignedColumns({sideRow(s, CliReportText::baseline, baseline),
                                           sideRow(s, CliReportText::compared, compared)}));
    output.out << summaryText(s, comparison) << '\n' << '\n';

    const std::vector<FigureDelta> figures = comparison.figures();
    if (figures.empty()) {
        output.out << cliReportText(s, CliReportText::nothingToCompare) << '\n';
    } else {
        std::vector<QStringList> rows{
            {cliReportText(s, CliReportText::figure), cliReportText(s, CliReportText::baseline),
             cliReportText(s, CliReportText::compared), cliReportText(s, CliReportText::change),
             cliReportText(s, CliReportText::verdict)}};
        for (const FigureDelta& delta : figures)
            rows.push_back({figureLabelOf(s, delta.key, delta.labelArgs, delta.label),
                            baselineText(s, units, delta), comparedText(s, units, delta),
                            changeText(s, units, delta), verdictText(s, delta.verdict())});
        writeLines(output.out, alignedColumns(rows));
    }

    const std::vector<ChangedSetting> settings = changedSettings(s, comparison);
    output.out << '\n';
    if (settings.empty()) {
        output.out << cliReportText(s, CliReportText::sameSettings) << '\n';
        return;
    }
    output.out << cliReportText(s, CliReportText::settingsDiffer) << '\n';
    std::vector<QStringList> rows{{cliReportText(s, CliReportText::setting),
                                   cliReportText(s, CliReportText::baseline),
                                   cliReportText(s, CliReportText::compared)}};
    for (const ChangedSetting& setting : settings)
        rows.push_back({setting.baseline.label, setting.baseline.text, setting.compared.text});
    writeLines(output.out, alignedColumns(rows, sectionIndent));
}

Json sideJson(std::optional<double> value, const QString& text)
{
    return Json{{"value", jsonNumber(value)}, {"text", toStdString(text)}};
}

Json figureDeltaJson(const S& s, const FigureDelta& delta)
{
    return Json{
        {"key", toStdString(delta.key)},
        {"label", toStdString(figureLabelOf(s, delta.key, delta.labelArgs, delta.label))},
        {"unit", toStdString(unitSymbol(delta.unit))},
        {"baseline", sideJson(delta.valueA, delta.displayA)},
        {"compared", sideJson(delta.valueB, delta.displayB)},
        {"change", jsonNumber(delta.change())},
        {"relative", jsonNumber(delta.relative())},
        {"changeText", jsonOptionalText(delta.changeText())},
        {"relativeText", jsonOptionalText(delta.relativeText())},
        {"verdict", toStdString(deltaVerdictName(delta.verdict()))},
    };
}

Json changedSettingJson(const ChangedSetting& setting)
{
    const auto side = [](const SettingView& view) {
        return Json{{"value", jsonNumber(view.value)}, {"text", toStdString(view.text)}};
    };
    return Json{
        {"key", toStdString(setting.baseline.key)},
        {"label", toStdString(setting.baseline.label)},
        {"unit", toStdString(setting.baseline.unit)},
        {"baseline", side(setting.baseline)},
        {"compared", side(setting.compared)},
    };
}

void writeJsonComparison(const ReportOutput& output, const StoredReport& baseline,
                         const StoredReport& compared, const RunComparison& comparison)
{
    const S& s = output.s;
    Json figures = Json::array();
    for (const FigureDelta& delta : comparison.figures())
        figures.push_back(figureDeltaJson(s, delta));
    Json settings = Json::array();
    for (const ChangedSetting& setting : changedSettings(s, comparison))
        settings.push_back(changedSettingJson(setting));
    writeJson(output.out,
              Json{
                  {"baseline",
                   runSummaryJson(s, ReportEntry::of(baseline, RunAnalysis::of(baseline.run)))},
                  {"compared",
                   runSummaryJson(s, ReportEntry::of(compared, RunAnalysis::of(compared.run)))},
                  {"better", comparison.betterCount()},
                  {"worse", comparison.worseCount()},
                  {"figures", figures},
                  {"settingsThatDiffer", settings},
              });
}

} // namespace

QString deltaVerdictName(DeltaVerdict verdict)
{
    switch (verdict) {
    case DeltaVerdict::better:
        return QStringLiteral("better");
    case DeltaVerdict::worse:
        return QStringLiteral("worse");
    case DeltaVerdict::moved:
        return QStringLiteral("moved");
    case DeltaVerdict::same:
        return QStringLiteral("same");
    case DeltaVerdict::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

void writeComparison(const ReportOutput& output, const StoredReport& baseline,
                     const StoredReport& compared)
{
    const RunComparison comparison(baseline.run, compared.run);
    if (output.json)
        writeJsonComparison(output, baseline, compared, comparison);
    else
        writeText(output, baseline, compared, comparison);
}

} // namespace corvane::cli

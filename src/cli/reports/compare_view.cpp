/*
 * Compares stored runs against a baseline, the first report given, and prints the result as text
 * or JSON. Two reports go through a single run comparison, which yields the figures, the better
 * and worse counts and the changed settings. Three or more are compared with the baseline one by
 * one, and the results are gathered into one row per figure or setting, with a column or array
 * item per run. The two cases have different JSON shapes: "compared" is an object for a pair and
 * an array for a larger set. Display units affect the text output alone, while JSON keeps each
 * figure's own unit and wording.
 */
#include "compare_view.h"

#include "domain/figures_across_runs.h"
#include "domain/procedure_spec.h"
#include "domain/run_analysis.h"
#include "domain/run_comparison.h"
#include "json_output.h"
#include "l10n/cli_report_texts.h"
#include "l10n/compare_texts.h"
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

// One setting as both runs hold it. The views come from the same parameter, so the output takes
// key, label and unit from the baseline's side.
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
        // A key the baseline's program does not have offers no parameter to read a label or unit
        // from, so it is left out.
        if (param == params.end())
            continue;
        std::optional<SettingView> a = settingViewOf(s, comparison.a(), *param);
        std::optional<SettingView> b = settingViewOf(s, comparison.b(), *param);
        // Both sides need a value here. A setting that one run lacks is dropped from the
        // comparison of two runs, while the comparison of a larger set keeps it as long as the
        // baseline has it.
        if (a && b)
            changed.push_back({std::move(*a), std::move(*b)});
    }
    return changed;
}

// Gives the change with the relative change in brackets when both exist, the change alone when
// there is no relative one, and a dash when there is no change, even if a relative one exists.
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

// Looks at the two counts only: figures that are neither better nor worse do not alter this line,
// though the table below still lists them with their verdicts.
QString summaryText(const S& s, const RunComparison& comparison)
{
    const int better = comparison.betterCount();
    const int worse = comparison.worseCount();
    if (better == 0 && worse == 0)
        return cliReportText(s, CliReportText::nothingMovedMuch);
    return verdictSummary(s, better, worse);
}

// Both sides are built by this one function, so their four cells stay in step when the two rows
// are aligned as a table.
QStringList sideRow(const S& s, CliReportText caption, const StoredReport& report)
{
    return {cliReportText(s, caption), terminalText(report.baseName),
            terminalText(deviceLabel(s, report.run)), formatStamp(s, report.run.startTime())};
}

// Writes the two runs, the summary line, the figures and then the settings. An empty list of
// figures prints a sentence in place of the table and goes on, since the settings may still
// differ.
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
        // Each value passes through the unit conversion separately, but all of them test the same
        // unit, so baseline, compared value and change in a row are either all converted or all as
        // written.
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

// Pairs the raw number with its wording, so that a reader of the JSON need not parse the text to
// get the value.
Json sideJson(std::optional<double> value, const QString& text)
{
    return Json{{"value", jsonNumber(value)}, {"text", toStdString(text)}};
}

// Takes no display units on purpose of its output: values, texts and change all stay in the unit
// named under "unit", so the numbers match each other whatever units the text output uses.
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
    // The key, label and unit stand once on the setting itself, so each side carries just what can
    // differ.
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
    // Figures and settings are collected first, because the document is written in one piece at
    // the end. Either array stays present but empty when there is nothing to list.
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

// The changed settings of three runs or more: every setting of the baseline's program that
// a compared run holds differently, with each run's value (none where a run has no value).
struct ChangedAcrossRuns {
    // Held apart from the other runs because it must have a value: it supplies the key, label and
    // unit for the whole row.
    SettingView baseline;
    std::vector<std::optional<SettingView>> compared;
};

// Works in two passes: the first collects the keys that differ in at least one compared run, the
// second reads those settings from all runs. It needs at least one report, as the baseline is
// taken from the front.
std::vector<ChangedAcrossRuns> changedAcrossRuns(const S& s,
                                                 const std::vector<StoredReport>& reports)
{
    const AnalysisRun& baseline = reports.front().run;
    std::vector<QString> keys;
    for (size_t i = 1; i < reports.size(); ++i) {
        for (const SettingDelta& delta :
             RunComparison(baseline, reports[i].run).changedSettings()) {
            // Several runs may differ from the baseline in the same setting. If the second run
            // differs in A and B and the third in B, the keys are A and B, and B gives one row,
            // not two.
            if (std::find(keys.begin(), keys.end(), delta.key) == keys.end())
                keys.push_back(delta.key);
        }
    }
    std::vector<ChangedAcrossRuns> changed;
    // Walking the program's parameters, not the collected keys, lists the settings in the
    // program's own order, whichever run differed first. Keys outside those parameters fall away
    // here.
    for (const ProcedureParam& param : ProcedureSpec::of(baseline.mode()).params) {
        if (std::find(keys.begin(), keys.end(), param.key) == keys.end())
            continue;
        std::optional<SettingView> first = settingViewOf(s, baseline, param);
        if (!first)
            continue;
        ChangedAcrossRuns setting{std::move(*first), {}};
        // Adds an entry for each compared run, including those equal to the baseline and those
        // without a value. Entry 0 therefore belongs to report 1, and the entries line up with the
        // run columns.
        for (size_t i = 1; i < reports.size(); ++i)
            setting.compared.push_back(settingViewOf(s, reports[i].run, param));
        changed.push_back(std::move(setting));
    }
    return changed;
}

// Keeps the figures in the order of the reports, so the baseline's come first.
std::vector<FigureAcrossRuns> figuresOf(const std::vector<StoredReport>& reports)
{
    std::vector<std::vector<RunFigure>> figures;
    for (const StoredReport& report : reports)
        figures.push_back(RunAnalysis::of(report.run).allFigures());
    return figuresAcrossRuns(figures);
}

// Positions count from zero but captions count from one, with the baseline as the first run:
// position 1 is captioned with the number 2, position 2 with the number 3.
QString runCaption(const S& s, size_t at)
{
    return at == 0 ? cliReportText(s, CliReportText::baseline) : compareRunCaption(s, int(at) + 1);
}

void writeRunSetText(const ReportOutput& output, const std::vector<StoredReport>& reports)
{
    const S& s = output.s;
    std::vector<QStringList> sides;
    for (size_t i = 0; i < reports.size(); ++i)
        sides.push_back({runCaption(s, i), terminalText(reports[i].baseName),
                         terminalText(deviceLabel(s, reports[i].run)),
                         formatStamp(s, reports[i].run.startTime())});
    writeLines(output.out, alignedColumns(sides));
    output.out << '\n';

    // Three reports give four headings: the figure, the baseline and two numbered runs. The rows
    // below must fill the same columns.
    QStringList heads{cliReportText(s, CliReportText::figure)};
    for (size_t i = 0; i < reports.size(); ++i)
        heads << runCaption(s, i);
    const std::vector<FigureAcrossRuns> figures = figuresOf(reports);
    if (figures.empty()) {
        output.out << cliReportText(s, CliReportText::nothingToCompare) << '\n';
    } else {
        std::vector<QStringList> rows{heads};
        for (const FigureAcrossRuns& figure : figures) {
            // Each delta of a figure has the baseline as its first side, so the first one can
            // supply the label and the baseline's value for the row. The list must not be empty.
            const FigureDelta& first = figure.againstBaseline.front();
            QStringList row{figureLabelOf(s, first.key, first.labelArgs, first.label),
                            baselineText(s, output.units, first)};
            for (const FigureDelta& delta : figure.againstBaseline) {
                const QString compared = comparedText(s, output.units, delta);
                // The change goes in brackets behind the value, and its relative part in brackets
                // inside those: value V, change C and relative change R read "V (C (R))". A delta
                // without a change shows its value alone.
                row << (delta.changeText()
                            ? compared + QStringLiteral(" (") + changeText(s, output.units, delta) +
                                  QLatin1Char(')')
                            : compared);
            }
            rows.push_back(row);
        }
        writeLines(output.out, alignedColumns(rows));
    }

    const std::vector<ChangedAcrossRuns> settings = changedAcrossRuns(s, reports);
    output.out << '\n';
    if (settings.empty()) {
        output.out << cliReportText(s, CliReportText::sameSettings) << '\n';
        return;
    }
    output.out << cliReportText(s, CliReportText::settingsDiffer) << '\n';
    // Reuses the run captions for the settings table. The figures' table has its own copy of the
    // headings and is already printed, so changing the first one does not affect it.
    heads.first() = cliReportText(s, CliReportText::setting);
    std::vector<QStringList> rows{heads};
    for (const ChangedAcrossRuns& setting : settings) {
        QStringList row{setting.baseline.label, setting.baseline.text};
        // A run without a value still takes a cell, since skipping it would shift the later runs
        // under the wrong caption.
        for (const std::optional<SettingView>& view : setting.compared)
            row << (view ? view->text : QStringLiteral("—"));
        rows.push_back(row);
    }
    writeLines(output.out, alignedColumns(rows, sectionIndent));
}

// Holds one compared run's share of a figure. The key, label, unit and baseline value are the same
// for all runs and are written once, on the figure that encloses these objects.
Json comparedFigureJson(const FigureDelta& delta)
{
    return Json{
        {"value", jsonNumber(delta.valueB)},
        {"text", toStdString(delta.displayB)},
        {"change", jsonNumber(delta.change())},
        {"relative", jsonNumber(delta.relative())},
        {"changeText", jsonOptionalText(delta.changeText())},
        {"relativeText", jsonOptionalText(delta.relativeText())},
        {"verdict", toStdString(deltaVerdictName(delta.verdict()))},
    };
}

void writeRunSetJson(const ReportOutput& output, const std::vector<StoredReport>& reports)
{
    const S& s = output.s;
    Json compared = Json::array();
    // Starts at 1 because the baseline is written under its own key. The "runs" arrays built below
    // follow the same order, so the first item in each belongs to the first compared run.
    for (size_t i = 1; i < reports.size(); ++i)
        compared.push_back(
            runSummaryJson(s, ReportEntry::of(reports[i], RunAnalysis::of(reports[i].run))));
    Json figures = Json::array();
    for (const FigureAcrossRuns& figure : figuresOf(reports)) {
        const FigureDelta& first = figure.againstBaseline.front();
        Json runs = Json::array();
        for (const FigureDelta& delta : figure.againstBaseline)
            runs.push_back(comparedFigureJson(delta));
        figures.push_back(Json{
            {"key", toStdString(first.key)},
            {"label", toStdString(figureLabelOf(s, first.key, first.labelArgs, first.label))},
            {"unit", toStdString(unitSymbol(first.unit))},
            {"baseline", sideJson(first.valueA, first.displayA)},
            {"compared", runs},
        });
    }
    Json settings = Json::array();
    for (const ChangedAcrossRuns& setting : changedAcrossRuns(s, reports)) {
        Json runs = Json::array();
        // A missing value becomes an object with two nulls, not a gap, which keeps the array's
        // length and the position of each run.
        for (const std::optional<SettingView>& view : setting.compared)
            runs.push_back(
                view ? Json{{"value", jsonNumber(view->value)}, {"text", toStdString(view->text)}}
                     : Json{{"value", nullptr}, {"text", nullptr}});
        settings.push_back(Json{
            {"key", toStdString(setting.baseline.key)},
            {"label", toStdString(setting.baseline.label)},
            {"unit", toStdString(setting.baseline.unit)},
            {"baseline", Json{{"value", jsonNumber(setting.baseline.value)},
                              {"text", toStdString(setting.baseline.text)}}},
            {"compared", runs},
        });
    }
    const StoredReport& baseline = reports.front();
    writeJson(output.out,
              Json{
                  {"baseline",
                   runSummaryJson(s, ReportEntry::of(baseline, RunAnalysis::of(baseline.run)))},
                  {"compared", compared},
                  {"figures", figures},
                  {"settingsThatDiffer", settings},
              });
}

} // namespace

// These words go into the JSON output, so they are fixed and not translated, unlike the verdicts
// in the text tables.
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
        // Leaves the switch for the return below it, which also answers for a value outside the
        // listed ones. Without a default case, compilers can warn when a new verdict is not
        // handled.
        break;
    }
    return QStringLiteral("unknown");
}

void writeComparison(const ReportOutput& output, const std::vector<StoredReport>& reports)
{
    // Exactly two reports take the fuller form, with a verdict column or fields and the counts of
    // better and worse figures. The form for larger sets has no such counts.
    if (reports.size() > 2) {
        if (output.json)
            writeRunSetJson(output, reports);
        else
            writeRunSetText(output, reports);
        return;
    }
    // The checked access throws std::out_of_range when fewer than two reports are given, so
    // callers must pass at least a baseline and one run to compare.
    const StoredReport& baseline = reports.at(0);
    const StoredReport& compared = reports.at(1);
    // The order of the arguments sets the direction: the baseline is the first side, and changes
    // are read from it to the compared run.
    const RunComparison comparison(baseline.run, compared.run);
    if (output.json)
        writeJsonComparison(output, baseline, compared, comparison);
    else
        writeText(output, baseline, compared, comparison);
}

} // namespace corvane::cli

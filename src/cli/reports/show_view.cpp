/*
 * Writes one run in full, or its figures alone, as text sections or as a single JSON object.
 * Stored and archived runs take the same path: the analysis is computed once, the facts are built
 * from it, and one shared writer adds figures, settings, conditions and profile. Only the facts
 * differ, since an archived run is known by its ID and archive and not by a file. Each call writes
 * in one form only, chosen by the output's JSON flag.
 */
#include "show_view.h"

#include "figure_view.h"
#include "json_output.h"
#include "l10n/cli_archive_texts.h"
#include "l10n/cli_report_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/report_texts.h"
#include "number_text.h"
#include "profile_view.h"
#include "run_facts.h"
#include "setting_view.h"
#include "terminal_text.h"
#include "text_table.h"

namespace corvane::cli {

namespace {

const QString sectionIndent = QStringLiteral("  ");

// The blank line comes before the heading, so sections are set apart from whatever was written
// before them and the last one leaves no blank line behind.
void writeSection(QTextStream& out, const QString& heading, const std::vector<QStringList>& rows,
                  const QString& whenEmpty)
{
    out << '\n' << heading << '\n';
    if (rows.empty())
        out << sectionIndent << whenEmpty << '\n';
    else
        writeLines(out, alignedColumns(rows, sectionIndent));
}

std::vector<QStringList> settingRows(const S& s, const AnalysisRun& run)
{
    std::vector<QStringList> rows;
    for (const SettingView& setting : settingViews(s, run))
        rows.push_back({setting.label, setting.text});
    return rows;
}

// Starts from an explicit array so that a run without settings gives [] and not null.
Json settingsJson(const S& s, const AnalysisRun& run)
{
    Json array = Json::array();
    for (const SettingView& setting : settingViews(s, run))
        array.push_back(settingJson(setting));
    return array;
}

// Every value with null for one not given; the pressure is the one the density used, from
// the altitude when that was given.
Json conditionsJson(const std::optional<TestConditions>& conditions)
{
    // Null stands for a run without conditions at all; a run that has them gets the whole object,
    // with null only for the single values it lacks.
    if (!conditions)
        return nullptr;
    return Json{
        {"airTempC", jsonNumber(conditions->airTemp)},
        {"pressureHpa", jsonNumber(conditions->pressureHpa())},
        {"altitudeM", jsonNumber(conditions->altitude)},
        {"humidityPercent", jsonNumber(conditions->humidity)},
        {"airDensity", jsonNumber(conditions->density())},
    };
}

std::vector<QStringList> conditionTextRows(const S& s, const AnalysisRun& run,
                                           const DisplayUnits& units)
{
    std::vector<QStringList> rows;
    for (const auto& [label, value] : conditionRows(s, run, units))
        rows.push_back({label, value});
    return rows;
}

// The facts arrive as finished rows, which lets stored and archived runs differ in them while
// everything below stays the same.
void writeText(const ReportOutput& output, const AnalysisRun& run, const RunAnalysis& analysis,
               const std::vector<QStringList>& facts)
{
    const S& s = output.s;
    writeLines(output.out, alignedColumns(facts));
    writeSection(output.out, reportText(s, ReportText::findings),
                 figureRows(s, analysis.allFigures(), output.units),
                 reportText(s, ReportText::noFigures));
    writeSection(output.out, reportText(s, ReportText::settings), settingRows(s, run),
                 reportNoSettings(s, run.mode()));
    // This section is left out entirely when the run has no conditions, unlike the others, which
    // keep their heading and say that they are empty. That is why it passes no words for the empty
    // case.
    if (run.conditions())
        writeSection(output.out, conditionText(s, ConditionText::title),
                     conditionTextRows(s, run, output.units), QString());
    // A run without a profile passes no rows, which makes `writeSection` print the "no device"
    // words under the heading.
    writeSection(output.out, cliReportText(s, CliReportText::profile),
                 run.profile() ? profileRows(s, *run.profile(), output.units)
                               : std::vector<QStringList>{},
                 s.reportNoDevice());
}

// Takes the facts by value and adds its four keys to them, so the result is one flat object. A
// fact named "figures", "settings", "profile" or "conditions" would be overwritten here.
void writeJsonDetails(const ReportOutput& output, const AnalysisRun& run,
                      const RunAnalysis& analysis, Json details)
{
    details["figures"] = figuresJson(output.s, analysis.allFigures());
    details["settings"] = settingsJson(output.s, run);
    details["profile"] = run.profile() ? run.profile()->toJson() : Json(nullptr);
    details["conditions"] = conditionsJson(run.conditions());
    writeJson(output.out, details);
}

} // namespace

void writeReportDetails(const ReportOutput& output, const StoredReport& report)
{
    // The entry's summary and the details below use this same analysis, so the headline and the
    // figures rest on one computation.
    const RunAnalysis analysis = RunAnalysis::of(report.run);
    const ReportEntry entry = ReportEntry::of(report, analysis);
    if (output.json)
        writeJsonDetails(output, report.run, analysis, runFactsJson(output.s, entry));
    else
        writeText(output, report.run, analysis, runFactRows(output.s, entry, output.units));
}

void writeArchivedRunDetails(const ReportOutput& output, const ArchivedRunOrigin& origin,
                             const AnalysisRun& run)
{
    const RunAnalysis analysis = RunAnalysis::of(run);
    // An archived run has no file: its ID and archive take the place of the file's name.
    const ReportEntry entry{RunSummary::of(run, analysis), QString(), QString()};
    if (output.json) {
        Json facts{{"id", origin.id}, {"archive", toStdString(origin.archive)}};
        const Json stored = runFactsJson(output.s, entry);
        // Copies each fact except the two that name a file, which are empty for an archived run. A
        // fact added to `runFactsJson` therefore shows up here without further change.
        for (auto fact = stored.begin(); fact != stored.end(); ++fact) {
            if (fact.key() != "baseName" && fact.key() != "path")
                facts[fact.key()] = fact.value();
        }
        writeJsonDetails(output, run, analysis, std::move(facts));
        return;
    }
    std::vector<QStringList> facts = runFactRows(output.s, entry, output.units);
    // Drops the file row, which `runFactRows` puts last and which holds an empty path here. The ID
    // then goes in front and the archive takes the end: program, ..., status, file becomes ID,
    // program, ..., status, archive.
    facts.pop_back();
    facts.insert(facts.begin(), {archiveIdHeading(output.s), QString::number(origin.id)});
    // The archive's location passes through `terminalText`, as the file path does in
    // `runFactRows`, so control characters in it are shown and not acted on.
    facts.push_back({archiveLabel(output.s), terminalText(origin.archive)});
    writeText(output, run, analysis, facts);
}

void writeFigures(const ReportOutput& output, const RunAnalysis& analysis)
{
    if (output.json) {
        writeJson(output.out, Json{{"figures", figuresJson(output.s, analysis.allFigures())}});
        return;
    }
    // The rows are made before anything is written, because an empty result is answered with a
    // sentence instead of a table.
    const std::vector<QStringList> rows = figureRows(output.s, analysis.allFigures(), output.units);
    if (rows.empty())
        output.out << reportText(output.s, ReportText::noFigures) << '\n';
    else
        writeLines(output.out, alignedColumns(rows));
}

} // namespace corvane::cli

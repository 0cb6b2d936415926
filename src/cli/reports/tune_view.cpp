/*
 * Presents the flight controller values worked out from a run, as nested JSON or as headed text
 * sections. The JSON keeps each group and key in place and puts null where a value is missing,
 * while the text drops a section that has no rows. Nothing is computed here beyond asking the fit
 * for its rounded expo and spread.
 */
#include "tune_view.h"

#include "json_output.h"
#include "l10n/tune_texts.h"
#include "number_text.h"
#include "text_table.h"

namespace corvane::cli {

namespace {

// Without hover figures the whole object is null, not an object full of nulls.
Json hoverJson(const std::optional<HoverFigures>& hover)
{
    if (!hover)
        return nullptr;
    return Json{
        {"thrust", jsonNumber(hover->thrust)},         {"throttle", jsonNumber(hover->throttle)},
        {"current", jsonNumber(hover->current)},       {"power", jsonNumber(hover->power)},
        {"efficiency", jsonNumber(hover->efficiency)}, {"minutes", jsonNumber(hover->minutes)},
    };
}

void writeSection(const ReportOutput& output, const QString& heading,
                  const std::vector<TuneRow>& rows)
{
    // Returning before the heading is written keeps a group without values from leaving a bare
    // title.
    if (rows.empty())
        return;
    std::vector<QStringList> table;
    for (const TuneRow& row : rows)
        table.push_back({row.label, row.value});
    output.out << heading << '\n';
    writeLines(output.out, alignedColumns(table, QStringLiteral("  ")));
}

} // namespace

Json tuneJson(const FlightControllerTune& tune)
{
    const FlightControllerSettings& settings = tune.settings;
    // Expo and spread both come from the fit, so without one the two are null together while the
    // rest of the object is still filled.
    const std::optional<double> expo =
        tune.fit ? std::optional<double>(tune.fit->roundedExpo()) : std::nullopt;
    const std::optional<double> spread =
        tune.fit ? std::optional<double>(tune.fit->spread()) : std::nullopt;
    // "MOT_SPIN_MIN" appears twice with different meanings: under "ardupilot" it is the setting
    // the tune was given, under "suggested" the value proposed from the run. The spin and PWM
    // settings are plain numbers that are always present, so they go in without `jsonNumber`.
    return Json{
        {"ardupilot",
         Json{
             {"MOT_THST_EXPO", jsonNumber(expo)},
             {"MOT_SPIN_MIN", settings.spinMin},
             {"MOT_SPIN_MAX", settings.spinMax},
             {"MOT_PWM_MIN", settings.pwmMin},
             {"MOT_PWM_MAX", settings.pwmMax},
             {"MOT_THST_HOVER", jsonNumber(tune.hoverActuator)},
         }},
        {"spread", jsonNumber(spread)},
        {"suggested",
         Json{
             {"MOT_SPIN_ARM", jsonNumber(tune.suggestedSpinArm)},
             {"MOT_SPIN_MIN", jsonNumber(tune.suggestedSpinMin)},
         }},
        {"px4", Json{{"THR_MDL_FAC", jsonNumber(tune.thrustModelFactor)}}},
        {"hover", hoverJson(tune.hover)},
        {"thrustToWeight", jsonNumber(tune.thrustToWeight)},
    };
}

void writeTune(const ReportOutput& output, const FlightControllerTune& tune)
{
    if (output.json) {
        writeJson(output.out, tuneJson(tune));
        return;
    }
    const S& s = output.s;
    writeSection(output, ardupilotName, ardupilotRows(s, tune));
    writeSection(output, tuneText(s, TuneText::suggested), suggestionRows(tune));
    writeSection(output, px4Name, px4Rows(tune));
    writeSection(output, tuneText(s, TuneText::atHover), hoverRows(s, tune));
    // The notes follow the sections unindented and without a heading, so they stand apart from the
    // values.
    for (const QString& note : tuneNotes(s, tune))
        output.out << note << '\n';
}

} // namespace corvane::cli

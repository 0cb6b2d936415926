/*
 * Turns typed key and text pairs into checked program values. Starting from the specification's
 * defaults, each pair is looked up, checked and stored in turn, and the first problem ends the
 * work with a message instead of values.
 */
#include "program_settings_check.h"

#include "domain/procedure_spec.h"
#include "l10n/cli_texts.h"
#include "l10n/program_texts.h"

#include <QStringList>

namespace corvane::cli {

namespace {

const ProcedureParam* paramOf(const ProcedureSpec& spec, const QString& key)
{
    for (const ProcedureParam& param : spec.params) {
        if (param.key == key)
            return &param;
    }
    return nullptr;
}

QString keysOf(const ProcedureSpec& spec)
{
    QStringList keys;
    for (const ProcedureParam& param : spec.params)
        keys.append(param.key);
    return keys.join(QStringLiteral(", "));
}

} // namespace

QString settingText(const WireNumber& value)
{
    // A non-integer takes Qt's default format: at most six significant digits, no trailing zeros.
    return value.isInteger() ? QString::number(value.toInt()) : QString::number(value.toDouble());
}

std::variant<ParamValues, QString>
checkProgramSettings(const S& s, AnalyzeMode mode,
                     const std::vector<std::pair<QString, QString>>& settings)
{
    const ProcedureSpec& spec = ProcedureSpec::of(mode);
    ParamValues values = spec.defaults();
    for (const auto& [key, text] : settings) {
        const ProcedureParam* param = paramOf(spec, key);
        if (!param)
            return cliUnknownSetting(s, key, analyzeModeName(mode), keysOf(spec));
        // Checked before the parse below, so parse only sees text that paramError accepted.
        if (const std::optional<QString> error = paramError(s, *param, text))
            return cliSettingError(s, paramLabel(s, *param), QStringLiteral("%1=%2").arg(key, text),
                                   *error);
        values.set(key, param->parse(text));
    }
    // Rules across keys wait until every pair is applied, so a half-applied set is not judged;
    // only the first issue is reported.
    const std::vector<ProcedureIssue> issues = spec.crossIssues(values);
    if (!issues.empty())
        return procedureIssueText(s, issues.front());
    return values;
}

} // namespace corvane::cli

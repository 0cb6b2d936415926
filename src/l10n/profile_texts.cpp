/*
 * Translates what the profile domain code reports in English or as codes: field labels and units,
 * typing errors, group headings and plausibility warnings. Labels are found by the field's index
 * and groups by their enum value, while errors are recognised by their exact English wording and
 * warnings by their code string. Errors and warnings that are not recognised fall through in the
 * domain's own words, so a mismatch shows up as untranslated text, not as a lost message.
 */
#include "profile_texts.h"

#include "domain/format_fixed.h"
#include "unit_texts.h"

#include <array>
#include <cmath>

#include <QRegularExpression>

namespace corvane {

namespace {

// One warning argument as text. An index past the end, a NaN or an infinity gives a dash, so a
// warning that arrives with too few numbers still makes a whole sentence and never reads outside
// the vector.
QString argument(const std::vector<double>& args, size_t index, int decimals)
{
    if (index >= args.size() || !std::isfinite(args[index]))
        return QStringLiteral("—");
    return formatFixed(args[index], decimals);
}

// "Allowed " and the two bounds, however the message spelled the dash between them.
QString rangeText(const S& s, const QString& message)
{
    // For "Allowed 0.5 – 30" this leaves "0.5 – 30". The pattern then matches the dash with the
    // blanks around it, positions 3 to 5, so the text before it is "0.5" and the text after it
    // "30".
    const QString bounds = message.mid(QStringLiteral("Allowed ").size());
    // Static, so the pattern is compiled once and not at each validation. It takes an en dash or a
    // hyphen, with or without blanks.
    static const QRegularExpression dash(QStringLiteral("\\s*[–-]\\s*"));
    const QRegularExpressionMatch match = dash.match(bounds);
    // Without a dash there are no two bounds to place, so the English message is returned whole.
    if (!match.hasMatch())
        return message;
    return s.text(QT_TRANSLATE_NOOP3("S", "Allowed %1 – %2", "typed value"))
        .arg(bounds.left(match.capturedStart()), bounds.mid(match.capturedEnd()));
}

} // namespace

QString fieldLabel(const S& s, const ProfileField& field)
{
    // The position in this table is the field's index, so the rows must stay in the order of the
    // domain's field table. A new field needs a row here and a larger array size; an index outside
    // the 13 rows, negative ones included after the cast, makes at() throw std::out_of_range.
    static constexpr std::array<S::Entry, 13> entries{{
        QT_TRANSLATE_NOOP3("S", "Motor KV", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Motor poles", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Diameter", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Pitch", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Blades", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Cells in series", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Arm throttle", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Max RPM", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Max current", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Max thrust", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Max ESC temp", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Max motor temp", "profile editor field"),
        QT_TRANSLATE_NOOP3("S", "Sampling period", "profile editor field"),
    }};
    return s.text(entries.at(size_t(field.index)));
}

QString fieldUnit(const S& s, const ProfileField& field)
{
    return unitText(s, field.unit);
}

// Lets the field validate the typed text and only rewords the answer; no result means the input
// was accepted. The comparisons below depend on the exact English of ProfileField::validate, so a
// message reworded there must be changed here too or it reaches the user in English.
std::optional<QString> fieldError(const S& s, const ProfileField& field, const QString& text)
{
    const std::optional<QString> message = field.validate(text);
    if (!message)
        return std::nullopt;
    if (*message == QLatin1String("Required"))
        return s.text(QT_TRANSLATE_NOOP3("S", "Required", "typed value"));
    if (*message == QLatin1String("Not a number"))
        return s.text(QT_TRANSLATE_NOOP3("S", "Not a number", "typed value"));
    if (*message == QLatin1String("Whole numbers only"))
        return s.text(QT_TRANSLATE_NOOP3("S", "Whole numbers only", "typed value"));
    if (message->startsWith(QLatin1String("Allowed ")))
        return rangeText(s, *message);
    return message;
}

// The switch has no default, which lets compilers warn when a new group lacks a case. Reaching
// Q_UNREACHABLE is undefined behaviour, so a value cast from outside the enum must not be passed
// in; groupSubtitle works under the same rule.
QString groupTitle(const S& s, ProfileGroup group)
{
    switch (group) {
    case ProfileGroup::motor:
        return s.text(QT_TRANSLATE_NOOP3("S", "Motor", "profile group"));
    case ProfileGroup::propeller:
        return s.text(QT_TRANSLATE_NOOP3("S", "Propeller", "profile group"));
    case ProfileGroup::battery:
        return s.text(QT_TRANSLATE_NOOP3("S", "Battery", "profile group"));
    case ProfileGroup::limits:
        return s.text(QT_TRANSLATE_NOOP3("S", "Limits", "profile group"));
    case ProfileGroup::telemetry:
        return s.text(QT_TRANSLATE_NOOP3("S", "Telemetry", "profile group"));
    }
    Q_UNREACHABLE();
}

QString groupSubtitle(const S& s, ProfileGroup group)
{
    switch (group) {
    case ProfileGroup::motor:
        return s.text(QT_TRANSLATE_NOOP3("S", "What is bolted to the bench.", "profile group"));
    case ProfileGroup::propeller:
        return s.text(QT_TRANSLATE_NOOP3("S", "What it is swinging.", "profile group"));
    case ProfileGroup::battery:
        return s.text(QT_TRANSLATE_NOOP3("S", "What is feeding it.", "profile group"));
    case ProfileGroup::limits:
        return s.text(
            QT_TRANSLATE_NOOP3("S", "Where the firmware cuts the run short.", "profile group"));
    case ProfileGroup::telemetry:
        return s.text(QT_TRANSLATE_NOOP3("S", "How often the bench reports.", "profile group"));
    }
    Q_UNREACHABLE();
}

QString warningText(const S& s, const InsightWarning& warning)
{
    // The meaning of each argument depends on the code. Both RPM warnings expect the limit, the
    // free speed and the cell count in that order, all shown without decimals.
    const std::vector<double>& args = warning.args;
    if (warning.code == QLatin1String("no_kv"))
        return s.text(QT_TRANSLATE_NOOP3(
            "S",
            "No motor KV, so nothing here can be checked against the motor. Add it and the rest "
            "of the profile can be sanity-checked.",
            "profile warning"));
    if (warning.code == QLatin1String("rpm_limit_low"))
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The RPM limit (%1) sits below the ~%2 rpm this motor "
                                     "free-spins on %3S. Runs will be cut short before full "
                                     "throttle.",
                                     "profile warning: RPM limit, free speed, cell count"))
            .arg(argument(args, 0, 0), argument(args, 1, 0), argument(args, 2, 0));
    if (warning.code == QLatin1String("rpm_limit_high"))
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The RPM limit (%1) is far above the ~%2 rpm this motor can "
                                     "reach on %3S, so it will never trip.",
                                     "profile warning: RPM limit, free speed, cell count"))
            .arg(argument(args, 0, 0), argument(args, 1, 0), argument(args, 2, 0));
    // The two numbers have different precision: arguments 0.92 and 0.7 read "Mach 0.92" and "about
    // 0.7".
    if (warning.code == QLatin1String("tip_speed"))
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "At the RPM limit the blade tips reach Mach %1. Past about "
                                     "%2 a prop trades thrust for noise.",
                                     "profile warning: tip Mach number, its sensible limit"))
            .arg(argument(args, 0, 2), argument(args, 1, 1));
    return warning.text;
}

} // namespace corvane

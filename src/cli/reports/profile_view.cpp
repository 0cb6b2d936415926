/*
 * Builds the label and value rows for a motor profile, starting with the KV and followed by a
 * fixed table of numeric fields. KV is handled apart because it is kept as typed text and may hold
 * no usable number.
 */
#include "profile_view.h"

#include "l10n/cli_report_texts.h"
#include "l10n/quantity_texts.h"
#include "l10n/unit_texts.h"
#include "number_text.h"
#include "terminal_text.h"

namespace corvane::cli {

namespace {

// A known KV wins and is shown with its unit. Failing that, a dash stands for an empty text or one
// that kvValue can still read; a text with no readable number, such as "abc", is shown as typed,
// escaped for the terminal.
QString kvText(const S& s, const MotorProfile& profile)
{
    if (const std::optional<qint64> kv = profile.knownKv())
        return numberWithUnit(double(*kv), unitText(s, Unit::rpmPerVolt));
    // What the operator typed, when it holds no digits to read; a KV never given, as such.
    return profile.kv.isEmpty() || profile.kvValue() ? QStringLiteral("—")
                                                     : terminalText(profile.kv);
}

} // namespace

std::vector<QStringList> profileRows(const S& s, const MotorProfile& profile,
                                     const DisplayUnits& units)
{
    struct Number {
        ProfileFieldText field;
        double value;
        Unit unit;
    };
    // The order here is the order of the rows.
    const Number numbers[] = {
        {ProfileFieldText::poles, double(profile.poles), Unit::none},
        {ProfileFieldText::diameter, profile.diameter, Unit::inch},
        {ProfileFieldText::pitch, profile.pitch, Unit::inch},
        {ProfileFieldText::blades, double(profile.blades), Unit::none},
        {ProfileFieldText::cells, double(profile.cells), Unit::cellCount},
        {ProfileFieldText::armThrottle, double(profile.armThrottle), Unit::rawThrottle},
        {ProfileFieldText::maxRpm, double(profile.maxRpm), Unit::rpm},
        {ProfileFieldText::maxCurrent, profile.maxCurrent, Unit::ampere},
        {ProfileFieldText::maxThrust, profile.maxThrust, Unit::gram},
        {ProfileFieldText::maxEscTemp, profile.maxEscTemp, Unit::celsius},
        {ProfileFieldText::maxMotorTemp, profile.maxMotorTemp, Unit::celsius},
        {ProfileFieldText::samplingPeriod, double(profile.samplingPeriod), Unit::millisecond},
    };
    std::vector<QStringList> rows{{profileFieldText(s, ProfileFieldText::kv), kvText(s, profile)}};
    for (const Number& number : numbers)
        rows.push_back({profileFieldText(s, number.field),
                        numberWithUnit(units.valueOf(number.unit, number.value),
                                       shownUnitText(s, units, number.unit))});
    return rows;
}

} // namespace corvane::cli

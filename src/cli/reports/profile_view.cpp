#include "profile_view.h"

#include "l10n/cli_report_texts.h"
#include "number_text.h"
#include "terminal_text.h"

namespace corvane::cli {

namespace {

QString kvText(const S& s, const MotorProfile& profile)
{
    if (const std::optional<qint64> kv = profile.knownKv())
        return numberWithUnit(double(*kv), profileUnitText(s, QStringLiteral("rpm/V")));
    // What the operator typed, when it holds no digits to read; a KV never given, as such.
    return profile.kv.isEmpty() || profile.kvValue() ? QStringLiteral("—")
                                                     : terminalText(profile.kv);
}

} // namespace

std::vector<QStringList> profileRows(const S& s, const MotorProfile& profile)
{
    struct Number {
        ProfileFieldText field;
        double value;
        const char* unit;
    };
    const Number numbers[] = {
        {ProfileFieldText::poles, double(profile.poles), ""},
        {ProfileFieldText::diameter, profile.diameter, "in"},
        {ProfileFieldText::pitch, profile.pitch, "in"},
        {ProfileFieldText::blades, double(profile.blades), ""},
        {ProfileFieldText::cells, double(profile.cells), "S"},
        {ProfileFieldText::armThrottle, double(profile.armThrottle), "raw"},
        {ProfileFieldText::maxRpm, double(profile.maxRpm), "rpm"},
        {ProfileFieldText::maxCurrent, profile.maxCurrent, "A"},
        {ProfileFieldText::maxThrust, profile.maxThrust, "g"},
        {ProfileFieldText::maxEscTemp, profile.maxEscTemp, "°C"},
        {ProfileFieldText::maxMotorTemp, profile.maxMotorTemp, "°C"},
        {ProfileFieldText::samplingPeriod, double(profile.samplingPeriod), "ms"},
    };
    std::vector<QStringList> rows{{profileFieldText(s, ProfileFieldText::kv), kvText(s, profile)}};
    for (const Number& number : numbers)
        rows.push_back(
            {profileFieldText(s, number.field),
             numberWithUnit(number.value, profileUnitText(s, QString::fromUtf8(number.unit)))});
    return rows;
}

} // namespace corvane::cli

/*
 * Stores load-cell checks as JSON, reads them back and judges whether one still vouches for the
 * cell. fromJson admits only finite numbers and a positive mass, which errorPercent relies on as
 * its divisor; loadCellStandingOf then weighs that error and the check's age independently.
 */
#include "load_cell_check.h"

#include "iso_time.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr qint64 microsPerDay = 24LL * 3600 * 1000 * 1000;

std::optional<double> finiteNumber(const Json& value)
{
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

double LoadCellCheckResult::errorPercent() const
{
    // Reading 498 for a mass of 500 gives -0.4. A default-constructed result has a mass of zero
    // and must not be asked for its error.
    return (readGrams - massGrams) / massGrams * 100.0;
}

Json LoadCellCheckResult::toJson() const
{
    Json object = Json::object();
    object["checkedAt"] = toStdString(formatLocalIsoMicros(checkedAtMicros));
    object["massGrams"] = massGrams;
    object["readGrams"] = readGrams;
    return object;
}

std::optional<LoadCellCheckResult> LoadCellCheckResult::fromJson(const Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    const Json& when = jsonMember(object, "checkedAt");
    const std::optional<qint64> micros =
        when.is_string() ? parseIsoMicros(toQString(when.get<std::string>())) : std::nullopt;
    const std::optional<double> mass = finiteNumber(jsonMember(object, "massGrams"));
    const std::optional<double> read = finiteNumber(jsonMember(object, "readGrams"));
    if (!micros || !mass || !read || *mass <= 0)
        return std::nullopt;
    return LoadCellCheckResult{*micros, *mass, *read};
}

LoadCellStanding loadCellStandingOf(const std::optional<LoadCellCheckResult>& check,
                                    qint64 nowMicros)
{
    LoadCellStanding standing;
    standing.check = check;
    if (!check)
        return standing;
    // A check stamped in the future, as after the clock was set back, counts as brand new.
    const qint64 age = std::max<qint64>(0, nowMicros - check->checkedAtMicros);
    // Division truncates, so 36 hours is 1 day.
    standing.ageDays = int(age / microsPerDay);
    standing.errorTooLarge =
        std::abs(check->errorPercent()) > LoadCellCheckResult::errorLimitPercent;
    // Compares microseconds, not whole days: at 30 days and one hour the check is out of date
    // though ageDays still says 30.
    standing.outOfDate = age > LoadCellCheckResult::ageLimitDays * microsPerDay;
    return standing;
}

} // namespace corvane

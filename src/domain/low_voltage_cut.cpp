/*
 * Turns the per-cell cut into a floor for the whole pack and keeps the setting as JSON. Reading
 * starts from the defaults and replaces each member separately, so one bad value does not discard
 * the other.
 */
#include "low_voltage_cut.h"

#include <cmath>

namespace corvane {

std::optional<double> LowVoltageCut::packFloor(const std::optional<MotorProfile>& profile) const
{
    if (!on || !profile || profile->cells <= 0)
        return std::nullopt;
    // Four cells at 3.3 V give a floor of 13.2 V.
    return voltsPerCell * profile->cells;
}

Json LowVoltageCut::toJson() const
{
    Json object = Json::object();
    object["on"] = on;
    object["voltsPerCell"] = voltsPerCell;
    return object;
}

LowVoltageCut LowVoltageCut::fromJson(const Json& object)
{
    LowVoltageCut cut;
    if (!object.is_object())
        return cut;
    if (const Json& on = jsonMember(object, "on"); on.is_boolean())
        cut.on = on.get<bool>();
    if (const Json& volts = jsonMember(object, "voltsPerCell"); volts.is_number()) {
        const double value = volts.get<double>();
        // Both ends of the range are accepted.
        if (std::isfinite(value) && value >= minVoltsPerCell && value <= maxVoltsPerCell)
            cut.voltsPerCell = value;
    }
    return cut;
}

} // namespace corvane

/*
 * Converts between the bench's JSON messages and samples in the application's units. fromJson
 * reads the members, settles power and the failure flag, and stamps the sample with the time it is
 * given; toJson writes back what is present. The receipt time isn't written, so reading that
 * output again needs a new one.
 */
#include "telemetry_data.h"

#include "wire_number.h"

#include <cmath>

namespace corvane {

namespace {

constexpr double gramsPerKilogram = 1000.0;

std::optional<double> gramsFromKilograms(std::optional<double> kilograms)
{
    if (!kilograms)
        return std::nullopt;
    return *kilograms * gramsPerKilogram;
}

// A boolean as it is, a number by its integer part; anything else does not flag a failure.
bool okFlag(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<std::int64_t>() != 0;
    // Truncation makes 0.5 flag a failure just as 0 does, while 1.5 passes.
    if (value.is_number_float())
        return std::trunc(value.get<double>()) != 0.0;
    return true;
}

template <typename T>
void putIfPresent(Json& object, const char* key, const std::optional<T>& value)
{
    if (value)
        object[key] = *value;
}

} // namespace

TelemetryData TelemetryData::fromJson(const Json& object, const QDateTime& receivedAt)
{
    TelemetryData sample;
    sample.voltage = wireDouble(jsonMember(object, "voltage"));
    sample.current = wireDouble(jsonMember(object, "current"));
    // Computed power takes precedence: 20 V and 10 A give 200 even if the message reports another
    // figure, which counts only when either factor is absent.
    sample.power = sample.voltage && sample.current
                       ? std::optional<double>(*sample.voltage * *sample.current)
                       : wireDouble(jsonMember(object, "power"));
    sample.thrust = gramsFromKilograms(wireDouble(jsonMember(object, "thrust")));
    sample.rpm = wireInt(jsonMember(object, "rpm"));
    sample.escTemp = wireDouble(jsonMember(object, "escTemp"));
    sample.motorTemp = wireDouble(jsonMember(object, "motorTemp"));
    sample.targetThrottleRaw = wireInt(jsonMember(object, "targetThrottle"));
    sample.benchMillis = wireInt(jsonMember(object, "ts"));
    const Json& success = jsonMember(object, "success");
    // A null success hands over to status; if that is null too, okFlag returns true.
    sample.ok = okFlag(success.is_null() ? jsonMember(object, "status") : success);
    sample.timestamp = receivedAt;
    return sample;
}

Json TelemetryData::toJson() const
{
    Json object = Json::object();
    object["success"] = ok;
    putIfPresent(object, "ts", benchMillis);
    putIfPresent(object, "voltage", voltage);
    putIfPresent(object, "current", current);
    putIfPresent(object, "power", power);
    putIfPresent(object, "rpm", rpm);
    // Undoes the scaling in fromJson, so 1500 g goes out as 1.5.
    if (thrust)
        object["thrust"] = *thrust / gramsPerKilogram;
    putIfPresent(object, "escTemp", escTemp);
    putIfPresent(object, "motorTemp", motorTemp);
    putIfPresent(object, "targetThrottle", targetThrottleRaw);
    return object;
}

TelemetryData TelemetryData::withoutEscReadings() const
{
    TelemetryData copy = *this;
    copy.voltage.reset();
    copy.current.reset();
    // Power goes with voltage and current, as it may be their product.
    copy.power.reset();
    copy.rpm.reset();
    copy.escTemp.reset();
    return copy;
}

} // namespace corvane

/*
 * Keeps flight controller settings by profile name, all in one JSON object stored as text under a
 * single preference key. Reading lays the numbers found in a profile's entry over the default
 * settings. Writing loads the whole object, replaces one entry and stores it all again, so the
 * entries of other profiles survive.
 */
#include "flight_controller_memory.h"

#include "domain/json.h"
#include "platform/preferences.h"
#include "stored_json.h"

namespace corvane {

namespace {

const QString flightControllerKey = QStringLiteral("flightController");

template <typename Number> void readStoredNumber(const Json& stored, const char* name, Number& into)
{
    const auto found = stored.find(name);
    // A missing key, or a value such as null or text, leaves the target as the caller set it,
    // which is how the defaults stay in place.
    if (found != stored.end() && found->is_number())
        into = found->get<Number>();
}

Json settingsJson(const FlightControllerSettings& settings)
{
    return Json{
        {"allUpWeight", settings.allUpWeight},
        {"motors", settings.motors},
        {"capacity", settings.capacity ? Json(*settings.capacity) : Json(nullptr)},
        {"spinMin", settings.spinMin},
        {"spinMax", settings.spinMax},
        {"pwmMin", settings.pwmMin},
        {"pwmMax", settings.pwmMax},
    };
}

FlightControllerSettings settingsFromJson(const Json& stored)
{
    FlightControllerSettings settings;
    if (!stored.is_object())
        return settings;
    readStoredNumber(stored, "allUpWeight", settings.allUpWeight);
    readStoredNumber(stored, "motors", settings.motors);
    // Zero means no capacity here. An absent capacity is stored as null, which readStoredNumber()
    // skips, so it reads back as absent; a stored 0 or negative number is dropped too.
    double capacity = 0;
    readStoredNumber(stored, "capacity", capacity);
    if (capacity > 0)
        settings.capacity = capacity;
    readStoredNumber(stored, "spinMin", settings.spinMin);
    readStoredNumber(stored, "spinMax", settings.spinMax);
    readStoredNumber(stored, "pwmMin", settings.pwmMin);
    readStoredNumber(stored, "pwmMax", settings.pwmMax);
    return settings;
}

Json storedSettings(const Preferences& preferences)
{
    std::optional<Json> stored =
        storedJson(preferences, flightControllerKey,
                   QStringLiteral("FlightControllerMemory: stored settings"));
    // Callers can count on an object: indexing an array or a number by a profile name would throw
    // in remember(). Stored text of another shape counts as empty and is replaced by the next
    // write.
    return stored && stored->is_object() ? std::move(*stored) : Json::object();
}

} // namespace

FlightControllerSettings FlightControllerMemory::settingsFor(const QString& profile) const
{
    const Json stored = storedSettings(m_preferences);
    const auto found = stored.find(toStdString(profile));
    // A profile never remembered gets the default settings, the same as one whose entry is not an
    // object.
    return found == stored.end() ? FlightControllerSettings{} : settingsFromJson(*found);
}

void FlightControllerMemory::remember(const QString& profile,
                                      const FlightControllerSettings& settings)
{
    Json stored = storedSettings(m_preferences);
    // Adds the entry or overwrites the earlier one of that name as a whole, without merging old
    // fields into it.
    stored[toStdString(profile)] = settingsJson(settings);
    m_preferences.setValue(flightControllerKey, toQString(stored.dump()));
}

} // namespace corvane

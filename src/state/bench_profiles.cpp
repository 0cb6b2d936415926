#include "bench_profiles.h"

#include "device/device_client.h"
#include "domain/bench_profile_list.h"
#include "platform/preferences.h"
#include "protocol/device_command.h"
#include "state_logging.h"

#include <algorithm>
#include <exception>

namespace corvane {

BenchProfiles::BenchProfiles(DeviceClient& device, Preferences& preferences,
                             std::function<void()> notify)
    : m_device(device), m_preferences(preferences), m_notify(std::move(notify))
{
}

std::optional<MotorProfile> BenchProfiles::activeProfile() const
{
    if (!m_activeName)
        return std::nullopt;
    for (const MotorProfile& profile : m_profiles)
        if (profile.name == *m_activeName)
            return profile;
    return std::nullopt;
}

double BenchProfiles::armThrottlePercent() const
{
    const std::optional<MotorProfile> active = activeProfile();
    if (!active)
        return 0;
    // A profile is kept as the bench sent it, so its arm throttle may lie off the raw scale.
    return std::clamp(SetThrottleCommand::percentFromRaw(active->armThrottle), 0.0, 100.0);
}

bool BenchProfiles::holds(const QString& name) const
{
    return std::any_of(m_profiles.begin(), m_profiles.end(),
                       [&](const MotorProfile& profile) { return profile.name == name; });
}

void BenchProfiles::restoreCached()
{
    const std::optional<QString> cached = m_preferences.value(preferenceKey);
    if (!cached)
        return;
    // Only the first entries a bench could hold are built; the rest are read past, not kept,
    // so a cache grown by a flooding bench costs its length to read and no more memory.
    qsizetype entries = 0;
    const Json::parser_callback_t firstSlotsOnly = [&entries](int depth, Json::parse_event_t event,
                                                              Json&) {
        const bool entryStarts = event == Json::parse_event_t::object_start ||
                                 event == Json::parse_event_t::array_start ||
                                 event == Json::parse_event_t::value;
        return depth != 1 || !entryStarts || ++entries <= BenchProfileList::capacity;
    };
    QList<MotorProfile> profiles;
    try {
        const Json list = Json::parse(toStdString(*cached), firstSlotsOnly);
        if (!list.is_array())
            return;
        for (const Json& object : list)
            profiles.append(MotorProfile::fromJson(object));
    } catch (const std::exception&) {
        // A cache that does not read is no worse than no cache: the bench sends the list again.
        return;
    }
    m_profiles = profiles;
    if (entries > BenchProfileList::capacity) {
        qCWarning(lcState).noquote()
            << QStringLiteral("BenchProfiles: the cached list holds %1 profiles, more than the "
                              "%2 a bench holds; the first %2 are kept, and the cache with them.")
                   .arg(entries)
                   .arg(BenchProfileList::capacity);
        writeCache();
    }
    m_notify();
}

void BenchProfiles::writeCache() const
{
    Json list = Json::array();
    for (const MotorProfile& profile : m_profiles)
        list.push_back(profile.toJson());
    m_preferences.setValue(preferenceKey, toQString(list.dump()));
}

void BenchProfiles::takeList(const QList<MotorProfile>& profiles)
{
    if (profiles == m_profiles)
        return;
    m_profiles = profiles;
    writeCache();
    m_notify();
}

void BenchProfiles::takeActiveName(const QString& name)
{
    m_activeName = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    m_notify();
}

QCoro::Task<void> BenchProfiles::loadProfiles()
{
    co_await m_device.requestProfileList();
}

QCoro::Task<void> BenchProfiles::setActiveProfile(MotorProfile profile)
{
    co_await m_device.sendOrThrow(SelectProfileCommand(profile.name));
    if (m_activeName != profile.name) {
        m_activeName = profile.name;
        m_notify();
    }
    try {
        co_await m_device.send(GetCurrentProfileCommand());
    } catch (const std::exception&) {
        // The selection stands; the bench names its active profile again on the next ask.
    }
}

QCoro::Task<void> BenchProfiles::saveProfile(MotorProfile profile,
                                             std::optional<QString> previousName)
{
    std::exception_ptr failure;
    try {
        co_await sendProfileChanges(profile, previousName.value_or(profile.name));
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever part of the change the bench took, the list shown must be the bench's own.
    try {
        co_await loadProfiles();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> BenchProfiles::sendProfileChanges(MotorProfile profile, QString previousName)
{
    const bool renamed = previousName != profile.name && holds(previousName);
    if (holds(profile.name))
        co_await m_device.sendOrThrow(UpdateProfileCommand(profile));
    else
        co_await m_device.sendOrThrow(CreateProfileCommand(profile));
    if (!renamed)
        co_return;
    if (m_activeName == previousName)
        co_await setActiveProfile(profile);
    co_await m_device.sendOrThrow(DeleteProfileCommand(previousName));
}

QCoro::Task<void> BenchProfiles::removeProfile(MotorProfile profile)
{
    co_await m_device.sendOrThrow(DeleteProfileCommand(profile.name));
    co_await loadProfiles();
}

} // namespace corvane

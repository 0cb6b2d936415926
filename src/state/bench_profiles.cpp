#include "bench_profiles.h"

#include "device/device_client.h"
#include "domain/bench_profile_list.h"
#include "platform/preferences.h"
#include "protocol/device_command.h"
#include "state_logging.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

namespace {

// Ends the reading of the cache at the first entry beyond what a bench holds.
struct SlotsFilled {};

// The first entries of the cached list, as many as a bench holds, and whether it held more.
struct CachedHead {
    std::vector<Json> entries;
    bool more = false;
};

// Reads the list no further than its entry after the last slot. Nothing when the text holds
// no list; the JSON library's exceptions when what was read is not JSON.
std::optional<CachedHead> readHeadOf(const std::string& text)
{
    using Event = Json::parse_event_t;
    CachedHead head;
    bool isList = false;
    const Json::parser_callback_t keepHead = [&](int depth, Event event, Json& parsed) {
        if (depth == 0 && event == Event::array_start)
            isList = true;
        if (depth != 1 || !isList)
            return true;
        const bool entryStarts =
            event == Event::object_start || event == Event::array_start || event == Event::value;
        if (entryStarts && head.entries.size() >= std::size_t(BenchProfileList::capacity)) {
            head.more = true;
            throw SlotsFilled();
        }
        if (event == Event::object_end || event == Event::array_end || event == Event::value)
            head.entries.push_back(parsed);
        return true;
    };
    try {
        if (!Json::parse(text, keepHead).is_array())
            return std::nullopt;
    } catch (const SlotsFilled&) {
    }
    return head;
}

// The head of the list, read from ever longer beginnings of the text until one holds it, so
// that a cache grown by a flooding bench costs no more to read than one a bench filled.
std::optional<CachedHead> readCachedHead(const QString& text)
{
    constexpr qsizetype firstTry = 64 * 1024;
    for (qsizetype length = firstTry;; length *= 4) {
        const bool whole = length >= text.size();
        try {
            return readHeadOf(toStdString(whole ? text : text.first(length)));
        } catch (const Json::parse_error&) {
            // A beginning that ends before the head does not read: a longer one may.
            if (whole)
                throw;
        }
    }
}

} // namespace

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
    std::optional<CachedHead> head;
    QList<MotorProfile> profiles;
    try {
        head = readCachedHead(*cached);
        if (!head)
            return;
        for (const Json& entry : head->entries)
            profiles.append(MotorProfile::fromJson(entry));
    } catch (const std::exception&) {
        // A cache that does not read is no worse than no cache: the bench sends the list again.
        return;
    }
    m_profiles = profiles;
    m_showingCache = true;
    if (head->more) {
        qCWarning(lcState).noquote()
            << QStringLiteral("BenchProfiles: the cached list holds more than the %1 profiles a "
                              "bench holds; the first %1 are kept, and the cache with them.")
                   .arg(BenchProfileList::capacity);
        writeCache();
    }
    m_notify();
}

void BenchProfiles::leaveCacheAlone()
{
    m_cacheKept = false;
    if (!std::exchange(m_showingCache, false))
        return;
    m_profiles.clear();
    m_notify();
}

void BenchProfiles::writeCache() const
{
    if (!m_cacheKept)
        return;
    Json list = Json::array();
    for (const MotorProfile& profile : m_profiles)
        list.push_back(profile.toJson());
    m_preferences.setValue(preferenceKey, toQString(list.dump()));
}

void BenchProfiles::takeList(const QList<MotorProfile>& profiles)
{
    m_showingCache = false;
    if (profiles == m_profiles)
        return;
    m_profiles = profiles;
    writeCache();
    m_notify();
}

void BenchProfiles::takeActiveName(const QString& name)
{
    // An empty name means no active profile; armThrottlePercent() then gives 0.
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
    // Reached only when the select command did not throw. An unset name differs from every string,
    // so a first selection notifies too.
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
    // The failure is held because co_await is not allowed inside a catch handler and the reload
    // must run either way. The first failure wins: a reload error is passed on only when the
    // change itself succeeded.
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
    // Renaming A to B, with only A listed, creates B, selects B if A was active, then deletes A.
    // Without a previous name the caller passes the profile's own, so this is false.
    const bool renamed = previousName != profile.name && holds(previousName);
    if (holds(profile.name))
        co_await m_device.sendOrThrow(UpdateProfileCommand(profile));
    else
        co_await m_device.sendOrThrow(CreateProfileCommand(profile));
    if (!renamed)
        co_return;
    if (m_activeName == previousName)
        co_await setActiveProfile(profile);
    // Deleting comes last: if creating, updating or selecting throws, the old profile has not been
    // deleted.
    co_await m_device.sendOrThrow(DeleteProfileCommand(previousName));
}

QCoro::Task<void> BenchProfiles::removeProfile(MotorProfile profile)
{
    // A throw here skips the reload, leaving the shown list as it was.
    co_await m_device.sendOrThrow(DeleteProfileCommand(profile.name));
    co_await loadProfiles();
}

} // namespace corvane

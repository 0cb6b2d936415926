/*
 * Holds a bounded list of profiles and remembers the selected one by name, not by position.
 * Lookups go through one search by name, and a change is checked in full before anything is
 * modified, so a refusal leaves the store as it was.
 */
#include "bench_profile_store.h"

#include <algorithm>

namespace corvane {

namespace {

QString noSuchProfile(const QString& name)
{
    return QStringLiteral("No profile named \"%1\"").arg(name);
}

} // namespace

BenchProfileStore::BenchProfileStore(int slotCount, QList<MotorProfile> profiles,
                                     const QString& activeName)
    : m_slots(std::max(slotCount, 0)), m_profiles(std::move(profiles))
{
    // Surplus profiles are cut from the end before the active name is looked up, so a name whose
    // profile was cut selects nothing.
    if (m_profiles.size() > m_slots)
        m_profiles.resize(m_slots);
    if (indexOf(activeName) >= 0)
        m_activeName = activeName;
}

std::optional<QString> BenchProfileStore::create(const MotorProfile& profile)
{
    if (!MotorProfile::nameFits(profile.name))
        return QStringLiteral("Profile name must be 1-12 printable ASCII characters");
    // Tested before the slot count, so a duplicate name is reported as such even when the store is
    // full.
    if (indexOf(profile.name) >= 0)
        return QStringLiteral("A profile named \"%1\" exists").arg(profile.name);
    if (full())
        return QStringLiteral("Profile slots full");
    m_profiles.append(profile);
    return std::nullopt;
}

std::optional<QString> BenchProfileStore::update(const MotorProfile& profile)
{
    const qsizetype index = indexOf(profile.name);
    if (index < 0)
        return noSuchProfile(profile.name);
    m_profiles[index] = profile;
    return std::nullopt;
}

std::optional<QString> BenchProfileStore::remove(const QString& name)
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        return noSuchProfile(name);
    m_profiles.removeAt(index);
    // Without this, a later profile created under the same name would become active unasked.
    if (m_activeName == name)
        m_activeName.clear();
    return std::nullopt;
}

std::optional<QString> BenchProfileStore::select(const QString& name)
{
    if (indexOf(name) < 0)
        return noSuchProfile(name);
    m_activeName = name;
    return std::nullopt;
}

// The pointer leads into the list, so it must not be kept across a change to the store.
const MotorProfile* BenchProfileStore::active() const
{
    const qsizetype index = indexOf(m_activeName);
    return index < 0 ? nullptr : &m_profiles[index];
}

qsizetype BenchProfileStore::indexOf(const QString& name) const
{
    // An empty name means no selection and must not match a nameless profile from the
    // constructor's list.
    if (name.isEmpty())
        return -1;
    const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                    [&](const MotorProfile& p) { return p.name == name; });
    return found == m_profiles.end() ? -1 : found - m_profiles.begin();
}

} // namespace corvane

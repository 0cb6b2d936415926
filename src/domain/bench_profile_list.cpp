/*
 * Keeps a list of profiles within a fixed capacity, either by taking one at a time or by swapping
 * in a whole list and cutting its tail.
 */
#include "bench_profile_list.h"

#include <algorithm>

namespace corvane {

bool BenchProfileList::take(const MotorProfile& profile)
{
    const qsizetype removed =
        m_profiles.removeIf([&](const MotorProfile& known) { return known.name == profile.name; });
    // A removal has already freed a slot, so a known name is accepted even when the list was full.
    if (removed == 0 && m_profiles.size() >= capacity)
        return false;
    m_profiles.append(profile);
    return true;
}

qsizetype BenchProfileList::replace(const QList<MotorProfile>& profiles)
{
    m_profiles = profiles.first(std::min<qsizetype>(profiles.size(), capacity));
    return profiles.size() - m_profiles.size();
}

} // namespace corvane

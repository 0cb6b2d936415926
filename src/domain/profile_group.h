#pragma once

#include <array>

#include <QString>

namespace corvane {

// The groups the profile editor shows a profile's numbers in, in the order it shows them.
enum class ProfileGroup { motor, propeller, battery, limits, telemetry };

inline constexpr std::array<ProfileGroup, 5> allProfileGroups{
    ProfileGroup::motor, ProfileGroup::propeller, ProfileGroup::battery, ProfileGroup::limits,
    ProfileGroup::telemetry};

// English, for logs and tests; the screen takes its texts from the catalogue.
QString profileGroupTitle(ProfileGroup group);
QString profileGroupSubtitle(ProfileGroup group);

} // namespace corvane

#pragma once

#include "domain/motor_profile.h"

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

class DeviceClient;
class Preferences;

// The motor profiles on the bench as the operator sees them: the last list the bench sent
// (kept across runs under "profiles", so the profiles screen has something to show before
// the bench answers), the bench's active profile, and the commands that change them.
class BenchProfiles {
public:
    static inline const QString preferenceKey = QStringLiteral("profiles");

    BenchProfiles(DeviceClient& device, Preferences& preferences, std::function<void()> notify);

    // Reads the cached list, no more of it than a bench holds; a cache that does not read
    // leaves the list empty.
    void restoreCached();
    // The session went to the virtual bench: its profiles are not the real bench's, so the
    // cache is neither written nor shown from here on.
    void leaveCacheAlone();

    const QList<MotorProfile>& profiles() const { return m_profiles; }
    const std::optional<QString>& activeProfileName() const { return m_activeName; }
    // The profile named active, when the list holds it.
    std::optional<MotorProfile> activeProfile() const;
    // The active profile's arm throttle as a percent; 0 without an active profile.
    double armThrottlePercent() const;

    // What the bench reported; a list the same as the one held changes nothing.
    void takeList(const QList<MotorProfile>& profiles);
    void takeActiveName(const QString& name);

    QCoro::Task<void> loadProfiles();
    QCoro::Task<void> setActiveProfile(MotorProfile profile);
    // Creates the profile, or updates the one of that name; a profile renamed from
    // `previousName` is created under its new name and the old one deleted, and keeps being
    // the active one when it was.
    QCoro::Task<void> saveProfile(MotorProfile profile, std::optional<QString> previousName);
    QCoro::Task<void> removeProfile(MotorProfile profile);

private:
    bool holds(const QString& name) const;
    void writeCache() const;
    QCoro::Task<void> sendProfileChanges(MotorProfile profile, QString previousName);

    DeviceClient& m_device;
    Preferences& m_preferences;
    std::function<void()> m_notify;
    QList<MotorProfile> m_profiles;
    std::optional<QString> m_activeName;
    bool m_cacheKept = true;
    // The list shown is the cache's, not yet one a bench sent.
    bool m_showingCache = false;
};

} // namespace corvane

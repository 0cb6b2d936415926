#pragma once

#include "motor_profile.h"

#include <QList>

namespace corvane {

// The motor profiles a bench has reported, never more than one bench holds, so that a bench
// sending profile after profile under new names cannot grow what every listener is handed. A
// profile replaces the one of its name and goes to the end, as the bench sent it last; one of
// a new name finds no place once every slot is taken.
class BenchProfileList {
public:
    static constexpr int capacity = MotorProfile::benchSlots;

    // False when the profile found no free slot and was left out.
    bool take(const MotorProfile& profile);
    // The bench's whole list in its order; returns how many beyond the slots were left out.
    qsizetype replace(const QList<MotorProfile>& profiles);
    void clear() { m_profiles.clear(); }

    const QList<MotorProfile>& profiles() const { return m_profiles; }

private:
    QList<MotorProfile> m_profiles;
};

} // namespace corvane

#pragma once

#include "domain/motor_profile.h"

#include <optional>

#include <QList>
#include <QString>

namespace corvane {

// The motor profiles a bench keeps in its flash, addressed by name, in a fixed number of
// slots, and the one it has selected. Each change answers the bench's refusal text, or
// nothing when it was done.
class BenchProfileStore {
public:
    BenchProfileStore(int slotCount, QList<MotorProfile> profiles, const QString& activeName);

    std::optional<QString> create(const MotorProfile& profile);
    std::optional<QString> update(const MotorProfile& profile);
    std::optional<QString> remove(const QString& name);
    std::optional<QString> select(const QString& name);

    const QList<MotorProfile>& profiles() const { return m_profiles; }
    const MotorProfile* active() const;
    bool full() const { return m_profiles.size() >= m_slots; }

private:
    qsizetype indexOf(const QString& name) const;

    int m_slots;
    QList<MotorProfile> m_profiles;
    QString m_activeName;
};

} // namespace corvane

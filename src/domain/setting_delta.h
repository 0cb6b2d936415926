#pragma once

#include <QString>

namespace corvane {

// One program setting of two runs, as shown side by side.
struct SettingDelta {
    QString key;
    QString label;  // English
    QString valueA; // "—" when run a has no value for it
    QString valueB;

    bool operator==(const SettingDelta&) const = default;
};

} // namespace corvane

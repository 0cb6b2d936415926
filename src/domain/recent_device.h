#pragma once

#include <QString>

namespace corvane {

// A bench connected to since the application started.
struct RecentDevice {
    QString id;
    QString name;

    bool operator==(const RecentDevice&) const = default;
};

} // namespace corvane

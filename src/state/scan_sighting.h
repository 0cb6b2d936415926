#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

namespace corvane {

// One device around, as a screen lists it: what its advertisements said, merged over the
// scan. Screens connect by `deviceId`.
struct ScanSighting {
    // A sighting older than this shows grey, without signal bars.
    static constexpr qint64 staleAfterMs = 8'000;

    QString deviceId;
    // The advertised name; an empty name counts as absent.
    std::optional<QString> name;
    // Smoothed signal strength in dBm.
    std::optional<int> rssi;
    // Advertises the bench service.
    bool bench = false;
    QDateTime firstSeen;
    QDateTime lastSeen;

    // Milliseconds from the latest advertisement to `now`.
    qint64 ageAt(const QDateTime& now) const { return lastSeen.msecsTo(now); }
    bool staleAt(const QDateTime& now) const { return ageAt(now) > staleAfterMs; }

    bool operator==(const ScanSighting&) const = default;
};

} // namespace corvane

#pragma once

#include "ble_records.h"

#include <optional>

#include <QDateTime>
#include <QStringList>

namespace corvane {

// What the application remembers of one advertising device, merged over its advertisements.
class BleSighting {
public:
    static BleSighting first(const BleDevice& device, const QDateTime& time);
    // This sighting with one more advertisement merged in.
    BleSighting seenAgain(const BleDevice& device, const QDateTime& time) const;

    // The record to connect with: the latest one that carried a name, if any did.
    const BleDevice& device() const { return m_device; }
    const std::optional<QString>& name() const { return m_name; }
    // Smoothed signal strength in dBm.
    std::optional<int> rssi() const { return m_rssi; }
    // Every service UUID advertised in this scan, in first-seen order.
    const QStringList& services() const { return m_services; }
    const QDateTime& firstSeen() const { return m_firstSeen; }
    const QDateTime& lastSeen() const { return m_lastSeen; }

    // Milliseconds from the latest advertisement to `time`.
    qint64 ageAt(const QDateTime& time) const;
    // Advertises the Nordic UART service.
    bool isBench() const;

private:
    BleSighting() = default;

    BleDevice m_device;
    std::optional<QString> m_name;
    std::optional<int> m_rssi;
    QStringList m_services;
    QDateTime m_firstSeen;
    QDateTime m_lastSeen;
};

} // namespace corvane

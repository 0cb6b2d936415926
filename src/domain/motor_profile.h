#pragma once

#include "json.h"

#include <optional>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

// The propulsion unit on the bench, its safety limits and the bench's reporting period: one
// record for bench frames, the cached profile list, report files and exported profiles.
// Ranges are the editor's business; a profile read from the bench or a file is kept as read.
struct MotorProfile {
    // Identifies the profile on the bench; never written, a read profile without one takes
    // its name.
    QString id;
    QString name;
    int samplingPeriod = 100; // ms between telemetry reports
    // Motor KV as the operator typed it; may hold non-digits ("2300KV").
    QString kv;
    double diameter = 5; // propeller, inches
    double pitch = 4.5;  // propeller, inches
    int blades = 2;
    int cells = 4; // in series; 0 turns the bench's voltage check off
    int poles = 14;
    bool reverse = false;
    int armThrottle = 48; // raw throttle units: 48 idle, 2047 full
    int maxRpm = 25000;
    double maxEscTemp = 80;   // °C
    double maxMotorTemp = 80; // °C
    double maxCurrent = 30;   // A
    double maxThrust = 1000;  // grams here, kilograms on the wire

    // Never rejects a missing, null or mistyped member: each falls back to its default. An
    // integer field holding a non-finite number throws WireValueException; one beyond the
    // range of int saturates.
    static MotorProfile fromJson(const Json& object);
    // The fifteen wire members in their fixed order.
    Json toJson() const;

    MotorProfile copy(std::optional<QString> id = {}, std::optional<QString> name = {}) const;

    // Wire keys, in toJson order, whose values read differently as text.
    QStringList differencesFrom(const MotorProfile& other) const;
    bool sameAs(const MotorProfile& other) const;

    // The digits of `kv` as a number; none when there are none or they pass the 64-bit range.
    std::optional<qint64> kvValue() const;
    // The KV as set: none without digits, and none for 0, which is how the wire sends a KV
    // that was never given.
    std::optional<qint64> knownKv() const;
    // "2300 KV · 5×4.5 3-blade · 6S"
    QString summary() const;

    // The most a name may take on the bench, in UTF-8 bytes.
    static constexpr int nameByteLimit = 12;
    // The profiles one bench holds: a list from a bench never needs more.
    static constexpr int benchSlots = 8;

    static qsizetype nameBytes(const QString& text);
    // Printable ASCII, blank included, is all the bench stores in a name.
    static bool nameIsAscii(const QString& text);
    static bool nameFits(const QString& text);
    // Drops what the bench cannot store, cuts to `bytes`, then trims.
    static QString fitName(const QString& text, int bytes = nameByteLimit);

    bool operator==(const MotorProfile&) const = default;
};

} // namespace corvane

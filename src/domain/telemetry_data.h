#pragma once

#include "json.h"

#include <optional>

#include <QDateTime>
#include <QtGlobal>

namespace corvane {

// One measurement sample from the bench. Every reading is optional: absent means the bench did
// not report it. Thrust is in grams here and in kilograms on the wire.
struct TelemetryData {
    // Every member has an explicit initializer so that designated initializers may leave any
    // of them out without a missing-initializer warning.
    std::optional<double> voltage = std::nullopt;
    std::optional<double> current = std::nullopt;
    std::optional<double> power = std::nullopt;
    std::optional<qint64> rpm = std::nullopt;
    std::optional<double> thrust = std::nullopt;
    std::optional<double> escTemp = std::nullopt;
    std::optional<double> motorTemp = std::nullopt;
    // The throttle the bench is applying, on the raw motor-command scale (48 to 2047).
    std::optional<qint64> targetThrottleRaw = std::nullopt;
    // The bench's own clock stamp of the sample.
    std::optional<qint64> benchMillis = std::nullopt;
    // False when the bench flagged the reading as failed.
    bool ok = true;
    // When the application received or created the sample.
    QDateTime timestamp = QDateTime();

    // Reads a decoded "data" message; numbers may come as text. Throws WireValueException when
    // an integer reading holds a non-finite number.
    static TelemetryData fromJson(const Json& object, const QDateTime& receivedAt);
    Json toJson() const;

    // The sample without the readings that come from the ESC's telemetry, for when the bench
    // says it is not reading them.
    TelemetryData withoutEscReadings() const;

    bool operator==(const TelemetryData&) const = default;
};

} // namespace corvane

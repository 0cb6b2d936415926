#pragma once

#include "ack_message.h"
#include "bench_status.h"
#include "carried_status_words.h"
#include "domain/json.h"
#include "domain/motor_profile.h"
#include "domain/telemetry_data.h"

#include <variant>

#include <QDateTime>
#include <QList>
#include <QString>

namespace corvane {

struct TelemetryMessage {
    TelemetryData data;
    // The status words sent with the sample, when it carried them.
    std::optional<quint32> manager;
    std::optional<quint32> analizer;

    CarriedStatusWords carried() const { return {manager, analizer}; }
};

struct StatusMessage {
    BenchStatus status; // the whole status as the message reads on its own
    CarriedStatusWords carried;
};

struct ProfilesMessage {
    QList<MotorProfile> profiles;
};

struct ProfileMessage {
    MotorProfile profile;
};

struct CurrentProfileMessage {
    QString name;
};

struct VersionMessage {
    QString firmware;
};

struct AnalysisDoneMessage {
    QString mode;
    bool completed = true;
};

struct UnknownMessage {
    QString type;
    Json raw;
};

// One frame from the bench, typed.
class DeviceMessage {
public:
    using Kind = std::variant<TelemetryMessage, StatusMessage, ProfilesMessage, ProfileMessage,
                              CurrentProfileMessage, VersionMessage, AnalysisDoneMessage,
                              AckMessage, UnknownMessage>;

    // Never rejects an unknown type. Throws WireValueException when a field reader cannot
    // convert a value (a sample or profile with a non-finite integer); the caller drops the
    // frame. `receivedAt` stamps a telemetry sample.
    static DeviceMessage fromWire(const Json& object, const QDateTime& receivedAt);

    explicit DeviceMessage(Kind kind) : m_kind(std::move(kind)) {}

    QString wireType() const;
    const Kind& kind() const { return m_kind; }
    template <typename T> const T* as() const { return std::get_if<T>(&m_kind); }

private:
    Kind m_kind;
};

} // namespace corvane

/*
 * Sorts one decoded JSON object from the bench into the matching alternative of
 * DeviceMessage::Kind. fromWire() picks by the "type" text and hands the object to small builders,
 * which fill in defaults for missing fields. Frames without a type are recognised as answers by
 * their keys, and whatever is left is kept whole as an UnknownMessage. wireType() maps an
 * alternative back to its wire string.
 */
#include "device_message.h"

#include "analizer_status.h"

namespace corvane {

namespace {

// One of these keys is enough, whatever its value.
bool isAnswerWithoutType(const Json& object)
{
    return object.contains("action") || object.contains("command") || object.contains("result") ||
           object.contains("id");
}

StatusMessage statusMessageFrom(const Json& object)
{
    // `carried` keeps a missing word absent where `status` shows 0. For {"aSts": 224} the status
    // is (0, 0xe0) but the carried manager stays empty, so applying it preserves the previous
    // manager word.
    CarriedStatusWords carried{BenchStatus::readManager(object), BenchStatus::readAnalizer(object)};
    // The expanded flag form carries the analyzer word alone.
    if (!carried.any())
        carried.analizer = AnalizerStatus::parse(object);
    return {BenchStatus::fromStatusMessage(object), carried};
}

ProfilesMessage profilesMessageFrom(const Json& object)
{
    ProfilesMessage message;
    const Json& list = jsonMember(object, "profiles");
    // A missing or non-array list gives an empty message rather than an error.
    if (!list.is_array())
        return message;
    for (const Json& entry : list) {
        // Entries that are not objects are skipped, but an exception from MotorProfile::fromJson()
        // leaves this function and loses the whole list.
        if (entry.is_object())
            message.profiles.append(MotorProfile::fromJson(entry));
    }
    return message;
}

AnalysisDoneMessage analysisDoneFrom(const Json& object)
{
    const Json& completed = jsonMember(object, "completed");
    // Only an explicit boolean false reports an incomplete analysis; a missing value or a number
    // such as 0 counts as completed.
    return {jsonText(jsonMember(object, "mode")).value_or(QString()),
            completed.is_boolean() ? completed.get<bool>() : true};
}

QString textMember(const Json& object, const char* key)
{
    return jsonText(jsonMember(object, key)).value_or(QString());
}

} // namespace

DeviceMessage DeviceMessage::fromWire(const Json& object, const QDateTime& receivedAt)
{
    const QString type = textMember(object, "type");
    // A missing type and an empty one are handled alike, because textMember() returns an empty
    // string for both.
    if (type.isEmpty()) {
        if (isAnswerWithoutType(object))
            return DeviceMessage(AckMessage::fromWire(object));
        return DeviceMessage(UnknownMessage{type, object});
    }
    // Unlike a status message, a sample has no flag-form fallback: without status words both stay
    // absent.
    if (type == QLatin1String("data"))
        return DeviceMessage(TelemetryMessage{TelemetryData::fromJson(object, receivedAt),
                                              BenchStatus::readManager(object),
                                              BenchStatus::readAnalizer(object)});
    if (type == QLatin1String("status"))
        return DeviceMessage(statusMessageFrom(object));
    if (type == QLatin1String("profiles"))
        return DeviceMessage(profilesMessageFrom(object));
    if (type == QLatin1String("profile"))
        return DeviceMessage(ProfileMessage{MotorProfile::fromJson(object)});
    if (type == QLatin1String("cur_profile"))
        return DeviceMessage(CurrentProfileMessage{textMember(object, "name")});
    if (type == QLatin1String("version"))
        return DeviceMessage(VersionMessage{textMember(object, "firmware")});
    if (type == QLatin1String("analysis_done"))
        return DeviceMessage(analysisDoneFrom(object));
    if (type == QLatin1String("ack") || type == QLatin1String("ACK"))
        return DeviceMessage(AckMessage::fromWire(object));
    return DeviceMessage(UnknownMessage{type, object});
}

QString DeviceMessage::wireType() const
{
    // There is one overload per alternative and no catch-all, so a new alternative in Kind will
    // not compile until it is given a wire type here. Answers yield "ack" even if they arrived as
    // "ACK" or without a type.
    struct WireTypeOf {
        QString operator()(const TelemetryMessage&) const { return QStringLiteral("data"); }
        QString operator()(const StatusMessage&) const { return QStringLiteral("status"); }
        QString operator()(const ProfilesMessage&) const { return QStringLiteral("profiles"); }
        QString operator()(const ProfileMessage&) const { return QStringLiteral("profile"); }
        QString operator()(const CurrentProfileMessage&) const
        {
            return QStringLiteral("cur_profile");
        }
        QString operator()(const VersionMessage&) const { return QStringLiteral("version"); }
        QString operator()(const AnalysisDoneMessage&) const
        {
            return QStringLiteral("analysis_done");
        }
        QString operator()(const AckMessage&) const { return QStringLiteral("ack"); }
        QString operator()(const UnknownMessage& message) const { return message.type; }
    };
    return std::visit(WireTypeOf{}, m_kind);
}

} // namespace corvane

/*
 * Turns a bench's JSON answer into an AckMessage and decides which command it belongs to.
 * fromWire() accepts alternative keys and fills gaps with defaults, and the matching methods treat
 * the default name "unknown" as no name.
 */
#include "ack_message.h"

#include "domain/wire_number.h"

namespace corvane {

QString wireName(AckResult result)
{
    switch (result) {
    case AckResult::received:
        return QStringLiteral("received");
    case AckResult::ok:
        return QStringLiteral("ok");
    case AckResult::error:
        return QStringLiteral("error");
    }
    Q_UNREACHABLE();
}

AckResult ackResultByWire(const QString& text)
{
    // Trimming and lowering come first, so " FAILED " reads as error. A refusal word that is not
    // listed below reads as ok, so new ones must be added here.
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("rcv") || word == QLatin1String("received"))
        return AckResult::received;
    if (word == QLatin1String("error") || word == QLatin1String("err") ||
        word == QLatin1String("fail") || word == QLatin1String("failed"))
        return AckResult::error;
    return AckResult::ok;
}

namespace {

std::optional<QString> firstText(const Json& object, const char* key, const char* fallbackKey)
{
    // The fallback key is consulted only when the first one yields no text.
    if (auto text = jsonText(jsonMember(object, key)))
        return text;
    return jsonText(jsonMember(object, fallbackKey));
}

} // namespace

AckMessage AckMessage::fromWire(const Json& object)
{
    AckMessage ack;
    ack.command = firstText(object, "action", "command").value_or(QStringLiteral("unknown"));
    ack.id = wireInt(jsonMember(object, "id"));
    ack.result = ackResultByWire(jsonText(jsonMember(object, "result")).value_or(QString()));
    ack.message = firstText(object, "msg", "message");
    ack.status = BenchStatus::tryParse(object);
    ack.carried = {BenchStatus::readManager(object), BenchStatus::readAnalizer(object)};
    return ack;
}

bool AckMessage::namesCommand() const
{
    return !command.isEmpty() && command != QLatin1String("unknown");
}

bool AckMessage::namesTheCommand(const QString& name) const
{
    // Ignores the id, unlike answers().
    return namesCommand() && command.compare(name, Qt::CaseInsensitive) == 0;
}

bool AckMessage::answers(const QString& name, qint64 commandId) const
{
    if (!namesCommand())
        return true;
    if (!id)
        return command.compare(name, Qt::CaseInsensitive) == 0;
    // For a command "arm" sent with id 7, an answer naming "stop" with id 7 matches, while one
    // naming "arm" with id 6 does not.
    return *id == commandId;
}

AckMessage AckMessage::named(const QString& name) const
{
    AckMessage copy = *this;
    copy.command = name;
    return copy;
}

} // namespace corvane

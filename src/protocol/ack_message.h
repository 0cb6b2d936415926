#pragma once

#include "bench_status.h"
#include "carried_status_words.h"
#include "domain/json.h"

#include <optional>

#include <QString>

namespace corvane {

enum class AckResult {
    received, // taken, more to come
    ok,
    error, // refused
};

QString wireName(AckResult result);
// Unknown words, and no word at all, count as success: benches answer "busy" or nothing.
AckResult ackResultByWire(const QString& text);

// The bench's answer to a command.
struct AckMessage {
    QString command = QStringLiteral("unknown");
    std::optional<qint64> id;
    AckResult result = AckResult::ok;
    std::optional<QString> message;
    std::optional<BenchStatus> status;
    CarriedStatusWords carried;

    static AckMessage fromWire(const Json& object);

    bool isFinal() const { return result != AckResult::received; }
    bool namesCommand() const;
    bool namesTheCommand(const QString& name) const;
    // An answer that names no command answers whatever is in flight; one with an id is
    // matched by id alone, one without by name.
    bool answers(const QString& name, qint64 commandId) const;
    AckMessage named(const QString& name) const;
};

} // namespace corvane

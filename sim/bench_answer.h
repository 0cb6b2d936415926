#pragma once

#include "domain/json.h"
#include "protocol/ack_message.h"
#include "protocol/bench_status.h"
#include "virtual_bench_config.h"

#include <optional>

#include <QList>
#include <QString>

namespace corvane {

// What the bench says back to one command: the messages that carry what was asked for, then
// the acknowledgement with its result.
struct BenchAnswer {
    AckResult result = AckResult::ok;
    std::optional<QString> message;
    QList<Json> messages;

    static BenchAnswer done() { return {}; }
    static BenchAnswer refused(QString why) { return {AckResult::error, std::move(why), {}}; }
    static BenchAnswer received() { return {AckResult::received, std::nullopt, {}}; }
    static BenchAnswer carrying(QList<Json> messages) { return {AckResult::ok, {}, messages}; }
};

// The frames of `answer` to `command` #`id` in `style`. Acknowledgements carry the status
// words as they are after the command, when there are words to carry.
QList<Json> answerFrames(AckStyle style, const QString& command, std::optional<qint64> id,
                         const BenchAnswer& answer, const std::optional<BenchStatus>& words);

} // namespace corvane

/*
 * Turns the outcome of one command into the frames sent back for it; the acknowledgement style
 * decides how many acknowledgements there are and which keys they carry.
 */
#include "bench_answer.h"

namespace corvane {

namespace {

Json ack(AckStyle style, const QString& command, std::optional<qint64> id, AckResult result,
         const std::optional<QString>& message, const std::optional<BenchStatus>& words)
{
    Json frame = {{"type", "ack"}};
    if (style != AckStyle::withoutName)
        frame["command"] = toStdString(command);
    if (id && style != AckStyle::withoutId)
        frame["id"] = *id;
    frame["result"] = toStdString(wireName(result));
    if (message)
        frame["msg"] = toStdString(*message);
    if (words) {
        frame["mSts"] = words->manager();
        frame["aSts"] = words->analizer();
    }
    return frame;
}

} // namespace

QList<Json> answerFrames(AckStyle style, const QString& command, std::optional<qint64> id,
                         const BenchAnswer& answer, const std::optional<BenchStatus>& words)
{
    QList<Json> frames;
    // Only success is announced twice: an error or a bare received result gets a single
    // acknowledgement in this style too.
    if (answer.result == AckResult::ok && style == AckStyle::receivedThenOk)
        frames.append(ack(style, command, id, AckResult::received, std::nullopt, words));
    frames.append(answer.messages);
    // Here the messages stand in for the acknowledgement, so an ok that brings no message still
    // needs one.
    if (answer.result == AckResult::ok && !answer.messages.isEmpty() &&
        style == AckStyle::answeringMessageOnly)
        return frames;
    frames.append(ack(style, command, id, answer.result, answer.message, words));
    return frames;
}

} // namespace corvane

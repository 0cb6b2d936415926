/*
 * Writes a firmware image to the bench in chunks over a CommandChannel and reports progress
 * through changed(). upload() sizes the chunks and runs sendImage(), which sends a start command,
 * the chunks in order and a finish command. Failures travel as exceptions up to upload(), which
 * turns them into an OtaFailure and the failed stage. The waits of a transfer join two groups:
 * m_stop, renewed for each upload and closed by cancel(), and m_waits, closed by the destructor.
 * The abort joins only m_waits, so it can still run after a stop.
 */
#include "ota_uploader.h"

#include "domain/log_entry.h"
#include "ota_exception.h"
#include "protocol/protocol_codec.h"
#include "transport/completion.h"

#include <algorithm>
#include <exception>

namespace corvane {

namespace {

// The Base64 text of the largest chunk: 4 characters for every 3 bytes.
constexpr int largestChunkText = OtaUploader::largestChunkBytes / 3 * 4;
// The widest id a data frame can carry.
constexpr qint64 widestCommandId = 4294967295;

// Runs `task` to its end and hands over its outcome; the uploader may end `outcome` earlier.
template <typename T> QCoro::Task<void> settleInto(QCoro::Task<T> task, Completion<T> outcome)
{
    try {
        outcome.resolve(co_await task);
    } catch (...) {
        // Callers drop the returned task and await the outcome instead, so an exception has to be
        // handed over here to be seen.
        outcome.fail(std::current_exception());
    }
}

OtaFailure failureOf(const std::exception_ptr& error)
{
    // Rethrown to sort the error by type. OtaException has to be caught before its base
    // CorvaneException, or its kind would be lost and upload() could not recognise a stop.
    try {
        std::rethrow_exception(error);
    } catch (const OtaException& failure) {
        return failure.failure();
    } catch (const CorvaneException& failure) {
        return OtaFailure::reported(failure.message());
    } catch (const std::exception& failure) {
        return OtaFailure::reported(QString::fromUtf8(failure.what()));
    }
}

} // namespace

OtaUploader::OtaUploader(CommandChannel& device, Clock& clock, QObject* parent)
    : QObject(parent), m_device(device), m_clock(clock), m_stop(std::make_shared<PendingWaits>())
{
}

OtaUploader::~OtaUploader()
{
    // A running upload resumes here and runs to its end while this object still exists;
    // nobody is left to hear about it.
    blockSignals(true);
    cancel();
    // Also ends an abort's wait, which cancel() does not reach because it is not in m_stop.
    m_waits.close(OtaException(OtaFailure::stopped()));
}

int OtaUploader::chunkBytesFor(std::optional<int> maxFrameBytes, qint64 total)
{
    if (!maxFrameBytes)
        return largestChunkBytes;
    const QString worstFrame = ProtocolCodec::encodeCommandText(
        OtaUpdateDataCommand(total, QByteArray(largestChunkBytes, '\0')), widestCommandId);
    // A frame with the widest offset and id, less its Base64 text, gives the overhead. What
    // remains holds whole groups of 4 characters for 3 bytes each: a ceiling of 244 and an
    // overhead of 100 leave 144 characters, so 36 groups or 108 bytes, unless the largest chunk is
    // smaller. A ceiling below the overhead gives 0.
    const qint64 overhead = ProtocolCodec::toBytes(worstFrame).size() - largestChunkText;
    const qint64 quads = std::max<qint64>((*maxFrameBytes - overhead) / 4, 0);
    return int(std::min<qint64>(3 * quads, largestChunkBytes));
}

QCoro::Task<bool> OtaUploader::upload(QByteArray bytes, QString fileName)
{
    // Checked before begin(), which would overwrite the counters of the running upload.
    if (isBusy())
        co_return false;
    begin(fileName, bytes.size());
    if (bytes.isEmpty()) {
        fail(OtaFailure::emptyImage());
        co_return false;
    }
    setStage(OtaStage::opening);

    const std::optional<int> ceiling = m_device.maxFrameBytes();
    const int chunkBytes = chunkBytesFor(ceiling, m_total);
    // Decided before the start command goes out, so there is nothing to abort on the bench.
    if (chunkBytes <= narrowestChunkBytes) {
        fail(OtaFailure::linkTooNarrow(ceiling.value_or(0)));
        co_return false;
    }
    // Rounded up to count a shorter last chunk: 1000 bytes at 108 each make 10.
    const qint64 chunks = (m_total + chunkBytes - 1) / chunkBytes;
    m_device.log(LogLevel::info,
                 QStringLiteral("OTA: %1 bytes in %2-byte chunks (%3 of them), link ceiling %4.")
                     .arg(m_total)
                     .arg(chunkBytes)
                     .arg(chunks)
                     .arg(ceiling ? QString::number(*ceiling) : QStringLiteral("not reported")));

    // A catch block cannot contain co_await, so the exception is kept and the abort awaited after
    // it.
    std::exception_ptr error;
    try {
        co_await sendImage(bytes, chunkBytes);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        setStage(OtaStage::done);
        co_return true;
    }

    const OtaFailure failure = failureOf(error);
    if (failure.kind == OtaFailure::Kind::stopped) {
        // Still busy until the bench has been told, so no new upload starts under the abort.
        co_await abortQuietly();
        fail(failure);
    } else {
        // Any other failure is published first, so its reason shows without waiting for the
        // abort's answer.
        fail(failure);
        co_await abortQuietly();
    }
    co_return false;
}

QCoro::Task<void> OtaUploader::sendImage(QByteArray bytes, int chunkBytes)
{
    co_await sendCommand(OtaUpdateStartCommand(m_total), commandDeadlineMs);

    setStage(OtaStage::sending);
    m_device.quietFrameLog();
    std::exception_ptr error;
    try {
        for (qint64 offset = 0; offset < m_total; offset += chunkBytes) {
            // Ends the loop before another chunk takes a command id, for instance when a slot on
            // changed() has called cancel().
            if (m_stopRequested)
                throw OtaException(OtaFailure::stopped());
            // mid() shortens the last chunk: of 1000 bytes at 108 each, the tenth starts at 972
            // and carries 28, and the min() below reports 1000 rather than 1080.
            co_await sendChunk(offset, bytes.mid(offset, chunkBytes));
            noteChunkWritten(std::min<qint64>(offset + chunkBytes, m_total));
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Reached on success and failure alike, because the exception is held until the log has been
    // resumed.
    m_device.resumeFrameLog();
    if (error)
        std::rethrow_exception(error);

    setStage(OtaStage::finishing);
    co_await sendCommand(OtaUpdateFinishCommand(false), commandDeadlineMs);
}

QCoro::Task<void> OtaUploader::sendCommand(DeviceCommand command, qint64 deadlineMs)
{
    // Read now, because the command is moved away before an error needs its name.
    const QString name = command.wireName();
    const std::optional<AckMessage> answer =
        co_await sendUnlessStopped(std::move(command), {.timeoutMs = deadlineMs});
    if (!answer)
        throw OtaException(OtaFailure::commandUnanswered(name, deadlineMs / 1000));
    if (answer->result == AckResult::error) {
        throw OtaException(answer->message ? OtaFailure::reported(*answer->message)
                                           : OtaFailure::commandRefused(name));
    }
}

QCoro::Task<void> OtaUploader::sendChunk(qint64 offset, QByteArray chunk)
{
    // Every attempt carries the same id, so a late answer to an earlier one still counts.
    const SendOptions options{
        .id = m_device.nextCommandId(), .spacingMs = 0, .timeoutMs = chunkDeadlineMs};
    for (int attempt = 1;; ++attempt) {
        const std::optional<AckMessage> answer =
            co_await sendUnlessStopped(OtaUpdateDataCommand(offset, chunk), options);
        if (answer) {
            if (answer->result == AckResult::error) {
                throw OtaException(answer->message ? OtaFailure::reported(*answer->message)
                                                   : OtaFailure::chunkRefused(offset));
            }
            co_return;
        }
        // Checked before the pause, so the last attempt fails at once: a limit of 3 would mean
        // three writes and two pauses.
        if (attempt == chunkAttempts)
            throw OtaException(OtaFailure::chunkUnanswered(offset, chunkAttempts));
        m_device.log(LogLevel::warning,
                     QStringLiteral("OTA: no answer for the chunk at %1, writing it again (%2 "
                                    "of %3).")
                         .arg(offset)
                         .arg(attempt)
                         .arg(chunkAttempts));
        co_await pauseUnlessStopped(retryPauseMs);
    }
}

QCoro::Task<std::optional<AckMessage>> OtaUploader::sendUnlessStopped(DeviceCommand command,
                                                                      SendOptions options)
{
    Completion<std::optional<AckMessage>> answer;
    // Tracked first: after a stop the command is not even queued.
    m_stop->track(answer);
    m_waits.track(answer);
    if (!answer.isSettled())
        settleInto(m_device.send(std::move(command), options), answer);
    co_return co_await answer;
}

QCoro::Task<void> OtaUploader::pauseUnlessStopped(qint64 ms)
{
    Completion<> elapsed;
    m_stop->track(elapsed);
    m_waits.track(elapsed);
    // The timer is kept in a local so that it lasts as long as the wait.
    const Timer timer = m_clock.singleShot(ms, [elapsed] { elapsed.resolve(); });
    co_await elapsed;
}

QCoro::Task<void> OtaUploader::abortQuietly()
{
    Completion<std::optional<AckMessage>> answer;
    // Not tracked in m_stop: after cancel() that group is closed and would end this wait at once.
    m_waits.track(answer);
    if (!answer.isSettled()) {
        settleInto(m_device.send(OtaUpdateFinishCommand(true), {.timeoutMs = abortDeadlineMs}),
                   answer);
    }
    try {
        co_await answer;
    } catch (...) {
        // Best effort: a bench out of reach drops the unfinished image by itself.
    }
}

void OtaUploader::cancel()
{
    if (!isBusy() || m_stopRequested)
        return;
    // Set before the group is closed, since closing can resume the upload right here.
    m_stopRequested = true;
    m_stop->close(OtaException(OtaFailure::stopped()));
    // Commands are written one at a time, so a chunk still awaiting its answer would hold up the
    // abort.
    m_device.giveUpOnInFlight();
    emit changed();
}

void OtaUploader::reset()
{
    // Clearing m_total during an upload would cut short the loop in sendImage().
    if (isBusy())
        return;
    m_stage = OtaStage::idle;
    m_fileName.clear();
    m_total = 0;
    m_sent = 0;
    m_lastNotified = 0;
    m_failure.reset();
    m_startedAt.reset();
    emit changed();
}

std::optional<QString> OtaUploader::error() const
{
    return m_failure ? std::optional<QString>(m_failure->message) : std::nullopt;
}

double OtaUploader::progress() const
{
    if (m_total <= 0)
        return 0.0;
    return std::clamp(double(m_sent) / double(m_total), 0.0, 1.0);
}

std::optional<double> OtaUploader::bytesPerSecond() const
{
    if (!m_startedAt || m_sent == 0)
        return std::nullopt;
    const qint64 elapsed = elapsedMs();
    if (elapsed <= 0)
        return std::nullopt;
    // The average since begin(), including the wait for the start command: 45000 bytes in 3000 ms
    // give 15000 per second.
    return double(m_sent) * 1000.0 / double(elapsed);
}

std::optional<qint64> OtaUploader::remaining() const
{
    const std::optional<double> rate = bytesPerSecond();
    if (!isBusy() || !rate || *rate <= 0)
        return std::nullopt;
    // With 600 bytes left at 100 per second this gives 6.
    return qRound64(double(m_total - m_sent) / *rate);
}

OtaState OtaUploader::state() const
{
    return OtaState{
        .stage = m_stage,
        .fileName = m_fileName,
        .total = m_total,
        .sent = m_sent,
        .cancelling = cancelling(),
        .progress = progress(),
        .bytesPerSecond = bytesPerSecond(),
        .remainingSeconds = remaining(),
        .failure = m_failure,
    };
}

void OtaUploader::begin(const QString& fileName, qint64 total)
{
    // Emits nothing; the setStage() or fail() that follows in upload() publishes the new values.
    m_fileName = fileName;
    m_total = total;
    m_sent = 0;
    m_lastNotified = 0;
    m_failure.reset();
    m_stopRequested = false;
    // A closed group would stop the next upload immediately, so each one gets its own.
    m_stop = std::make_shared<PendingWaits>();
    m_startedAt = m_clock.now();
    m_startedMs = m_clock.monotonicMs();
}

void OtaUploader::fail(OtaFailure failure)
{
    // Stored before the signal, so a listener sees the stage and its reason together.
    m_failure = std::move(failure);
    m_stage = OtaStage::failed;
    emit changed();
}

void OtaUploader::setStage(OtaStage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit changed();
}

void OtaUploader::noteChunkWritten(qint64 end)
{
    m_sent = end;
    // Limits how often changed() fires: an image of 4000000 bytes gives a step of 20000, or the
    // largest chunk size if that is more. The last chunk is exempt, so progress reaches the full
    // size.
    const qint64 step = std::max<qint64>(m_total / 200, largestChunkBytes);
    if (m_sent - m_lastNotified < step && m_sent != m_total)
        return;
    m_lastNotified = m_sent;
    emit changed();
}

qint64 OtaUploader::elapsedMs() const
{
    return m_clock.monotonicMs() - m_startedMs;
}

} // namespace corvane

#include "report_file_reader.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

#ifdef __linux__
// How far below the event loop's share of the processor a reading helper runs.
constexpr int backgroundNiceness = 10;
#endif

std::optional<AnalysisRun> runOf(QFile& file, const std::filesystem::path& path)
{
    // A pipe or a device named like a report would hold the reading up, or worse. The path
    // goes in the system's own bytes, so a name that is not UTF-8 opens too.
    const RegularFile::Opening opening =
        RegularFile::openForReading(file, QByteArray::fromStdString(path.native()));
    if (opening.notRegular)
        throw CorvaneException(QStringLiteral("a %1, not a regular file, left unopened")
                                   .arg(fileKindName(*opening.notRegular)));
    if (!file.isOpen())
        throw CorvaneException(opening.error);
    if (file.size() > ReportFileReader::maxReportBytes)
        throw CorvaneException(
            QStringLiteral("file of %1 bytes is too large for a report").arg(file.size()));
    // Mapped rather than copied: a full folder is a few hundred megabytes.
    if (const uchar* mapped = file.map(0, file.size()))
        return AnalysisRun::fromJsonText(
            std::string_view(reinterpret_cast<const char*>(mapped), size_t(file.size())));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CorvaneException(file.errorString());
    return AnalysisRun::fromJsonText(std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace

ReportFileReader::Outcome ReportFileReader::read(const std::filesystem::path& path)
{
    try {
        QFile file;
        return {runOf(file, path), {}};
    } catch (const CorvaneException& error) {
        return {std::nullopt, error.message()};
    } catch (const std::exception& error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

ReportFileReader::SummaryOutcome ReportFileReader::summarise(const std::filesystem::path& path)
{
    Outcome outcome = read(path);
    if (!outcome.run)
        return {std::nullopt, std::move(outcome.error)};
    try {
        return {RunSummary::of(*outcome.run), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

std::vector<ReportFileReader::SummaryOutcome>
ReportFileReader::summariseAll(const std::vector<std::filesystem::path>& paths)
{
    std::vector<SummaryOutcome> outcomes(size_t(paths.size()));
    std::atomic<size_t> next = 0;
    // Each thread takes the next unread file until none is left, so one large file does
    // not leave the other threads idle.
    const auto readRemaining = [&] {
        for (size_t i = next++; i < outcomes.size(); i = next++)
            outcomes[i] = summarise(paths[i]);
    };
    // One core stays with the event loop, which must not stall while the folder is read;
    // and the helpers yield to it, and to everything else that is busy, when cores run short.
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t threads = std::min<size_t>(cores > 1 ? cores - 1 : 1, outcomes.size());
    const auto readInTheBackground = [&] {
#ifdef __linux__
        setpriority(PRIO_PROCESS, id_t(gettid()), backgroundNiceness);
#endif
        readRemaining();
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (size_t i = 1; i < threads; ++i)
                helpers.emplace_back(readInTheBackground);
        } catch (const std::system_error&) {
            // No more threads to be had: the ones running and this one read the rest.
        }
        readRemaining();
    } // the helpers join here, before the outcomes are handed over
#ifdef __GLIBC__
    // Each reading thread's heap keeps the pages of the samples it read and let go; they go
    // back to the system here, or a window that listed a full folder keeps them all.
    malloc_trim(0);
#endif
    return outcomes;
}

} // namespace corvane

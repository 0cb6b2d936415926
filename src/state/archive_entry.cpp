/*
 * Turns a report's bytes into the entry the archive stores. of() parses them through runOf(),
 * condenses the run into a RunSummary and has rowOf() copy its figures, while the bytes pass
 * through unaltered. A format error and an empty parse both end as notARun, which ArchiveKeeper
 * counts against the report and not against the archive.
 */
#include "archive_entry.h"

#include "archive_unavailable_exception.h"
#include "domain/analysis_run.h"
#include "domain/run_summary.h"

#include <string_view>

namespace corvane {

namespace {

[[noreturn]] void refuseAsNotARun(const QString& why)
{
    throw ArchiveUnavailableException({ArchiveFailure::Kind::notARun, {}, why, 0});
}

} // namespace

AnalysisRun ArchiveEntry::runOf(const QByteArray& reportJson)
{
    std::optional<AnalysisRun> run;
    try {
        run =
            AnalysisRun::fromJsonText(std::string_view(reportJson.constData(), reportJson.size()));
    } catch (const RunFormatException& error) {
        refuseAsNotARun(error.message());
    }
    // An empty result is refused like a format error, so the dereference below has a run to move
    // out.
    if (!run)
        refuseAsNotARun(QStringLiteral("the JSON holds no run"));
    return std::move(*run);
}

ArchiveEntry ArchiveEntry::of(QByteArray reportJson)
{
    const AnalysisRun run = runOf(reportJson);
    // The row and the start come from the parsed run, so moving the bytes out first takes nothing
    // they need.
    return {std::move(reportJson), rowOf(RunSummary::of(run)), run.startMicros()};
}

ArchivedRun ArchiveEntry::rowOf(const RunSummary& summary)
{
    ArchivedRun row;
    row.program = analyzeModeName(summary.mode());
    row.start = summary.startTime();
    row.testName = summary.name();
    row.bench = summary.bench().value_or(QString());
    // Without a profile, the device, propeller, blade and cell fields keep ArchivedRun's defaults.
    if (const std::optional<MotorProfile>& profile = summary.profile()) {
        row.device = profile->name.trimmed();
        if (const std::optional<qint64> kv = profile->knownKv())
            row.kv = double(*kv);
        row.propellerDiameterInch = profile->diameter;
        row.propellerPitchInch = profile->pitch;
        row.blades = profile->blades;
        row.cells = profile->cells;
    }
    if (const std::optional<RunFigure>& headline = summary.headline()) {
        row.headlineKey = headline->key;
        row.headlineValue = headline->value;
    }
    row.completed = summary.completed();
    if (const std::optional<RunEndReason>& reason = summary.endReason())
        row.endReason = runEndReasonName(*reason);
    row.sampleCount = qint64(summary.sampleCount());
    row.durationSeconds = summary.duration();
    return row;
}

} // namespace corvane

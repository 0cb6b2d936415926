/*
 * Finds benches by running one scan session and looking at its list at short intervals until a
 * bench matches, the scan fails, the caller stops it or the window ends. The findings are copied
 * out before the session is disposed of, and the choice is made from that copy.
 */
#include "bench_search.h"

#include "platform/clock.h"
#include "transport/scan_session.h"

namespace corvane::cli {

namespace {

constexpr qint64 lookMs = 100;

std::optional<BleSighting> matching(const QList<BleSighting>& benches, const QString& wanted)
{
    for (const BleSighting& bench : benches) {
        if (benchMatches(bench, wanted))
            return bench;
    }
    return std::nullopt;
}

} // namespace

bool benchMatches(const BleSighting& bench, const QString& wanted)
{
    const QString trimmed = wanted.trimmed();
    return bench.device().id.compare(trimmed, Qt::CaseInsensitive) == 0 ||
           (bench.name() && bench.name()->compare(trimmed, Qt::CaseInsensitive) == 0);
}

QString benchTitle(const BleSighting& bench)
{
    return bench.name() ? QStringLiteral("%1 (%2)").arg(*bench.name(), bench.device().id)
                        : bench.device().id;
}

QCoro::Task<BenchSearchResult> searchBench(BleCentral& central, Clock& clock,
                                           std::optional<QString> wanted, qint64 windowMs,
                                           std::function<bool()> stopWanted)
{
    ScanSession scan(central, clock);
    scan.start();
    BenchSearchResult result;
    // Time is counted in sleeps, so a window of 250 ms gives looks at 0, 100 and 200.
    for (qint64 waited = 0; waited < windowMs && !stopWanted(); waited += lookMs) {
        if (wanted && matching(scan.benches(), *wanted))
            break;
        // An error alone does not end the wait while the scan is still running.
        if (scan.error() && !scan.isScanning())
            break;
        co_await clock.sleep(lookMs);
    }
    result.benches = scan.benches();
    result.others = scan.others();
    result.scanError = scan.error();
    result.scanErrorKind = scan.errorKind();
    scan.dispose();
    // With no name given, two benches leave the choice empty.
    if (wanted)
        result.chosen = matching(result.benches, *wanted);
    else if (result.benches.size() == 1)
        result.chosen = result.benches.constFirst();
    co_return result;
}

} // namespace corvane::cli

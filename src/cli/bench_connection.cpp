/*
 * Takes a command to a connected bench in one coroutine: it searches, connects, then sends one
 * request whose answer marks the bench's state as loaded. A step that fails tells `fail` the
 * reason before it returns its BenchReachFailure, while an interruption is told by the returned
 * value alone. The task reads the members across its suspensions, so the BenchConnection and what
 * it refers to must outlive it.
 */
#include "bench_connection.h"

#include "bench_search.h"
#include "device/device_client.h"
#include "l10n/cli_texts.h"

#include <exception>

#include <QStringList>

namespace corvane::cli {

QCoro::Task<BenchReach> BenchConnection::reach(std::optional<QString> wanted) const
{
    note(cliText(s, CliText::lookingForBenches));
    const BenchSearchResult search =
        co_await searchBench(central, clock, wanted, scanWindowMs, stopWanted);
    // Asked before the result is looked at: a search cut short may have chosen nothing, and would
    // otherwise be reported as a bench not found.
    if (stopWanted())
        co_return BenchReach{BenchReachFailure::interrupted, {}};
    if (!search.chosen) {
        QStringList seen;
        for (const BleSighting& bench : search.benches)
            seen.append(benchTitle(bench));
        // The scan's own error explains an empty result best; once a bench was seen, the choice
        // among those seen is what failed.
        if (search.benches.isEmpty() && search.scanError) {
            fail(*search.scanError);
        } else if (wanted) {
            fail(cliBenchNotSeen(s, *wanted,
                                 seen.isEmpty() ? cliText(s, CliText::scanNone)
                                                : seen.join(QStringLiteral(", "))));
        } else if (seen.isEmpty()) {
            fail(cliText(s, CliText::noBenchFound));
        } else {
            // Which bench to use is the operator's call, never a guess.
            fail(cliSeveralBenches(s, seen.join(QStringLiteral(", "))));
            co_return BenchReach{BenchReachFailure::severalBenches, {}};
        }
        co_return BenchReach{BenchReachFailure::linkFailed, {}};
    }
    const QString title = benchTitle(*search.chosen);
    note(cliConnecting(s, title));
    try {
        co_await device.connectToDevice(search.chosen->device());
    } catch (const std::exception& error) {
        fail(cliConnectFailed(s, QString::fromUtf8(error.what())));
        co_return BenchReach{BenchReachFailure::linkFailed, {}};
    }
    try {
        // Queued behind the profile list and the active profile the state asks for on
        // connecting: when it is answered, both are known.
        co_await device.send(GetCurrentProfileCommand());
    } catch (const std::exception&) {
        // The link's failure shows below.
    }
    if (!device.isConnected()) {
        fail(cliText(s, CliText::linkLost));
        co_return BenchReach{BenchReachFailure::linkFailed, {}};
    }
    // The link is up by now, so the title is given along with the failure.
    if (stopWanted())
        co_return BenchReach{BenchReachFailure::interrupted, title};
    co_return BenchReach{std::nullopt, title};
}

} // namespace corvane::cli

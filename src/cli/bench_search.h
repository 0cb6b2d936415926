#pragma once

#include "domain/scan_error_kind.h"
#include "transport/ble_sighting.h"

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {
class BleCentral;
class Clock;
} // namespace corvane

namespace corvane::cli {

// What one search for a bench saw.
struct BenchSearchResult {
    // Every bench on the air, in order of first sighting.
    QList<BleSighting> benches;
    // The devices that are not benches.
    QList<BleSighting> others;
    // The bench to connect to: the one asked for, or the only one when none was named.
    std::optional<BleSighting> chosen;
    // The scan's own failure (no adapter, adapter off), if it had one.
    std::optional<QString> scanError;
    ScanErrorKind scanErrorKind = ScanErrorKind::platform;
};

// True when `wanted` is the bench's advertised name or its address (case does not matter).
bool benchMatches(const BleSighting& bench, const QString& wanted);

// "Corvane Bench #1 (C0:72:A6:00:00:01)"
QString benchTitle(const BleSighting& bench);

// Listens for up to `windowMs`. A bench asked for by name or address ends the search as soon
// as it is seen; otherwise the whole window is heard, so that a second bench is not missed.
// `stopWanted` is asked between looks and ends the search early.
QCoro::Task<BenchSearchResult> searchBench(BleCentral& central, Clock& clock,
                                           std::optional<QString> wanted, qint64 windowMs,
                                           std::function<bool()> stopWanted);

} // namespace corvane::cli

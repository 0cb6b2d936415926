#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {
class BleCentral;
class Clock;
class DeviceClient;
class S;
} // namespace corvane

namespace corvane::cli {

// Why a command did not get to talk to a bench.
enum class BenchReachFailure {
    interrupted,
    linkFailed,
    // Several benches are on the air and none was named: which one is the operator's call.
    severalBenches,
};

// How a command's way to the bench ended: the bench's title once connected.
struct BenchReach {
    std::optional<BenchReachFailure> failure;
    QString benchTitle;
};

// What a command that talks to a bench does first: finds the bench (`wanted`, or the only one
// on the air), connects, and waits until its profile list and active profile are known.
// `note` hears the progress, `fail` the reason it stopped; `stopWanted` ends it early.
struct BenchConnection {
    BleCentral& central;
    Clock& clock;
    DeviceClient& device;
    const S& s;
    std::function<void(const QString&)> note;
    std::function<void(const QString&)> fail;
    std::function<bool()> stopWanted;

    static constexpr qint64 scanWindowMs = 4'000;

    QCoro::Task<BenchReach> reach(std::optional<QString> wanted) const;
};

} // namespace corvane::cli

// The soak: the whole application against a misbehaving virtual bench for many virtual
// hours. Usage: corvane_soak [HOURS] [SEED]; without arguments, one hour with a fixed seed.
// Exits 0 only when every invariant held.

#include "platform/manual_clock.h"
#include "soak_driver.h"
#include "soak_rig.h"
#include "support/small_file_system.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace corvane;
using namespace corvane::soak;

namespace {

constexpr double defaultHours = 1.0;
constexpr quint64 defaultSeed = 20261214;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool ok = true;
    const double hours = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble(&ok) : defaultHours;
    bool seedOk = true;
    const quint64 seed =
        argc > 2 ? QString::fromLocal8Bit(argv[2]).toULongLong(&seedOk) : defaultSeed;
    if (!ok || !seedOk || hours <= 0 || argc > 3) {
        std::fprintf(stderr, "usage: corvane_soak [HOURS] [SEED]\n");
        return 2;
    }
    QTemporaryDir reports;
    QTemporaryDir side;
    if (!reports.isValid() || !side.isValid()) {
        std::fprintf(stderr, "corvane_soak: no temporary folder\n");
        return 2;
    }
    std::printf("soak: %g virtual hours, seed %llu\n", hours,
                static_cast<unsigned long long>(seed));

    // The reports go to a small file system of their own where one can be mounted, so that
    // the disk can fill up and turn read-only under the application.
    testing::SmallFileSystem disk(qint64(64) << 20);
    if (disk.mounted())
        std::printf("soak: reports on a 64 MiB file system of their own\n");
    else
        std::printf("soak: only report writes fail: %s\n", qPrintable(disk.whyNot()));
    const QString folder = disk.mounted() ? disk.path() : reports.path();

    ManualClock clock;
    bool held = false;
    {
        SoakRig rig(clock, folder);
        SoakDriver driver(clock, rig, seed, hours, side.path(), disk.mounted() ? &disk : nullptr);
        held = driver.run();
        std::printf("%s", qPrintable(driver.stats().text()));
    }
    std::printf("soak: %s\n", held ? "every invariant held" : "INVARIANTS BROKEN");
    return held ? 0 : 1;
}

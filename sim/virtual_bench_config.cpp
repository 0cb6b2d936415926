/*
 * Builds the values a virtual bench starts from: a motor profile, a propulsion setup, and a
 * configuration whose profile file sits in a chosen folder. The first two also feed default member
 * initialisers of VirtualBenchConfig, so a change here reaches configurations that leave those
 * fields alone.
 */
#include "virtual_bench_config.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane {

MotorProfile VirtualBenchConfig::sensibleProfile()
{
    MotorProfile profile;
    profile.id = profile.name = QStringLiteral("2306 5x4.5");
    profile.samplingPeriod = 50;
    profile.kv = QStringLiteral("1900");
    profile.diameter = 5;
    profile.pitch = 4.5;
    profile.blades = 3;
    profile.cells = 6;
    profile.poles = 14;
    profile.armThrottle = 48;
    profile.maxRpm = 42000;
    profile.maxEscTemp = 90;
    profile.maxMotorTemp = 90;
    profile.maxCurrent = 40;
    profile.maxThrust = 1800;
    return profile;
}

PropulsionSetup VirtualBenchConfig::defaultPhysics()
{
    PropulsionSetup setup;
    // A bench pack or supply: an hour of endurance at full throttle draws about 34 Ah.
    setup.battery.capacityAh = 40.0;
    return setup;
}

VirtualBenchConfig VirtualBenchConfig::keptIn(const QString& dataFolder)
{
    VirtualBenchConfig config;
    // filePath() only joins the two names; it neither creates the folder nor checks that the file
    // exists.
    config.flashFile = QDir(dataFolder).filePath(QStringLiteral("virtual-bench-profiles.json"));
    return config;
}

VirtualBenchConfig VirtualBenchConfig::keptInAppData()
{
    return keptIn(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace corvane

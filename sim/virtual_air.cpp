/*
 * Fills a simulated radio with one virtual bench and two other devices that advertise beside it,
 * one with a name and a service, the other with its name cleared, so a scan has to pick the bench
 * out.
 */
#include "virtual_air.h"

namespace corvane {

namespace {

// The standard Heart Rate service: a chest strap that is not a bench.
const QString heartRateService = QStringLiteral("0000180d-0000-1000-8000-00805f9b34fb");

std::shared_ptr<SimPeripheral> heartRateStrap()
{
    auto strap = std::make_shared<SimPeripheral>(QStringLiteral("E4:11:5B:20:7C:31"));
    strap->setName(QStringLiteral("HRM Strap 4471"));
    strap->setRssi(-71);
    strap->setAdvertisedServices({heartRateService});
    strap->setAdvertisingIntervalMs(250);
    return strap;
}

std::shared_ptr<SimPeripheral> unnamedBeacon()
{
    auto beacon = std::make_shared<SimPeripheral>(QStringLiteral("5D:02:9A:E1:44:0F"));
    beacon->setName(std::nullopt);
    beacon->setRssi(-86);
    beacon->setAdvertisingIntervalMs(500);
    return beacon;
}

} // namespace

std::shared_ptr<VirtualBenchPeripheral> putVirtualBenchOnAir(SimRadio& radio, Clock& clock,
                                                             VirtualBenchConfig config)
{
    auto bench = std::make_shared<VirtualBenchPeripheral>(clock, std::move(config));
    // The radio shares ownership with the caller, so the returned pointer is the very device on
    // air.
    radio.addPeripheral(bench);
    radio.addPeripheral(heartRateStrap());
    radio.addPeripheral(unnamedBeacon());
    return bench;
}

} // namespace corvane

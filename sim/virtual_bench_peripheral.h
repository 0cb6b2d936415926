#pragma once

#include "bench_firmware.h"
#include "sim_peripheral.h"
#include "virtual_bench_config.h"

#include <memory>

namespace corvane {

// A virtual bench on the simulated air: the UART service around the bench's firmware. Every
// frame the firmware sends is cut into notifications of at most MTU − 3 bytes.
class VirtualBenchPeripheral final : public SimPeripheral, private BenchHost {
public:
    VirtualBenchPeripheral(Clock& clock, VirtualBenchConfig config = {});
    ~VirtualBenchPeripheral() override;

    BenchFirmware& firmware() { return *m_firmware; }
    // Switches the misbehaviour of the running bench; an MTU limit holds from the next
    // connection, as a real stack negotiates it only then.
    void setFaults(const BenchFaults& faults);
    // Takes the motor's propeller off or puts it back, whatever the bench is doing.
    void setPropellerMounted(bool mounted);
    // Puts a known mass on the load cell (0 takes it off), whatever the bench is doing.
    void setPlacedMass(double grams);

protected:
    void onDisconnected() override;
    void onSubscribed(const QString& characteristicUuid, BleSubscription kind) override;
    void onWrite(const QString& characteristicUuid, const QByteArray& bytes,
                 BleWriteMode mode) override;

private:
    void transmit(const QByteArray& text) override;
    void endLink() override;
    void advertiseAs(const QString& name) override;
    int notificationBytes() const;

    std::optional<int> m_chunkBytes;
    std::unique_ptr<BenchFirmware> m_firmware;
};

} // namespace corvane

#pragma once

#include "platform/clock.h"
#include "sim_peripheral.h"
#include "transport/ble_central.h"
#include "transport/completion.h"

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

// A Bluetooth central on simulated air, in the time of the clock it is given. Peripherals
// advertise at their own interval while a scan runs, take connections as configured, and
// exchange values through the GATT tables they declare. The adapter's state, its failures
// and the platform's optional features can be set, so every path of the link and the scan
// can be driven without hardware. Keep the radio alive until every task it started has
// finished.
class SimRadio final : public BleCentral {
    Q_OBJECT

public:
    static constexpr qint64 parameterUpdateDelayMs = 50;

    explicit SimRadio(Clock& clock, QObject* parent = nullptr);
    ~SimRadio() override;

    void addPeripheral(std::shared_ptr<SimPeripheral> peripheral);
    // Takes a device off the air, dropping its link first.
    void removePeripheral(const QString& deviceId);
    SimPeripheral* peripheral(const QString& deviceId) const;

    // --- the adapter and the platform
    void setAdapterState(AdapterState state);
    // Makes adapterState() throw with `error`; nothing restores readability.
    void setAdapterUnreadable(std::optional<QString> error)
    {
        m_adapterUnreadable = std::move(error);
    }
    void setTurnOnFailure(std::optional<QString> error) { m_turnOnFailure = std::move(error); }
    void setScanStartFailure(std::optional<QString> error)
    {
        m_scanStartFailure = std::move(error);
    }
    // A running scan fails with `error` and stops.
    void failScan(const QString& error);
    void setConnectionPrioritySupported(bool supported) { m_prioritySupported = supported; }
    void setReportsConnectionParameters(bool reports) { m_reportsParameters = reports; }
    bool isScanning() const { return m_scanning; }
    int scanStarts() const { return m_scanStarts; }
    const QList<BleConnectionPriority>& priorityRequests() const { return m_priorityRequests; }
    bool diagnosticLogging() const { return m_logging; }

    // --- BleCentral
    AdapterState adapterState() const override;
    QCoro::Task<void> turnAdapterOn() override;
    void startScan() override;
    void stopScan() override;
    QCoro::Task<void> connectToDevice(QString deviceId, qint64 deadlineMs) override;
    BleConnectionState connectionState(const QString& deviceId) const override;
    QCoro::Task<void> disconnectFromDevice(QString deviceId) override;
    QCoro::Task<int> requestMtu(QString deviceId, int mtu) override;
    bool supportsConnectionPriority() const override { return m_prioritySupported; }
    QCoro::Task<void> requestConnectionPriority(QString deviceId,
                                                BleConnectionPriority priority) override;
    bool reportsConnectionParameters() const override { return m_reportsParameters; }
    QCoro::Task<QList<BleService>> discoverServices(QString deviceId) override;
    QCoro::Task<void> subscribe(QString deviceId, QString serviceUuid, QString characteristicUuid,
                                BleSubscription kind) override;
    QCoro::Task<void> write(QString deviceId, QString serviceUuid, QString characteristicUuid,
                            QByteArray bytes, BleWriteMode mode) override;
    void setDiagnosticLogging(bool enabled) override { m_logging = enabled; }

private:
    friend class SimPeripheral;

    struct OnAir {
        std::shared_ptr<SimPeripheral> peripheral;
        Timer advertising;
        Timer connectOutcome;
        Timer parameterReport;
        std::optional<Completion<>> pendingConnect;
    };

    std::shared_ptr<OnAir> find(const QString& deviceId) const;
    std::shared_ptr<OnAir> requireOnAir(const QString& deviceId) const;
    SimPeripheral& requireConnected(const QString& deviceId);
    const BleCharacteristic& requireCharacteristic(const SimPeripheral& peripheral,
                                                   const QString& serviceUuid,
                                                   const QString& characteristicUuid) const;
    void requirePoweredOn() const;
    void startAdvertising(OnAir& device);
    void completeConnection(OnAir& device);
    void endLink(OnAir& device);
    void endLink(SimPeripheral& peripheral);
    // Drops the link as a failing radio does, leaving the central to learn of it.
    void dropAndFail(SimPeripheral& peripheral, const QString& during);
    bool deliver(SimPeripheral& peripheral, const QString& characteristicUuid,
                 const QByteArray& bytes, BleSubscription kind);
    bool reportParameters(SimPeripheral& peripheral, const BleConnectionParameters& parameters);
    void log(const QString& line) const;

    Clock& m_clock;
    std::vector<std::shared_ptr<OnAir>> m_air; // shared: a pending connection holds its device
    AdapterState m_adapterState = AdapterState::poweredOn;
    std::optional<QString> m_adapterUnreadable;
    std::optional<QString> m_turnOnFailure;
    std::optional<QString> m_scanStartFailure;
    bool m_prioritySupported = true;
    bool m_reportsParameters = true;
    bool m_scanning = false;
    int m_scanStarts = 0;
    bool m_logging = false;
    QList<BleConnectionPriority> m_priorityRequests;
};

} // namespace corvane

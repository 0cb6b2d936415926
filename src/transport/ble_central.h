#pragma once

#include "ble_records.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// Everything the application asks of the platform's Bluetooth Low Energy central role.
// Devices are addressed by the id their advertisements carried. Failures are
// BleCentralException; a connection time-out has the kind `timedOut`, and an operation
// this platform cannot perform has the kind `notSupported`. Every signal is emitted on the
// application's event loop. UUIDs come in whatever form the device or platform gives them
// (short, upper case, braced): compare them with sameUuid() (ble_uuid.h).
//
// Callers keep the central alive until every task they started on it has finished.
class BleCentral : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~BleCentral() override = default;

    // Throws when the platform cannot tell.
    virtual AdapterState adapterState() const = 0;
    virtual QCoro::Task<void> turnAdapterOn() = 0;

    // Starts an unfiltered scan; records arrive on scanResult until stopScan(). Throws when
    // the scan cannot start; a scan that fails later reports on scanFailed.
    virtual void startScan() = 0;
    // Never fails.
    virtual void stopScan() = 0;

    // Connects and waits up to `deadlineMs` for the connection to be made.
    virtual QCoro::Task<void> connectToDevice(QString deviceId, qint64 deadlineMs) = 0;
    virtual BleConnectionState connectionState(const QString& deviceId) const = 0;
    virtual QCoro::Task<void> disconnectFromDevice(QString deviceId) = 0;

    // Asks for an ATT MTU and answers the one negotiated.
    virtual QCoro::Task<int> requestMtu(QString deviceId, int mtu) = 0;
    virtual bool supportsConnectionPriority() const = 0;
    virtual QCoro::Task<void> requestConnectionPriority(QString deviceId,
                                                        BleConnectionPriority priority) = 0;
    // Whether connectionParametersUpdated is ever emitted on this platform.
    virtual bool reportsConnectionParameters() const = 0;

    virtual QCoro::Task<QList<BleService>> discoverServices(QString deviceId) = 0;
    virtual QCoro::Task<void> subscribe(QString deviceId, QString serviceUuid,
                                        QString characteristicUuid, BleSubscription kind) = 0;
    virtual QCoro::Task<void> write(QString deviceId, QString serviceUuid,
                                    QString characteristicUuid, QByteArray bytes,
                                    BleWriteMode mode) = 0;

    // Switches the platform layer's own diagnostic output on or off.
    virtual void setDiagnosticLogging(bool enabled) = 0;

signals:
    void adapterStateChanged(corvane::AdapterState state);
    void scanResult(const corvane::BleDevice& device);
    void scanFailed(const QString& error);
    void connectionChanged(const QString& deviceId, bool connected);
    void connectionParametersUpdated(const corvane::BleConnectionParameters& parameters);
    void valueChanged(const QString& deviceId, const QString& characteristicUuid,
                      const QByteArray& value);
};

} // namespace corvane

#pragma once

#include "ble_central.h"

#include <QList>
#include <QMetaObject>

namespace corvane {

// A central that stands for another one, which can be swapped while the application runs:
// a machine without usable Bluetooth can move the whole session onto simulated air without
// rebuilding what holds the central. Every call goes to the current central and its signals
// come out of this one; after a switch only the new central's do.
//
// A task started on a central finishes on it, so the caller keeps every central alive as
// long as this switch, and switches only while no link is open on the current one.
class CentralSwitch final : public BleCentral {
    Q_OBJECT

public:
    explicit CentralSwitch(BleCentral& initial, QObject* parent = nullptr);
    ~CentralSwitch() override;

    BleCentral& current() const { return *m_current; }
    // Stops a scan running on the old central and runs it on `next` instead, carries the
    // diagnostic setting over, and reports `next`'s adapter state, so whoever watches the
    // adapter takes the new one as it is.
    void switchTo(BleCentral& next);

    AdapterState adapterState() const override;
    QCoro::Task<void> turnAdapterOn() override;
    void startScan() override;
    void stopScan() override;
    QCoro::Task<void> connectToDevice(QString deviceId, qint64 deadlineMs) override;
    BleConnectionState connectionState(const QString& deviceId) const override;
    QCoro::Task<void> disconnectFromDevice(QString deviceId) override;
    QCoro::Task<int> requestMtu(QString deviceId, int mtu) override;
    bool supportsConnectionPriority() const override;
    QCoro::Task<void> requestConnectionPriority(QString deviceId,
                                                BleConnectionPriority priority) override;
    bool reportsConnectionParameters() const override;
    QCoro::Task<QList<BleService>> discoverServices(QString deviceId) override;
    QCoro::Task<void> subscribe(QString deviceId, QString serviceUuid, QString characteristicUuid,
                                BleSubscription kind) override;
    QCoro::Task<void> write(QString deviceId, QString serviceUuid, QString characteristicUuid,
                            QByteArray bytes, BleWriteMode mode) override;
    void setDiagnosticLogging(bool enabled) override;

private:
    void follow(BleCentral& central);
    void unfollow();

    BleCentral* m_current;
    QList<QMetaObject::Connection> m_relays;
    bool m_scanning = false;
    bool m_logging = false;
};

} // namespace corvane

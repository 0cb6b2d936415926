/*
 * Forwards each central call to m_current and re-emits that central's signals as its own. follow()
 * and unfollow() install and remove the relays, and switchTo() moves them to another central.
 * m_scanning and m_logging record what was asked for, so that a switch can carry it over. The
 * centrals are not owned, only pointed to.
 */
#include "central_switch.h"

#include "domain/corvane_exception.h"

namespace corvane {

CentralSwitch::CentralSwitch(BleCentral& initial, QObject* parent)
    : BleCentral(parent), m_current(&initial)
{
    follow(initial);
}

CentralSwitch::~CentralSwitch()
{
    unfollow();
}

void CentralSwitch::switchTo(BleCentral& next)
{
    if (&next == m_current)
        return;
    // Remembered first, because stopScan() clears m_scanning.
    const bool wasScanning = m_scanning;
    if (wasScanning)
        stopScan();
    // The order matters: the old scan is stopped while m_current still points to the old central,
    // and the old relays go before the new ones are stored, since follow() overwrites the list.
    unfollow();
    m_current = &next;
    follow(next);
    try {
        next.setDiagnosticLogging(m_logging);
    } catch (const std::exception&) {
        // Diagnostics are a nicety; a central without them serves all the same.
    }
    try {
        // Sent by hand, because the new central has no reason to announce a state that did not
        // change on its side.
        emit adapterStateChanged(next.adapterState());
    } catch (const CorvaneException&) {
        // An adapter that cannot tell reports nothing; whoever asks meets the same failure.
    }
    if (!wasScanning)
        return;
    try {
        startScan();
    } catch (const CorvaneException& error) {
        // Whoever started the scan is listening to this signal and did not call switchTo(), so the
        // failure goes there and not to the caller.
        emit scanFailed(error.message());
    }
}

void CentralSwitch::follow(BleCentral& central)
{
    m_relays = {
        connect(&central, &BleCentral::adapterStateChanged, this, &BleCentral::adapterStateChanged),
        connect(&central, &BleCentral::scanResult, this, &BleCentral::scanResult),
        connect(&central, &BleCentral::scanFailed, this,
                [this](const QString& error) {
                    // Cleared before the signal goes out, so a listener that starts a new scan in
                    // response does not have its flag wiped afterwards. This is why the signal
                    // passes through a lambda and is not relayed directly.
                    m_scanning = false;
                    emit scanFailed(error);
                }),
        connect(&central, &BleCentral::connectionChanged, this, &BleCentral::connectionChanged),
        connect(&central, &BleCentral::connectionParametersUpdated, this,
                &BleCentral::connectionParametersUpdated),
        connect(&central, &BleCentral::valueChanged, this, &BleCentral::valueChanged),
    };
}

void CentralSwitch::unfollow()
{
    for (const QMetaObject::Connection& relay : std::as_const(m_relays))
        disconnect(relay);
    m_relays.clear();
}

AdapterState CentralSwitch::adapterState() const
{
    return m_current->adapterState();
}

QCoro::Task<void> CentralSwitch::turnAdapterOn()
{
    // Returns the central's own task without awaiting it here, so a later switch does not affect
    // it. The other task methods do the same.
    return m_current->turnAdapterOn();
}

void CentralSwitch::startScan()
{
    m_current->startScan();
    // Set only after the call returns, so a scan that throws on starting is not recorded as
    // running.
    m_scanning = true;
}

void CentralSwitch::stopScan()
{
    // Cleared first, so a later switch does not revive the scan even if the central throws while
    // stopping.
    m_scanning = false;
    m_current->stopScan();
}

QCoro::Task<void> CentralSwitch::connectToDevice(QString deviceId, qint64 deadlineMs)
{
    return m_current->connectToDevice(std::move(deviceId), deadlineMs);
}

BleConnectionState CentralSwitch::connectionState(const QString& deviceId) const
{
    return m_current->connectionState(deviceId);
}

QCoro::Task<void> CentralSwitch::disconnectFromDevice(QString deviceId)
{
    return m_current->disconnectFromDevice(std::move(deviceId));
}

QCoro::Task<int> CentralSwitch::requestMtu(QString deviceId, int mtu)
{
    return m_current->requestMtu(std::move(deviceId), mtu);
}

bool CentralSwitch::supportsConnectionPriority() const
{
    return m_current->supportsConnectionPriority();
}

QCoro::Task<void> CentralSwitch::requestConnectionPriority(QString deviceId,
                                                           BleConnectionPriority priority)
{
    return m_current->requestConnectionPriority(std::move(deviceId), priority);
}

bool CentralSwitch::reportsConnectionParameters() const
{
    return m_current->reportsConnectionParameters();
}

QCoro::Task<QList<BleService>> CentralSwitch::discoverServices(QString deviceId)
{
    return m_current->discoverServices(std::move(deviceId));
}

QCoro::Task<void> CentralSwitch::subscribe(QString deviceId, QString serviceUuid,
                                           QString characteristicUuid, BleSubscription kind)
{
    return m_current->subscribe(std::move(deviceId), std::move(serviceUuid),
                                std::move(characteristicUuid), kind);
}

QCoro::Task<void> CentralSwitch::write(QString deviceId, QString serviceUuid,
                                       QString characteristicUuid, QByteArray bytes,
                                       BleWriteMode mode)
{
    return m_current->write(std::move(deviceId), std::move(serviceUuid),
                            std::move(characteristicUuid), std::move(bytes), mode);
}

void CentralSwitch::setDiagnosticLogging(bool enabled)
{
    // Stored before forwarding, so the next switchTo() applies the wish even if the current
    // central rejects it.
    m_logging = enabled;
    m_current->setDiagnosticLogging(enabled);
}

} // namespace corvane

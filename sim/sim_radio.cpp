/*
 * Plays the central's side of Bluetooth against simulated peripherals, with a clock that drives
 * advertisements, connection delays and deadlines. Each device on the air has an entry holding its
 * timers and any pending connection, while the link state itself lives in the peripheral. Scanning
 * arms one advertising timer per entry. A connection must succeed before MTU, discovery,
 * subscription and write requests are accepted, and values from the device come back through
 * deliver() as signals. Ending a link, from either side, goes through endLink(), which resets the
 * session.
 */
#include "sim_radio.h"

#include "transport/ble_central_exception.h"
#include "transport/ble_uuid.h"

#include <algorithm>

#include <QLoggingCategory>

namespace corvane {

namespace {

// The category starts at info level, so the debug lines of log() appear only once it is enabled
// for debug as well as m_logging being set.
Q_LOGGING_CATEGORY(lcSimRadio, "corvane.sim.radio", QtInfoMsg)

// The ATT limit on one attribute value, reached with long (prepared) writes.
constexpr int maxAttributeLength = 512;
// Bytes of a notification or unacknowledged write that the ATT header takes from the MTU.
constexpr int attHeaderBytes = 3;

BleDevice advertisement(const SimPeripheral& peripheral, qint64 nowMs)
{
    return {peripheral.id(), peripheral.name(), peripheral.rssiAt(nowMs),
            peripheral.advertisedServices()};
}

} // namespace

SimRadio::SimRadio(Clock& clock, QObject* parent) : BleCentral(parent), m_clock(clock) {}

SimRadio::~SimRadio()
{
    // Peripherals are shared and may outlive the radio; with the pointer cleared, their notify()
    // or dropLink() answers false instead of reaching a dead object.
    for (const std::shared_ptr<OnAir>& device : m_air)
        device->peripheral->m_radio = nullptr;
}

void SimRadio::addPeripheral(std::shared_ptr<SimPeripheral> peripheral)
{
    // An entry with the same id is replaced, its link ended first. This must come before m_radio
    // is set: adding the same object again would otherwise have its pointer cleared by the
    // removal.
    removePeripheral(peripheral->id());
    peripheral->m_radio = this;
    auto device = std::make_shared<OnAir>();
    device->peripheral = std::move(peripheral);
    m_air.push_back(device);
    if (m_scanning)
        startAdvertising(*device);
}

void SimRadio::removePeripheral(const QString& deviceId)
{
    // This shared pointer keeps the entry alive through the signals and hooks that endLink sets
    // off, and until the function returns after the erase.
    const std::shared_ptr<OnAir> device = find(deviceId);
    if (!device)
        return;
    endLink(*device);
    device->advertising.cancel();
    device->peripheral->m_radio = nullptr;
    std::erase(m_air, device);
}

SimPeripheral* SimRadio::peripheral(const QString& deviceId) const
{
    const std::shared_ptr<OnAir> device = find(deviceId);
    return device ? device->peripheral.get() : nullptr;
}

void SimRadio::setAdapterState(AdapterState state)
{
    if (state == m_adapterState)
        return;
    m_adapterState = state;
    emit adapterStateChanged(state);
}

void SimRadio::failScan(const QString& error)
{
    if (!m_scanning)
        return;
    // Scanning ends before the signal, so a listener may start a new scan from its handler without
    // it being cancelled afterwards.
    stopScan();
    emit scanFailed(error);
}

AdapterState SimRadio::adapterState() const
{
    if (m_adapterUnreadable)
        throw BleCentralException(*m_adapterUnreadable);
    return m_adapterState;
}

QCoro::Task<void> SimRadio::turnAdapterOn()
{
    log(QStringLiteral("turn the adapter on"));
    // Thrown inside a coroutine, the failure is held in the task and reaches the caller when it
    // awaits it. The adapter state is left as it was.
    if (m_turnOnFailure)
        throw BleCentralException(*m_turnOnFailure);
    setAdapterState(AdapterState::poweredOn);
    co_return;
}

void SimRadio::startScan()
{
    log(QStringLiteral("start scanning"));
    // The power and failure checks come before the check for a running scan, so a repeated call
    // can still throw. A repeat that passes them neither restarts the timers nor counts as a
    // start.
    requirePoweredOn();
    if (m_scanStartFailure)
        throw BleCentralException(*m_scanStartFailure);
    if (m_scanning)
        return;
    m_scanning = true;
    ++m_scanStarts;
    for (const std::shared_ptr<OnAir>& device : m_air)
        startAdvertising(*device);
}

void SimRadio::stopScan()
{
    m_scanning = false;
    for (const std::shared_ptr<OnAir>& device : m_air)
        device->advertising.cancel();
}

void SimRadio::startAdvertising(OnAir& device)
{
    // The timer belongs to the device, so it never outlives what it reads.
    device.advertising =
        m_clock.periodic(device.peripheral->advertisingIntervalMs(), [this, onAir = &device] {
            // The timer keeps ticking while the device is connected and merely stays silent, so
            // advertising resumes after a disconnect without being armed again.
            if (onAir->peripheral->isAdvertising())
                emit scanResult(advertisement(*onAir->peripheral, m_clock.monotonicMs()));
        });
}

QCoro::Task<void> SimRadio::connectToDevice(QString deviceId, qint64 deadlineMs)
{
    log(QStringLiteral("connect to ") + deviceId);
    requirePoweredOn();
    // Held across the wait below: the device may be removed from the air meanwhile, and the
    // cleanup still needs its entry and peripheral.
    const std::shared_ptr<OnAir> device = requireOnAir(deviceId);
    SimPeripheral& peripheral = *device->peripheral;
    if (peripheral.m_state == BleConnectionState::connected)
        co_return;
    if (device->pendingConnect)
        throw BleCentralException(QStringLiteral("A connection to this device is already pending"));

    // Counted before the behaviour is looked at, so the first request already sees 1. With
    // failFirstAttempt, attempt 1 is refused and attempt 2 succeeds.
    ++peripheral.m_connectAttempts;
    peripheral.m_state = BleConnectionState::connecting;
    const Completion<> outcome;
    // Kept in the entry so that endLink can fail the attempt from outside while this coroutine
    // waits.
    device->pendingConnect = outcome;
    outcome.expireAfter(m_clock, deadlineMs,
                        BleCentralException(BleErrorKind::timedOut,
                                            QStringLiteral("Connection attempt timed out")));

    const SimConnectBehaviour behaviour = peripheral.connectBehaviour();
    // With timeOut no answer is ever scheduled, so only the deadline or a cancellation ends the
    // wait.
    if (behaviour != SimConnectBehaviour::timeOut) {
        const bool refuses = behaviour == SimConnectBehaviour::fail ||
                             (behaviour == SimConnectBehaviour::failFirstAttempt &&
                              peripheral.m_connectAttempts == 1);
        // The error text is copied now; changing it on the peripheral during the delay does not
        // affect this attempt.
        auto answer = [outcome, refuses, error = peripheral.connectError()] {
            if (refuses)
                outcome.fail(BleCentralException(error));
            else
                outcome.resolve();
        };
        if (peripheral.connectDelayMs() > 0)
            device->connectOutcome = m_clock.singleShot(peripheral.connectDelayMs(), answer);
        else
            answer();
    }

    // The exception is stored rather than handled in the catch block, so success and failure share
    // the cleanup that follows.
    std::exception_ptr failure;
    try {
        co_await outcome;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the connection completes: a listener that disconnects from within the
    // connected signal would otherwise land in endLink's cancel branch and leave the link up.
    device->pendingConnect.reset();
    device->connectOutcome.cancel();
    if (failure) {
        if (peripheral.m_state == BleConnectionState::connecting)
            peripheral.m_state = BleConnectionState::disconnected;
        std::rethrow_exception(failure);
    }
    completeConnection(*device);
}

void SimRadio::completeConnection(OnAir& device)
{
    SimPeripheral& peripheral = *device.peripheral;
    // The state and a fresh session are in place before the signal and the hook, so either may use
    // the link at once. MTU and subscriptions from an earlier link do not carry over.
    peripheral.m_state = BleConnectionState::connected;
    peripheral.m_negotiatedMtu = 23;
    peripheral.m_subscriptions.clear();
    if (const std::optional<int> interval = peripheral.connectionInterval()) {
        // The entry owns this timer and endLink cancels it, so a link dropped before the delay is
        // over sends no report.
        device.parameterReport = m_clock.singleShot(parameterUpdateDelayMs, [this, onAir = &device,
                                                                             interval] {
            reportParameters(*onAir->peripheral, {onAir->peripheral->id(), *interval, 0, 400, 0});
        });
    }
    emit connectionChanged(peripheral.id(), true);
    peripheral.onConnected();
}

BleConnectionState SimRadio::connectionState(const QString& deviceId) const
{
    const std::shared_ptr<OnAir> device = find(deviceId);
    return device ? device->peripheral->m_state : BleConnectionState::disconnected;
}

QCoro::Task<void> SimRadio::disconnectFromDevice(QString deviceId)
{
    log(QStringLiteral("disconnect from ") + deviceId);
    // An unknown or already disconnected device is no error here, unlike in the requests that need
    // a link.
    if (const std::shared_ptr<OnAir> device = find(deviceId))
        endLink(*device);
    co_return;
}

void SimRadio::endLink(SimPeripheral& peripheral)
{
    if (const std::shared_ptr<OnAir> device = find(peripheral.id()))
        endLink(*device);
}

void SimRadio::endLink(OnAir& device)
{
    SimPeripheral& peripheral = *device.peripheral;
    // An attempt still pending never had a link, so no connectionChanged goes out; failing it
    // makes connectToDevice put the state back to disconnected and throw to its caller.
    if (device.pendingConnect) {
        // A copy: the resumed connection clears the pending one.
        const Completion<> pending = *device.pendingConnect;
        pending.fail(BleCentralException(QStringLiteral("Connection cancelled")));
        return;
    }
    if (peripheral.m_state != BleConnectionState::connected)
        return;
    // The session is reset before listeners hear of it, so a nested endLink returns at the check
    // above and a late notify() is refused.
    peripheral.m_state = BleConnectionState::disconnected;
    peripheral.m_subscriptions.clear();
    peripheral.m_negotiatedMtu = 23;
    device.parameterReport.cancel();
    emit connectionChanged(peripheral.id(), false);
    peripheral.onDisconnected();
}

void SimRadio::dropAndFail(SimPeripheral& peripheral, const QString& during)
{
    // The link goes down first, so listeners get connectionChanged before the caller sees the
    // exception.
    endLink(peripheral);
    throw BleCentralException(QStringLiteral("The device disconnected during ") + during);
}

QCoro::Task<int> SimRadio::requestMtu(QString deviceId, int mtu)
{
    SimPeripheral& peripheral = requireConnected(deviceId);
    // The smaller of both wishes wins, but never below 23: asking a device that grants 247 for 517
    // gives 247, and asking for 10 gives 23.
    peripheral.m_negotiatedMtu = std::max(23, std::min(mtu, peripheral.mtu()));
    log(QStringLiteral("MTU %1 for %2").arg(peripheral.m_negotiatedMtu).arg(deviceId));
    co_return peripheral.m_negotiatedMtu;
}

QCoro::Task<void> SimRadio::requestConnectionPriority(QString deviceId,
                                                      BleConnectionPriority priority)
{
    // Checked before the connection, so a radio without support answers notSupported even for an
    // unknown device. Otherwise the request is only recorded and changes nothing on the link.
    if (!m_prioritySupported) {
        throw BleCentralException(BleErrorKind::notSupported,
                                  QStringLiteral("Connection priority is not supported"));
    }
    requireConnected(deviceId);
    m_priorityRequests.append(priority);
    co_return;
}

QCoro::Task<QList<BleService>> SimRadio::discoverServices(QString deviceId)
{
    log(QStringLiteral("discover the services of ") + deviceId);
    SimPeripheral& peripheral = requireConnected(deviceId);
    if (peripheral.linkFault() == SimLinkFault::dropDuringDiscovery)
        dropAndFail(peripheral, QStringLiteral("service discovery"));
    co_return peripheral.gattTable();
}

QCoro::Task<void> SimRadio::subscribe(QString deviceId, QString serviceUuid,
                                      QString characteristicUuid, BleSubscription kind)
{
    log(QStringLiteral("subscribe to ") + characteristicUuid);
    SimPeripheral& peripheral = requireConnected(deviceId);
    const BleCharacteristic& characteristic =
        requireCharacteristic(peripheral, serviceUuid, characteristicUuid);
    const bool indications = kind == BleSubscription::indications;
    const GattProperty needed = indications ? GattProperty::indicate : GattProperty::notify;
    // The property check precedes the link fault, so dropDuringSubscription takes effect only for
    // a subscription that would have been accepted.
    if (!characteristic.properties.contains(needed)) {
        throw BleCentralException(indications ? QStringLiteral("The characteristic cannot indicate")
                                              : QStringLiteral("The characteristic cannot notify"));
    }
    if (peripheral.linkFault() == SimLinkFault::dropDuringSubscription)
        dropAndFail(peripheral, QStringLiteral("subscription"));
    // One entry per characteristic: subscribing again with the other kind replaces the first. It
    // is stored before the hook runs, so a device may notify from within onSubscribed.
    peripheral.m_subscriptions.insert(canonicalUuid(characteristic.uuid), kind);
    peripheral.onSubscribed(characteristic.uuid, kind);
    co_return;
}

QCoro::Task<void> SimRadio::write(QString deviceId, QString serviceUuid, QString characteristicUuid,
                                  QByteArray bytes, BleWriteMode mode)
{
    SimPeripheral& peripheral = requireConnected(deviceId);
    const BleCharacteristic& characteristic =
        requireCharacteristic(peripheral, serviceUuid, characteristicUuid);
    const bool acknowledged = mode == BleWriteMode::withResponse;
    const GattProperty needed =
        acknowledged ? GattProperty::write : GattProperty::writeWithoutResponse;
    if (!characteristic.properties.contains(needed))
        throw BleCentralException(QStringLiteral("Write not permitted"));
    // Unacknowledged writes must fit one packet: 20 bytes at the initial MTU of 23, 244 at 247.
    // Acknowledged ones may reach 512 whatever the MTU.
    const int limit =
        acknowledged ? maxAttributeLength : peripheral.m_negotiatedMtu - attHeaderBytes;
    if (bytes.size() > limit) {
        throw BleCentralException(QStringLiteral("A write of %1 bytes exceeds the limit of %2")
                                      .arg(bytes.size())
                                      .arg(limit));
    }
    // The device handles the write inside this call, so a value it sends in reply is signalled
    // before the write task finishes.
    peripheral.onWrite(characteristic.uuid, bytes, mode);
    co_return;
}

bool SimRadio::deliver(SimPeripheral& peripheral, const QString& characteristicUuid,
                       const QByteArray& bytes, BleSubscription kind)
{
    // An empty subscription differs from either kind, so this refuses unsubscribed characteristics
    // as well as a notification where indications were asked for. A payload of exactly MTU − 3
    // bytes still passes.
    if (peripheral.m_state != BleConnectionState::connected ||
        peripheral.subscription(characteristicUuid) != kind ||
        bytes.size() > peripheral.m_negotiatedMtu - attHeaderBytes)
        return false;
    emit valueChanged(peripheral.id(), characteristicUuid, bytes);
    return true;
}

bool SimRadio::reportParameters(SimPeripheral& peripheral,
                                const BleConnectionParameters& parameters)
{
    if (!m_reportsParameters || peripheral.m_state != BleConnectionState::connected)
        return false;
    emit connectionParametersUpdated(parameters);
    return true;
}

std::shared_ptr<SimRadio::OnAir> SimRadio::find(const QString& deviceId) const
{
    // Ids are compared exactly, and addPeripheral keeps them unique, so the first match is the
    // only one.
    const auto found = std::find_if(m_air.begin(), m_air.end(), [&](const auto& device) {
        return device->peripheral->id() == deviceId;
    });
    return found == m_air.end() ? nullptr : *found;
}

std::shared_ptr<SimRadio::OnAir> SimRadio::requireOnAir(const QString& deviceId) const
{
    std::shared_ptr<OnAir> device = find(deviceId);
    if (!device)
        throw BleCentralException(QStringLiteral("Unknown device ") + deviceId);
    return device;
}

SimPeripheral& SimRadio::requireConnected(const QString& deviceId)
{
    // The reference stays valid after the temporary pointer is gone because m_air still holds the
    // entry; it must not be kept past a removal.
    SimPeripheral& peripheral = *requireOnAir(deviceId)->peripheral;
    if (peripheral.m_state != BleConnectionState::connected)
        throw BleCentralException(QStringLiteral("Not connected to ") + deviceId);
    return peripheral;
}

const BleCharacteristic& SimRadio::requireCharacteristic(const SimPeripheral& peripheral,
                                                         const QString& serviceUuid,
                                                         const QString& characteristicUuid) const
{
    for (const BleService& service : peripheral.gattTable()) {
        // The search goes on past a service that lacks the characteristic, so a table listing the
        // same service UUID twice is covered. The result points into the peripheral's own table.
        if (!sameUuid(service.uuid, serviceUuid))
            continue;
        for (const BleCharacteristic& characteristic : service.characteristics) {
            if (sameUuid(characteristic.uuid, characteristicUuid))
                return characteristic;
        }
    }
    throw BleCentralException(QStringLiteral("Characteristic not found: ") + characteristicUuid);
}

void SimRadio::requirePoweredOn() const
{
    if (m_adapterState != AdapterState::poweredOn)
        throw BleCentralException(QStringLiteral("Bluetooth is not powered on"));
}

void SimRadio::log(const QString& line) const
{
    if (m_logging)
        qCDebug(lcSimRadio).noquote() << line;
}

} // namespace corvane

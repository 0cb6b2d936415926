/*
 * Drives Bluetooth Low Energy devices through QtBluetooth, turning its signals into coroutine
 * tasks that either finish or throw BleCentralException. A scan fills a table of seen devices, a
 * connection attempt takes its device from there, and service discovery then creates the service
 * objects that subscriptions and writes look up. The state of each device sits in one link record,
 * which is removed when its controller disconnects, so code that resumes after a wait looks the
 * record up again instead of keeping a pointer to it. A typical step builds a completion, ties it
 * to success, failure and a deadline, starts the operation and awaits the result. Connecting,
 * discovering and then subscribing or writing is the required order; asking for the MTU in between
 * lets overlong unacknowledged writes be refused.
 */
#include "qt_ble_central.h"

#include "ble_central_exception.h"
#include "ble_uuid.h"
#include "bluez_link_mtu.h"
#include "completion.h"

#include <cmath>

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLoggingCategory>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyConnectionParameters>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>

namespace corvane {

namespace {

// Shared by the category below and the logging filter, which has to recognise the category by this
// text.
constexpr char bleCategoryName[] = "corvane.transport.ble";
// Starts at info level, so the qCDebug lines here stay silent until setDiagnosticLogging(true)
// lets the filter enable them.
Q_LOGGING_CATEGORY(lcBle, bleCategoryName, QtInfoMsg)

// The diagnostic switch is process-wide, as QtBluetooth's own logging categories are.
bool verboseBluetooth = false;
// The filter that was installed before ours, kept by setDiagnosticLogging so that ours can pass
// each category on to it. Null until then.
QLoggingCategory::CategoryFilter previousFilter = nullptr;

// Qt runs this for each logging category, both when the filter is installed and when a category is
// created later.
void bluetoothLoggingFilter(QLoggingCategory* category)
{
    // The earlier filter goes first, so its rules still settle the other categories, while the
    // debug level of the Bluetooth ones is overridden afterwards.
    if (previousFilter)
        previousFilter(category);
    // Matched by name: Qt calls the filter with its category registry locked, and making
    // lcBle here, on its first use, would wait for that lock for ever.
    const char* name = category->categoryName();
    // The first test compares 12 characters, the length of "qt.bluetooth", so subcategories such
    // as "qt.bluetooth.bluez" match too. The second needs the whole name.
    if (qstrncmp(name, "qt.bluetooth", 12) == 0 || qstrcmp(name, bleCategoryName) == 0)
        category->setEnabled(QtDebugMsg, verboseBluetooth);
}

// UUIDs become map keys and are compared as strings, so each one leaving QtBluetooth passes
// through canonicalUuid, as do the ones callers supply. Skipping it on either side would make
// lookups miss.
QString uuidText(const QBluetoothUuid& uuid)
{
    return canonicalUuid(uuid.toString(QUuid::WithoutBraces));
}

QBluetoothUuid toBluetoothUuid(const QString& uuid)
{
    return QBluetoothUuid(canonicalUuid(uuid));
}

// The result is both the id handed out with scan results and the key of m_seen, so the id a caller
// passes back to connectToDevice finds its record again.
QString deviceIdOf(const QBluetoothDeviceInfo& info)
{
    // Apple platforms hide addresses and identify devices by a UUID instead.
    if (info.address().isNull())
        return info.deviceUuid().toString(QUuid::WithoutBraces);
    return info.address().toString();
}

// Fields the advertisement does not supply are left at their defaults instead of being filled with
// a placeholder.
BleDevice recordOf(const QBluetoothDeviceInfo& info)
{
    BleDevice device;
    device.id = deviceIdOf(info);
    // BlueZ names a device that advertises no name after its address ("5D-02-9A-E1-44-0F"),
    // and QtBluetooth passes that on as the name.
    QString addressAsName = info.address().toString();
    addressAsName.replace(QLatin1Char(':'), QLatin1Char('-'));
    if (!info.name().isEmpty() && info.name().compare(addressAsName, Qt::CaseInsensitive) != 0)
        device.name = info.name();
    // QtBluetooth reports 0 when the strength is unknown; a real reading is negative.
    if (info.rssi() != 0)
        device.rssi = info.rssi();
    for (const QBluetoothUuid& uuid : info.serviceUuids())
        device.serviceUuids.append(uuidText(uuid));
    return device;
}

GattProperties propertiesOf(const QLowEnergyCharacteristic& characteristic)
{
    // QtBluetooth's property flags are the GATT bits, in the order of GattProperty.
    GattProperties properties;
    const int bits = int(characteristic.properties());
    // Bit n of the flags becomes GattProperty(n). Flags of 0x12, read and notify, have bits 1 and
    // 4 set and so add GattProperty(1) and GattProperty(4). The bound is inclusive because
    // extendedProperties is itself a bit position; reordering GattProperty would break the
    // mapping.
    for (int bit = 0; bit <= int(GattProperty::extendedProperties); ++bit) {
        if (bits & (1 << bit))
            properties.add(GattProperty(bit));
    }
    return properties;
}

// QLowEnergyService gives only an error code, unlike the controller with its errorString(), so the
// wording for exceptions is made here.
QString serviceErrorText(QLowEnergyService::ServiceError error)
{
    switch (error) {
    case QLowEnergyService::NoError:
        return QStringLiteral("No error");
    case QLowEnergyService::OperationError:
        return QStringLiteral("The operation is not possible in the service's state");
    case QLowEnergyService::CharacteristicWriteError:
        return QStringLiteral("Writing the characteristic failed");
    case QLowEnergyService::DescriptorWriteError:
        return QStringLiteral("Writing the descriptor failed");
    case QLowEnergyService::CharacteristicReadError:
        return QStringLiteral("Reading the characteristic failed");
    case QLowEnergyService::DescriptorReadError:
        return QStringLiteral("Reading the descriptor failed");
    case QLowEnergyService::UnknownError:
        break;
    }
    return QStringLiteral("Unknown service error");
}

QString localDeviceErrorText(QBluetoothLocalDevice::Error error)
{
    if (error == QBluetoothLocalDevice::MissingPermissionsError)
        return QStringLiteral("Missing permission to use Bluetooth");
    return QStringLiteral("The Bluetooth adapter reported an error");
}

// Discovering and discovered count as connected because service discovery runs over a link that is
// already open. Advertising belongs to the peripheral role and falls through to disconnected.
BleConnectionState stateOf(QLowEnergyController::ControllerState state)
{
    switch (state) {
    case QLowEnergyController::ConnectingState:
        return BleConnectionState::connecting;
    case QLowEnergyController::ConnectedState:
    case QLowEnergyController::DiscoveringState:
    case QLowEnergyController::DiscoveredState:
        return BleConnectionState::connected;
    case QLowEnergyController::ClosingState:
        return BleConnectionState::disconnecting;
    case QLowEnergyController::UnconnectedState:
    case QLowEnergyController::AdvertisingState:
        break;
    }
    return BleConnectionState::disconnected;
}

// The argument completes the sentence, so it must be a noun phrase: "service discovery" gives "The
// device disconnected during service discovery".
BleCentralException linkDropped(const QString& during)
{
    return BleCentralException(QStringLiteral("The device disconnected during ") + during);
}

// Bytes of an unacknowledged write that the ATT header takes from the MTU.
constexpr int attHeaderBytes = 3;

// Settles `step` with a failure when the link drops or the controller reports an error.
template <typename T>
void failOnLinkLoss(const Completion<T>& step, QLowEnergyController& controller,
                    const QObject* context, const QString& during)
{
    // The lambda holds its own copy of the step, and settling that copy settles the one being
    // awaited.
    step.watch(QObject::connect(&controller, &QLowEnergyController::disconnected, context,
                                [step, during] { step.fail(linkDropped(during)); }));
    // The message is read when the error arrives, since errorString() describes the controller's
    // latest error. The controller can be captured by reference because the connection ends with
    // the controller that sends the signal.
    step.watch(QObject::connect(&controller, &QLowEnergyController::errorOccurred, context,
                                [step, &controller](QLowEnergyController::Error) {
                                    step.fail(BleCentralException(controller.errorString()));
                                }));
}

// The counterpart of failOnLinkLoss for errors of one service. The signal does not say which
// operation failed, so an error from another operation on the same service also fails this step.
template <typename T>
void failOnServiceError(const Completion<T>& step, QLowEnergyService& service,
                        const QObject* context)
{
    step.watch(QObject::connect(&service, &QLowEnergyService::errorOccurred, context,
                                [step](QLowEnergyService::ServiceError error) {
                                    step.fail(BleCentralException(serviceErrorText(error)));
                                }));
}

} // namespace

// Touches no Bluetooth yet: the adapter object and the discovery agent are each created when first
// needed.
QtBleCentral::QtBleCentral(Clock& clock, QObject* parent) : BleCentral(parent), m_clock(clock) {}

// Defined here because the header only forward-declares QBluetoothLocalDevice, and the unique_ptr
// needs the complete type to delete it.
QtBleCentral::~QtBleCentral() = default;

QBluetoothLocalDevice& QtBleCentral::localDevice() const
{
    // Made on first use: on some systems merely opening the adapter asks the Bluetooth
    // service over the system bus.
    if (!m_localDevice) {
        m_localDevice = std::make_unique<QBluetoothLocalDevice>();
        // A const query such as adapterState() may be what creates the adapter object, yet the
        // handler has to emit a signal of this object, which needs a non-const pointer.
        auto* self = const_cast<QtBleCentral*>(this);
        QObject::connect(m_localDevice.get(), &QBluetoothLocalDevice::hostModeStateChanged, self,
                         [self](QBluetoothLocalDevice::HostMode mode) {
                             emit self->adapterStateChanged(
                                 mode == QBluetoothLocalDevice::HostPoweredOff
                                     ? AdapterState::poweredOff
                                     : AdapterState::poweredOn);
                         });
    }
    return *m_localDevice;
}

// The order of the checks matters: without a valid adapter the host mode means nothing, so
// validity is settled first. Any mode other than powered off, connectable or discoverable alike,
// counts as on.
AdapterState QtBleCentral::adapterState() const
{
    const QBluetoothLocalDevice& local = localDevice();
    if (!local.isValid())
        return AdapterState::unsupported;
    return local.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? AdapterState::poweredOff
                                                                     : AdapterState::poweredOn;
}

QCoro::Task<void> QtBleCentral::turnAdapterOn()
{
    qCDebug(lcBle) << "turning the adapter on";
    QBluetoothLocalDevice& local = localDevice();
    if (!local.isValid())
        throw BleCentralException(QStringLiteral("This machine has no Bluetooth adapter"));
    // With the adapter already on there may be no mode change to wait for, and the task would run
    // into its deadline, so it finishes here.
    if (local.hostMode() != QBluetoothLocalDevice::HostPoweredOff)
        co_return;

    const Completion<> poweredOn;
    poweredOn.watch(connect(&local, &QBluetoothLocalDevice::hostModeStateChanged, this,
                            [poweredOn](QBluetoothLocalDevice::HostMode mode) {
                                // Any mode but powered off will do, since the adapter may come up
                                // either connectable or discoverable.
                                if (mode != QBluetoothLocalDevice::HostPoweredOff)
                                    poweredOn.resolve();
                            }));
    poweredOn.watch(connect(&local, &QBluetoothLocalDevice::errorOccurred, this,
                            [poweredOn](QBluetoothLocalDevice::Error error) {
                                poweredOn.fail(BleCentralException(localDeviceErrorText(error)));
                            }));
    poweredOn.expireAfter(
        m_clock, powerOnDeadlineMs,
        BleCentralException(BleErrorKind::timedOut, QStringLiteral("Bluetooth did not turn on")));
    local.powerOn();
    co_await poweredOn;
}

// Creates the agent once and reuses it for later scans. It is a child of this object, which
// deletes it.
QBluetoothDeviceDiscoveryAgent& QtBleCentral::discoveryAgent()
{
    if (m_agent)
        return *m_agent;
    m_agent = new QBluetoothDeviceDiscoveryAgent(this);
    // Scan until told to stop.
    m_agent->setLowEnergyDiscoveryTimeout(0);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &QtBleCentral::onDeviceSeen);
    // Updates take the same path as first sightings, so a device can be reported several times in
    // one scan, each time with its latest name and signal strength.
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [this](const QBluetoothDeviceInfo& info) { onDeviceSeen(info); });
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, [this] {
        // A failure inside start() is thrown by startScan() instead.
        if (!m_startingScan)
            emit scanFailed(m_agent->errorString());
    });
    return *m_agent;
}

// Handles first sightings and updates alike, and drops devices that do not offer Low Energy.
void QtBleCentral::onDeviceSeen(const QBluetoothDeviceInfo& info)
{
    if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    const BleDevice device = recordOf(info);
    // Stored before the signal goes out, so a receiver that connects straight from scanResult
    // already finds the full record. A later sighting replaces the earlier one under the same id.
    m_seen.insert(device.id, info);
    emit scanResult(device);
}

void QtBleCentral::startScan()
{
    qCDebug(lcBle) << "starting a scan";
    QBluetoothDeviceDiscoveryAgent& agent = discoveryAgent();
    // Starting twice is harmless: a scan already under way simply continues.
    if (agent.isActive())
        return;
    // start() can report an error before it returns. While the flag is set the error handler stays
    // quiet, and the check below throws instead, so the caller does not get the same failure as
    // both a signal and an exception.
    m_startingScan = true;
    agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    m_startingScan = false;
    if (agent.error() != QBluetoothDeviceDiscoveryAgent::NoError)
        throw BleCentralException(agent.errorString());
}

void QtBleCentral::stopScan()
{
    // Without an agent no scan was ever started, so none is created just to be stopped.
    if (m_agent && m_agent->isActive())
        m_agent->stop();
}

// Prefers the record from a scan, which holds what the platform learned about the device. For an
// id not seen in this run it builds a minimal record from the address.
QBluetoothDeviceInfo QtBleCentral::deviceInfo(const QString& deviceId) const
{
    const auto seen = m_seen.constFind(deviceId);
    if (seen != m_seen.constEnd())
        return *seen;
    QBluetoothDeviceInfo info(QBluetoothAddress(deviceId), QString(), 0);
    // The hand-made record has to say that the device speaks Low Energy, as no advertisement has
    // filled that in.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

QCoro::Task<void> QtBleCentral::connectToDevice(QString deviceId, qint64 deadlineMs)
{
    qCDebug(lcBle) << "connecting to" << deviceId;
    // Only a link whose attempt has completed counts here. An attempt still under way is replaced
    // by the next line, and the task waiting on it fails once its controller is destroyed.
    if (Link* existing = findLink(deviceId); existing && existing->connected)
        co_return;
    forgetLink(deviceId, nullptr);

    QLowEnergyController* controller =
        QLowEnergyController::createCentral(deviceInfo(deviceId), this);
    // Recorded before the attempt starts, so that disconnectFromDevice can find and close a link
    // that is still connecting.
    m_links[deviceId].controller = controller;
    // Passing the controller along keeps a late signal from an old one from removing a newer link
    // to the same device. Receivers run in the order they were connected, so the link is already
    // forgotten when a waiting step hears of the drop.
    connect(controller, &QLowEnergyController::disconnected, this,
            [this, deviceId, controller] { forgetLink(deviceId, controller); });
    connect(controller, &QLowEnergyController::connectionUpdated, this,
            [this, deviceId](const QLowEnergyConnectionParameters& parameters) {
                // Qt gives the interval and the timeout in milliseconds, and they are passed on as
                // counts of 1.25 ms and 10 ms. An interval of 30 ms becomes 24 and a timeout of
                // 4000 ms becomes 400. The interval is rounded because it is a floating-point
                // value and truncation could lose a unit.
                emit connectionParametersUpdated(
                    {deviceId, int(std::lround(parameters.maximumInterval() / 1.25)),
                     parameters.latency(), parameters.supervisionTimeout() / 10, 0});
            });

    const Completion<> connected;
    connected.watch(connect(controller, &QLowEnergyController::connected, this,
                            [connected] { connected.resolve(); }));
    connected.watch(connect(controller, &QLowEnergyController::errorOccurred, this,
                            [connected, controller](QLowEnergyController::Error) {
                                connected.fail(BleCentralException(controller->errorString()));
                            }));
    // Closing a link that is still connecting ends the attempt without any error or
    // disconnected(), and the controller may go with its link: the attempt ends with them,
    // not at its deadline.
    connected.watch(connect(controller, &QLowEnergyController::stateChanged, this,
                            [connected, controller](QLowEnergyController::ControllerState state) {
                                if (state != QLowEnergyController::UnconnectedState)
                                    return;
                                // Prefers the controller's own explanation; the general text
                                // covers an attempt that was closed on purpose and left no error
                                // behind.
                                connected.fail(BleCentralException(
                                    controller->error() != QLowEnergyController::NoError
                                        ? controller->errorString()
                                        : QStringLiteral("The connection attempt was ended")));
                            }));
    connected.watch(connect(controller, &QObject::destroyed, this, [connected] {
        connected.fail(BleCentralException(QStringLiteral("The connection attempt was ended")));
    }));
    connected.expireAfter(m_clock, deadlineMs,
                          BleCentralException(BleErrorKind::timedOut,
                                              QStringLiteral("Connection attempt timed out")));
    controller->connectToDevice();

    // The failure is held back so that the link record is cleaned up before the caller sees the
    // exception.
    std::exception_ptr failure;
    try {
        co_await connected;
    } catch (...) {
        failure = std::current_exception();
    }
    // Looked up afresh because the record may have been erased or replaced during the wait.
    Link* link = findLink(deviceId);
    // Three outcomes end here: the attempt failed, the link was forgotten meanwhile, or a newer
    // attempt took its place. Only a record that still belongs to this controller is removed, so a
    // newer attempt is left alone.
    if (failure || !link || link->controller != controller) {
        if (link && link->controller == controller)
            forgetLink(deviceId, controller);
        if (failure)
            std::rethrow_exception(failure);
        throw linkDropped(QStringLiteral("connection"));
    }
    // Until this is set, requireController refuses the device and forgetLink stays silent, so a
    // failed attempt never emits connectionChanged. Setting it before the signal lets receivers
    // use the link at once.
    link->connected = true;
    emit connectionChanged(deviceId, true);
}

// Reads the controller's live state, not the connected flag, so it can also answer connecting and
// disconnecting.
BleConnectionState QtBleCentral::connectionState(const QString& deviceId) const
{
    const auto found = m_links.find(deviceId);
    if (found == m_links.end() || !found->second.controller)
        return BleConnectionState::disconnected;
    return stateOf(found->second.controller->state());
}

// Closes the link politely but within bounds, and forgets it even if the device never answers.
// With two subscriptions and a silent device the waits add up to at most 2 + 2 + 2 = 6 seconds.
QCoro::Task<void> QtBleCentral::disconnectFromDevice(QString deviceId)
{
    qCDebug(lcBle) << "disconnecting from" << deviceId;
    // Comes first because turning notifications off is a write to the device and needs the link
    // still open.
    co_await switchNotificationsOff(deviceId);

    Link* link = findLink(deviceId);
    if (!link)
        co_return;
    // A guarded pointer, since the controller can be deleted while this task waits for the close.
    const QPointer<QLowEnergyController> controller = link->controller;
    if (controller && controller->state() != QLowEnergyController::UnconnectedState) {
        const Completion<> closed;
        closed.watch(connect(controller, &QLowEnergyController::disconnected, this,
                             [closed] { closed.resolve(); }));
        // A link closed before it was up never reports disconnected().
        closed.watch(connect(controller, &QLowEnergyController::stateChanged, this,
                             [closed](QLowEnergyController::ControllerState state) {
                                 if (state == QLowEnergyController::UnconnectedState)
                                     closed.resolve();
                             }));
        closed.expireAfter(
            m_clock, farewellDeadlineMs,
            BleCentralException(BleErrorKind::timedOut, QStringLiteral("The link did not close")));
        controller->disconnectFromDevice();
        try {
            co_await closed;
        } catch (const BleCentralException&) {
            // Forgotten below all the same.
        }
    }
    // Usually disconnected() has already removed the record and this finds nothing, so the drop is
    // not reported twice. After a timeout, this call is what removes it.
    forgetLink(deviceId, controller);
}

QCoro::Task<void> QtBleCentral::switchNotificationsOff(QString deviceId)
{
    Link* link = findLink(deviceId);
    if (!link || !link->connected || !link->controller)
        co_return;
    // Taking the list out of the link means a second call does not repeat the work, and the loop
    // does not depend on a record that may vanish during a wait.
    const QList<Subscription> subscriptions = std::exchange(link->subscriptions, {});
    const QPointer<QLowEnergyController> controller = link->controller;
    for (const Subscription& subscription : subscriptions) {
        QLowEnergyService* service = subscription.service;
        // Checked on each round, because the link may have dropped while the previous subscription
        // was being turned off, taking its controller and services with it.
        if (!service || !controller)
            continue;
        const QLowEnergyDescriptor descriptor =
            service->characteristic(toBluetoothUuid(subscription.characteristicUuid))
                .clientCharacteristicConfiguration();
        if (!descriptor.isValid())
            continue;
        const Completion<> off;
        off.watch(
            connect(service, &QLowEnergyService::descriptorWritten, this,
                    [off](const QLowEnergyDescriptor&, const QByteArray&) { off.resolve(); }));
        failOnServiceError(off, *service, this);
        failOnLinkLoss(off, *controller, this, QStringLiteral("disconnection"));
        off.expireAfter(m_clock, farewellDeadlineMs,
                        BleCentralException(BleErrorKind::timedOut,
                                            QStringLiteral("Notifications were not turned off")));
        service->writeDescriptor(descriptor, QLowEnergyCharacteristic::CCCDDisable);
        try {
            co_await off;
        } catch (const BleCentralException&) {
            // The link closes next either way.
        }
    }
}

// A null controller matches whatever link the device has; otherwise the link goes only if it
// belongs to that controller. An unknown device is ignored, which makes repeated calls harmless.
void QtBleCentral::forgetLink(const QString& deviceId, const QLowEnergyController* controller)
{
    const auto found = m_links.find(deviceId);
    if (found == m_links.end())
        return;
    if (controller && found->second.controller != controller)
        return;
    // Read before the erase, which destroys the record. The signal comes last, so a receiver
    // already finds the device gone and may start a new connection.
    const bool wasConnected = found->second.connected;
    // Later, not now: QtBluetooth may still be inside one of this controller's signals, whose
    // other receivers (the steps waiting on it) must still hear of the drop.
    if (QLowEnergyController* old = found->second.controller)
        old->deleteLater();
    m_links.erase(found);
    if (wasConnected)
        emit connectionChanged(deviceId, false);
}

QtBleCentral::Link* QtBleCentral::findLink(const QString& deviceId)
{
    const auto found = m_links.find(deviceId);
    return found == m_links.end() ? nullptr : &found->second;
}

// Guards the operations that need an open link, throwing unless the connection attempt has
// completed and the controller still exists. The reference holds only until the next wait, so
// callers ask again after one.
QLowEnergyController& QtBleCentral::requireController(const QString& deviceId)
{
    Link* link = findLink(deviceId);
    if (!link || !link->connected || !link->controller)
        throw BleCentralException(QStringLiteral("Not connected to ") + deviceId);
    return *link->controller;
}

QCoro::Task<int> QtBleCentral::requestMtu(QString deviceId, int /*mtu*/)
{
    // QtBluetooth negotiates the MTU itself and only reports the outcome, where it can; on
    // Linux it reports nothing, and the Bluetooth service is asked instead.
    QLowEnergyController& controller = requireController(deviceId);
    // Qt returns -1 when it does not know the MTU. The fallback uses the same value for its own
    // failure, so one check below covers both.
    int negotiated = controller.mtu();
    if (negotiated <= 0)
        negotiated = bluezLinkMtu(controller.remoteAddress().toString()).value_or(-1);
    if (negotiated <= 0) {
        throw BleCentralException(BleErrorKind::notSupported,
                                  QStringLiteral("The platform does not report the MTU"));
    }
    // Kept for write(), which derives its size limit from it. The lookup cannot fail here:
    // requireController found the link and nothing has been awaited since.
    findLink(deviceId)->mtu = negotiated;
    co_return negotiated;
}

QCoro::Task<void> QtBleCentral::requestConnectionPriority(QString /*deviceId*/,
                                                          BleConnectionPriority /*priority*/)
{
    throw BleCentralException(BleErrorKind::notSupported,
                              QStringLiteral("QtBluetooth offers no connection priority"));
    // Never reached, but it makes the function a coroutine, so the exception arrives through the
    // task when awaited instead of escaping from the call itself.
    co_return;
}

bool QtBleCentral::reportsConnectionParameters() const
{
#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
    return true;
#else
    return false;
#endif
}

// Works in two stages: first the list of services, then the characteristics of each service, one
// service at a time. The step deadline applies to each wait separately, so a device with many
// services may take longer than one deadline in total.
QCoro::Task<QList<BleService>> QtBleCentral::discoverServices(QString deviceId)
{
    qCDebug(lcBle) << "discovering the services of" << deviceId;
    const QPointer<QLowEnergyController> controller = &requireController(deviceId);
    const QString during = QStringLiteral("service discovery");
    // A controller that has finished discovery keeps its service list, so a repeated call goes
    // straight to the details.
    if (controller->state() != QLowEnergyController::DiscoveredState) {
        const Completion<> discovered;
        discovered.watch(connect(controller, &QLowEnergyController::discoveryFinished, this,
                                 [discovered] { discovered.resolve(); }));
        failOnLinkLoss(discovered, *controller, this, during);
        discovered.expireAfter(m_clock, stepDeadlineMs,
                               BleCentralException(BleErrorKind::timedOut,
                                                   QStringLiteral("Service discovery timed out")));
        controller->discoverServices();
        co_await discovered;
    }

    QList<BleService> services;
    // Asks for the controller again because the wait above may have outlived the link; in that
    // case this throws.
    for (const QBluetoothUuid& uuid : requireController(deviceId).services()) {
        QPointer<QLowEnergyService> service = &serviceObject(deviceId, uuid);
        // In this state only the service's existence is known. A service object kept from an
        // earlier call may have its details already and is then not queried again.
        if (service->state() == QLowEnergyService::RemoteService) {
            const Completion<> details;
            details.watch(connect(service, &QLowEnergyService::stateChanged, this,
                                  [details](QLowEnergyService::ServiceState state) {
                                      if (state == QLowEnergyService::RemoteServiceDiscovered)
                                          details.resolve();
                                  }));
            failOnServiceError(details, *service, this);
            failOnLinkLoss(details, requireController(deviceId), this, during);
            details.expireAfter(m_clock, stepDeadlineMs,
                                BleCentralException(BleErrorKind::timedOut,
                                                    QStringLiteral("Service discovery timed out")));
            service->discoverDetails();
            co_await details;
        }
        // The service belongs to the controller and can be deleted with it during the wait.
        if (!service)
            throw linkDropped(during);
        BleService found{uuidText(uuid), {}};
        for (const QLowEnergyCharacteristic& characteristic : service->characteristics())
            found.characteristics.append(
                {uuidText(characteristic.uuid()), propertiesOf(characteristic)});
        services.append(found);
    }
    co_return services;
}

// Returns the one object kept per service and link, creating it on first request. Discovery,
// subscriptions and writes thus share the same object and its signals.
QLowEnergyService& QtBleCentral::serviceObject(const QString& deviceId, const QBluetoothUuid& uuid)
{
    QLowEnergyController& controller = requireController(deviceId);
    Link& link = *findLink(deviceId);
    const QString key = uuidText(uuid);
    // A missing entry and one whose object has been deleted both give null, so either leads to a
    // new object.
    if (QLowEnergyService* known = link.services.value(key))
        return *known;
    // Made a child of the controller, so it is deleted together with it and the guarded pointers
    // in the link become null.
    QLowEnergyService* service = controller.createServiceObject(uuid, &controller);
    if (!service)
        throw BleCentralException(QStringLiteral("The device has no service ") + key);
    // Connected once, when the object is created. Connecting on each subscription instead would
    // deliver every notification several times.
    connect(
        service, &QLowEnergyService::characteristicChanged, this,
        [this, deviceId](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
            emit valueChanged(deviceId, uuidText(characteristic.uuid()), value);
        });
    link.services.insert(key, service);
    return *service;
}

// Finds only services that discoverServices has already created, and never starts a discovery
// itself. The link check comes first, which is why the lookup after it can be dereferenced.
QLowEnergyService& QtBleCentral::requireService(const QString& deviceId, const QString& serviceUuid)
{
    requireController(deviceId);
    QLowEnergyService* service = findLink(deviceId)->services.value(canonicalUuid(serviceUuid));
    if (!service)
        throw BleCentralException(QStringLiteral("Service not discovered: ") + serviceUuid);
    return *service;
}

QCoro::Task<void> QtBleCentral::subscribe(QString deviceId, QString serviceUuid,
                                          QString characteristicUuid, BleSubscription kind)
{
    qCDebug(lcBle) << "subscribing to" << characteristicUuid << "of" << deviceId;
    QLowEnergyService& service = requireService(deviceId, serviceUuid);
    // Lets the code after the wait tell whether the service still exists, which the plain
    // reference cannot.
    const QPointer<QLowEnergyService> subscribed = &service;
    const QLowEnergyDescriptor descriptor =
        service.characteristic(toBluetoothUuid(characteristicUuid))
            .clientCharacteristicConfiguration();
    // Notifications are switched on by writing this descriptor, so a characteristic that is absent
    // or lacks it cannot be subscribed to.
    if (!descriptor.isValid()) {
        throw BleCentralException(
            QStringLiteral("The characteristic has no client configuration descriptor"));
    }

    const Completion<> enabled;
    enabled.watch(
        connect(&service, &QLowEnergyService::descriptorWritten, this,
                [enabled, descriptor](const QLowEnergyDescriptor& written, const QByteArray&) {
                    // The signal covers all descriptors of the service, so a confirmation for
                    // another characteristic must not complete this subscription.
                    if (written == descriptor)
                        enabled.resolve();
                }));
    failOnServiceError(enabled, service, this);
    failOnLinkLoss(enabled, requireController(deviceId), this, QStringLiteral("subscription"));
    enabled.expireAfter(m_clock, stepDeadlineMs,
                        BleCentralException(BleErrorKind::timedOut,
                                            QStringLiteral("The subscription was not confirmed")));
    service.writeDescriptor(descriptor, kind == BleSubscription::indications
                                            ? QLowEnergyCharacteristic::CCCDEnableIndication
                                            : QLowEnergyCharacteristic::CCCDEnableNotification);
    co_await enabled;

    // Recorded only once the device has confirmed it, so that switchNotificationsOff knows what to
    // undo. If the link has gone meanwhile there is nothing left to undo.
    if (Link* link = findLink(deviceId); link && subscribed)
        link->subscriptions.append({subscribed, canonicalUuid(characteristicUuid)});
}

QCoro::Task<void> QtBleCentral::write(QString deviceId, QString serviceUuid,
                                      QString characteristicUuid, QByteArray bytes,
                                      BleWriteMode mode)
{
    QLowEnergyService& service = requireService(deviceId, serviceUuid);
    const QLowEnergyCharacteristic characteristic =
        service.characteristic(toBluetoothUuid(characteristicUuid));
    if (!characteristic.isValid())
        throw BleCentralException(QStringLiteral("Characteristic not found: ") +
                                  characteristicUuid);

    if (mode == BleWriteMode::withoutResponse) {
        // QtBluetooth reports nothing about an unacknowledged write, not even the stack's
        // refusal of one too long for the link: that one is refused here, where it is known.
        const std::optional<int> mtu = findLink(deviceId)->mtu;
        // With an MTU of 247 the limit is 247 - 3 = 244 bytes: 244 pass and 245 are refused. If
        // requestMtu has not stored a value for this link, the size is not checked.
        if (mtu && bytes.size() > *mtu - attHeaderBytes) {
            throw BleCentralException(
                QStringLiteral("A write without response of %1 bytes exceeds the limit of %2")
                    .arg(bytes.size())
                    .arg(*mtu - attHeaderBytes));
        }
        // The task finishes as soon as the bytes are handed to QtBluetooth, which says nothing
        // about whether they reached the device.
        service.writeCharacteristic(characteristic, bytes, QLowEnergyService::WriteWithoutResponse);
        co_return;
    }

    const Completion<> acknowledged;
    acknowledged.watch(connect(
        &service, &QLowEnergyService::characteristicWritten, this,
        [acknowledged, characteristic](const QLowEnergyCharacteristic& written, const QByteArray&) {
            // Other characteristics of the same service report through this signal too, so only a
            // write to this one counts. Two overlapping writes to the same characteristic are not
            // told apart.
            if (written.uuid() == characteristic.uuid())
                acknowledged.resolve();
        }));
    failOnServiceError(acknowledged, service, this);
    failOnLinkLoss(acknowledged, requireController(deviceId), this, QStringLiteral("a write"));
    acknowledged.expireAfter(m_clock, stepDeadlineMs,
                             BleCentralException(BleErrorKind::timedOut,
                                                 QStringLiteral("The write was not acknowledged")));
    service.writeCharacteristic(characteristic, bytes, QLowEnergyService::WriteWithResponse);
    co_await acknowledged;
}

void QtBleCentral::setDiagnosticLogging(bool enabled)
{
    // Set before the filter is installed, because installing it runs it at once over the existing
    // categories, and it reads this value.
    verboseBluetooth = enabled;
    // Installing the filter again applies it to every category that exists already.
    const QLoggingCategory::CategoryFilter previous =
        QLoggingCategory::installFilter(bluetoothLoggingFilter);
    // From the second call on, the filter being replaced is our own. Storing it would make the
    // filter call itself without end, so the earlier one is kept.
    if (previous != bluetoothLoggingFilter)
        previousFilter = previous;
}

} // namespace corvane

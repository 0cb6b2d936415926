/*
 * Opens and runs a Nordic UART link through a shared central. connect() runs openLink() and then
 * subscribeToBench(), at most twice, and tears the link down between attempts. Discovery fills
 * m_rx, m_tx and m_serviceUuid, which send() and incoming() need, so both throw until it has
 * succeeded. Central signals reach this object through three stored connections, each filtered by
 * device id. Once dispose() has set m_disposed, no new handler is installed and no state change is
 * announced.
 */
#include "ble_transport.h"

#include "ble_central_exception.h"
#include "ble_uuid.h"
#include "nordic_uart.h"
#include "transport_exception.h"

#include <cstdlib>
#include <exception>

namespace corvane {

namespace {

QString errorText(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const CorvaneException*>(&error))
        return ours->message();
    return QString::fromUtf8(error.what());
}

// An interval in 1.25 ms units as milliseconds with one decimal, an exact half rounded
// away from zero (9 units are 11.25 ms, shown as "11.3").
QString intervalMs(int units)
{
    // Whole hundredths keep the sum exact: 6 units are 750 hundredths, (750 + 5) / 10 is 75
    // tenths, shown as "7.5". The sign is added separately because the division and remainder
    // below work on the absolute value.
    const qint64 hundredths = qint64(units) * 125;
    const qint64 tenths = (std::llabs(hundredths) + 5) / 10;
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

QString subscriptionName(BleSubscription kind)
{
    switch (kind) {
    case BleSubscription::notifications:
        return QStringLiteral("notifications");
    case BleSubscription::indications:
        return QStringLiteral("indications");
    }
    return {};
}

// Builds the exception for the caller to throw. An empty list gets its own text, because it points
// to the moment of connecting and not to the wrong device.
ServiceNotFoundException missingService(const QList<BleService>& services)
{
    if (services.isEmpty()) {
        return ServiceNotFoundException(
            QStringLiteral("The link carries no services at all: the bench had not published "
                           "its GATT server when the connection was made."));
    }
    QStringList uuids;
    for (const BleService& service : services)
        uuids.append(service.uuid);
    return ServiceNotFoundException(
        QStringLiteral("No Nordic UART service on this device. The link carries %1: %2")
            .arg(services.size())
            .arg(uuids.join(QStringLiteral(", "))));
}

} // namespace

BleTransport::BleTransport(BleCentral& central, Clock& clock, BleDevice device, QObject* parent)
    : DeviceTransport(parent), m_central(central), m_clock(clock), m_device(std::move(device))
{
}

BleTransport::~BleTransport()
{
    // Only the signal handlers are dropped. Closing the link has to be awaited, which a destructor
    // cannot do, so that is left to disconnect().
    dropSubscriptions();
}

QCoro::Task<void> BleTransport::connect()
{
    for (int attempt = 1;; ++attempt) {
        m_attempt = attempt;
        // The exception is carried out of the handler because co_await is not allowed inside a
        // catch block, and the clean-up below has to be awaited.
        std::exception_ptr failure;
        try {
            co_await openLink();
            co_await subscribeToBench();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            break;

        // A failed attempt's connection events would report the next attempt's link as
        // usable before it is.
        QObject::disconnect(m_connectionEvents);
        co_await disconnect();
        try {
            // Thrown again only to sort it by type. The time-out handler stands first, so a
            // time-out ends the call even if its type also counts as a TransportException.
            std::rethrow_exception(failure);
        } catch (const LinkTimeoutException&) {
            throw;
        } catch (const TransportException& error) {
            if (attempt == 2)
                throw;
            // Kept for linkSummary(), since a successful second attempt would otherwise hide that
            // the first one failed.
            m_firstFailure = error.message();
        } catch (const std::exception& error) {
            // openLink() has already converted the errors of connecting, so what arrives here
            // comes chiefly from discovery or subscription. It ends connect() without a second
            // attempt.
            throw TransportException(QStringLiteral("Service discovery failed: ") +
                                     errorText(error));
        }

        // Checked before the pause as well, so a disposed transport does not hold its caller for
        // another two seconds.
        if (m_disposed)
            std::rethrow_exception(failure);
        co_await m_clock.sleep(retryDelayMs);
        // A session that ended during the pause wants no second attempt.
        if (m_disposed)
            std::rethrow_exception(failure);
    }

    // The connection handler is installed only after connectToDevice() has returned, so it can
    // miss the event that opened the link. The test avoids a second announcement when it did not.
    if (!m_connected)
        setConnected(true);
}

QCoro::Task<void> BleTransport::openLink()
{
    // Copied out of the handlers so that cancelLink() can be awaited before throwing.
    std::optional<BleCentralException> failure;
    try {
        co_await m_central.connectToDevice(m_device.id, connectDeadlineMs);
    } catch (const BleCentralException& error) {
        failure = error;
    } catch (const std::exception& error) {
        failure = BleCentralException(errorText(error));
    }
    if (failure) {
        co_await cancelLink();
        // A separate type, because connect() does not retry a time-out. The 30s in the text is
        // written by hand and must be changed together with connectDeadlineMs.
        if (failure->kind() == BleErrorKind::timedOut)
            throw LinkTimeoutException(QStringLiteral("Bench did not answer within 30s"));
        throw TransportException(QStringLiteral("Connection failed: ") + failure->message());
    }

    watchConnectionEvents();

    try {
        const int negotiated = co_await m_central.requestMtu(m_device.id, requestedMtu);
        // An answer of 247 is stored. An answer of 23, or a negative one from a platform that
        // cannot tell, leaves m_mtu untouched.
        if (negotiated > defaultMtu)
            m_mtu = negotiated;
    } catch (const std::exception&) {
        // The MTU stays unknown; frames then stay within the minimum.
    }

    // Watching starts before the priority request below, so that an interval update caused by the
    // request is not missed.
    if (m_central.reportsConnectionParameters())
        watchConnectionParameters();

    if (m_central.supportsConnectionPriority()) {
        try {
            co_await m_central.requestConnectionPriority(m_device.id,
                                                         BleConnectionPriority::highPerformance);
        } catch (const std::exception&) {
            // A slower interval still carries every frame.
        }
    }
}

QCoro::Task<void> BleTransport::subscribeToBench()
{
    const QList<BleService> services = co_await m_central.discoverServices(m_device.id);
    // Points into `services`, so that list must stay alive and unchanged until everything needed
    // has been copied into members.
    const BleService* nus = nullptr;
    for (const BleService& service : services) {
        if (sameUuid(service.uuid, NordicUart::serviceUuid)) {
            nus = &service;
            break;
        }
    }
    if (!nus)
        throw missingService(services);

    // The UUID is kept as discovery spelled it, because it is handed back to the central in
    // subscribe() and write().
    m_serviceUuid = nus->uuid;
    // Cleared first, so a second attempt cannot pass the check below with characteristics left
    // from the first.
    m_rx.reset();
    m_tx.reset();
    for (const BleCharacteristic& characteristic : nus->characteristics) {
        if (sameUuid(characteristic.uuid, NordicUart::rxUuid))
            m_rx = characteristic;
        if (sameUuid(characteristic.uuid, NordicUart::txUuid))
            m_tx = characteristic;
    }
    if (!m_rx || !m_tx)
        throw TransportException(QStringLiteral("NUS characteristics not found"));

    // Acknowledged writes are used whenever RX offers them; the other mode is only the fallback.
    m_unacknowledgedWrites = !m_rx->properties.contains(GattProperty::write);
    m_txOffers = m_tx->properties.names().join(u'+');
    // Notifications win when TX offers both kinds, and are also requested when it offers neither.
    // Only indicate without notify selects indications.
    const bool indicateOnly = m_tx->properties.contains(GattProperty::indicate) &&
                              !m_tx->properties.contains(GattProperty::notify);
    const BleSubscription kind =
        indicateOnly ? BleSubscription::indications : BleSubscription::notifications;

    // Listen before subscribing, so the bench's first chunk is not missed.
    forwardTxValues();
    co_await m_central.subscribe(m_device.id, *m_serviceUuid, m_tx->uuid, kind);
    m_subscribedTo = kind;
}

// Swallows the central's exceptions, so it can be awaited on a failure path without replacing the
// error about to be reported. With the link already down it does nothing.
QCoro::Task<void> BleTransport::cancelLink()
{
    try {
        if (m_central.connectionState(m_device.id) != BleConnectionState::disconnected)
            co_await m_central.disconnectFromDevice(m_device.id);
    } catch (const std::exception&) {
        // The link is going away either way.
    }
}

void BleTransport::watchConnectionEvents()
{
    // Dropping the earlier connection first keeps a single handler across retries; two would
    // handle each event twice.
    QObject::disconnect(m_connectionEvents);
    if (m_disposed)
        return;
    m_connectionEvents =
        QObject::connect(&m_central, &BleCentral::connectionChanged, this,
                         [this](const QString& deviceId, bool connected) {
                             // The central may serve other devices, hence the id test. Comparing
                             // with m_connected lets through real changes only.
                             if (deviceId == m_device.id && connected != m_connected)
                                 setConnected(connected);
                         });
}

void BleTransport::watchConnectionParameters()
{
    QObject::disconnect(m_parameterUpdates);
    if (m_disposed)
        return;
    m_parameterUpdates =
        QObject::connect(&m_central, &BleCentral::connectionParametersUpdated, this,
                         [this](const BleConnectionParameters& update) {
                             // An update with a non-zero status leaves the last known interval in
                             // place.
                             if (update.deviceId == m_device.id && update.status == 0)
                                 m_connectionInterval = update.interval;
                         });
}

void BleTransport::forwardTxValues()
{
    QObject::disconnect(m_txValues);
    if (m_disposed)
        return;
    m_txValues = QObject::connect(&m_central, &BleCentral::valueChanged, this,
                                  [this](const QString& deviceId, const QString& characteristicUuid,
                                         const QByteArray& value) {
                                      // m_tx is tested because dispose() clears it. The value is
                                      // passed on as it arrived, with no joining of chunks into
                                      // frames here.
                                      if (deviceId == m_device.id && m_tx &&
                                          sameUuid(characteristicUuid, m_tx->uuid))
                                          emit m_incoming.chunk(value);
                                  });
}

QCoro::Task<void> BleTransport::send(QByteArray bytes)
{
    if (!m_rx || !m_serviceUuid)
        throw NotConnectedException();
    // The bytes go out as one write and are not split here, so the caller has to keep a frame
    // within what mtu() allows.
    const BleWriteMode mode =
        m_unacknowledgedWrites ? BleWriteMode::withoutResponse : BleWriteMode::withResponse;
    co_await m_central.write(m_device.id, *m_serviceUuid, m_rx->uuid, std::move(bytes), mode);
}

ChunkStream& BleTransport::incoming()
{
    // Usable as soon as discovery has found TX, even before the subscription completes.
    if (!m_tx)
        throw TransportException(QStringLiteral("Transport is not connected"));
    return m_incoming;
}

QCoro::Task<void> BleTransport::disconnect()
{
    co_await cancelLink();
    // The connection handler may already have reported the loss while cancelLink() was awaited;
    // the test then prevents a second signal.
    if (m_connected)
        setConnected(false);
}

QCoro::Task<void> BleTransport::dispose()
{
    // Set before anything else, so that a connect() still suspended sees it on waking and starts
    // no second attempt. A link already reported as connected is not closed here; call
    // disconnect() for that.
    m_disposed = true;
    dropSubscriptions();
    m_rx.reset();
    m_tx.reset();
    // A link still being opened is closed now: the platform would otherwise carry on with it
    // to its deadline, holding this transport and the central for half a minute after the
    // session ended.
    if (!m_connected && m_central.connectionState(m_device.id) != BleConnectionState::disconnected)
        co_await cancelLink();
}

void BleTransport::dropSubscriptions()
{
    QObject::disconnect(m_connectionEvents);
    QObject::disconnect(m_parameterUpdates);
    QObject::disconnect(m_txValues);
}

void BleTransport::setConnected(bool connected)
{
    m_connected = connected;
    // A disposed transport's state stream is closed.
    if (!m_disposed)
        emit connectionStateChanged(connected);
}

QString BleTransport::linkSummary() const
{
    QStringList pieces;
    pieces.append(m_mtu ? QStringLiteral("MTU %1").arg(*m_mtu)
                        : QStringLiteral("MTU not reported"));
    // The attempt number is tested too, because m_firstFailure outlives a later connect() that
    // succeeds at once.
    if (m_attempt == 2 && m_firstFailure) {
        pieces.append(
            QStringLiteral("opened on attempt %1 after: %2").arg(m_attempt).arg(*m_firstFailure));
    }
    if (m_connectionInterval)
        pieces.append(QStringLiteral("interval %1 ms").arg(intervalMs(*m_connectionInterval)));
    pieces.append(m_unacknowledgedWrites ? QStringLiteral("unacknowledged writes")
                                         : QStringLiteral("acknowledged writes"));
    if (m_txOffers)
        pieces.append(QStringLiteral("TX offers ") + *m_txOffers);
    if (m_subscribedTo)
        pieces.append(QStringLiteral("subscribed to ") + subscriptionName(*m_subscribedTo));
    return pieces.join(QStringLiteral(", "));
}

} // namespace corvane

/*
 * Translates between newline-terminated JSON on a TCP socket and calls on a simulated radio. A new
 * application is first sent the GATT table and the advertisement; after that its lines are
 * buffered, split and dispatched by their op, while values and drops from the radio travel back as
 * lines. The link on the radio and the socket are separate: the application may open and close the
 * link many times over one connection, but losing the socket also closes the link.
 */
#include "bridge_bench_server.h"

#include "transport/ble_central_exception.h"
#include "transport/ble_uuid.h"
#include "transport/nordic_uart.h"

#include <QLoggingCategory>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcBridgeServer, "corvane.sim.bridge_server", QtInfoMsg)

// A line longer than this is no bridge line; the application is cut off.
constexpr qsizetype maxLineBytes = 1024 * 1024;
// The inner radio's link is instantaneous; the deadline only guards against a peripheral
// that is set never to answer.
constexpr qint64 innerConnectDeadlineMs = 10'000;
// The most an application can ask for; the peripheral grants what it offers.
constexpr int requestedMtu = 517;

Json textList(const QStringList& texts)
{
    Json list = Json::array();
    for (const QString& text : texts)
        list.push_back(toStdString(text));
    return list;
}

// Built only when an application connects, so a table or MTU that changes later is not announced
// to it.
Json gattLine(const SimPeripheral& peripheral)
{
    Json services = Json::array();
    for (const BleService& service : peripheral.gattTable()) {
        Json characteristics = Json::array();
        for (const BleCharacteristic& characteristic : service.characteristics) {
            characteristics.push_back(
                {{"uuid", toStdString(characteristic.uuid)},
                 {"properties", textList(characteristic.properties.names())}});
        }
        services.push_back(
            {{"uuid", toStdString(service.uuid)}, {"characteristics", characteristics}});
    }
    return Json{{"op", "gatt"}, {"services", services}, {"mtu", peripheral.mtu()}};
}

// Looks the service up in the current table at each call, since the bridge's lines name no
// service. An unknown characteristic gives an empty string.
QString serviceOf(const SimPeripheral& peripheral, const QString& characteristicUuid)
{
    for (const BleService& service : peripheral.gattTable()) {
        for (const BleCharacteristic& characteristic : service.characteristics) {
            if (sameUuid(characteristic.uuid, characteristicUuid))
                return service.uuid;
        }
    }
    return {};
}

} // namespace

BridgeBenchServer::BridgeBenchServer(Clock& clock, std::shared_ptr<SimPeripheral> peripheral,
                                     QObject* parent)
    : QObject(parent), m_clock(clock), m_radio(clock), m_peripheral(std::move(peripheral))
{
    m_radio.addPeripheral(m_peripheral);
    connect(&m_server, &QTcpServer::newConnection, this, &BridgeBenchServer::takeApplication);
    // The device and characteristic are ignored because the line has no place for them. Indicated
    // values also go out as notify.
    connect(&m_radio, &BleCentral::valueChanged, this,
            [this](const QString&, const QString&, const QByteArray& bytes) {
                send(Json{{"op", "notify"}, {"data", bytes.toBase64().toStdString()}});
            });
    connect(&m_radio, &BleCentral::connectionChanged, this, [this](const QString&, bool connected) {
        // The peripheral dropped the link of its own accord.
        if (!connected && !m_closing)
            send(Json{{"op", "disconnect"}});
    });
}

BridgeBenchServer::~BridgeBenchServer()
{
    // The link is closed while the peripheral is still on the radio. The peripheral is shared and
    // may outlive this server, so it is then taken off.
    close();
    m_radio.removePeripheral(m_peripheral->id());
}

bool BridgeBenchServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), port);
}

void BridgeBenchServer::close()
{
    m_server.close();
    if (m_socket) {
        // Cutting the signals first keeps abort() from running the disconnected handler, which
        // would call applicationLeft a second time. That handler also schedules the deletion, so
        // it is done by hand here.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        applicationLeft();
    }
}

void BridgeBenchServer::takeApplication()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* next = m_server.nextPendingConnection()) {
        // One application at a time: a bench has one link.
        if (m_socket) {
            next->abort();
            next->deleteLater();
            continue;
        }
        m_socket = next;
        // A half-received line from the previous application must not be joined to the first line
        // of this one.
        m_received.clear();
        connect(next, &QTcpSocket::readyRead, this, &BridgeBenchServer::readLines);
        connect(next, &QTcpSocket::disconnected, this, [this, next] {
            next->deleteLater();
            // Only the socket now being served may end the session; a late signal from an earlier
            // one just deletes itself.
            if (m_socket == next)
                applicationLeft();
        });
        qCInfo(lcBridgeServer).noquote()
            << QStringLiteral("BridgeBenchServer: application connected from port %1")
                   .arg(next->peerPort());
        // A null value never equals an advertisement object, so the call below is sure to send one
        // to the new application, even if nothing has changed since the last.
        m_advertised = Json();
        send(gattLine(*m_peripheral));
        advertiseIfChanged();
        m_advertising = m_clock.periodic(advertisementCheckMs, [this] { advertiseIfChanged(); });
        emit applicationChanged(true);
    }
}

void BridgeBenchServer::applicationLeft()
{
    // Cleared first, so that nothing sent while the link closes goes to the departed socket and
    // listeners of applicationChanged already see hasApplication() as false.
    m_socket = nullptr;
    m_advertising.cancel();
    closeLink();
    qCInfo(lcBridgeServer).noquote() << QStringLiteral("BridgeBenchServer: application left");
    emit applicationChanged(false);
}

void BridgeBenchServer::readLines()
{
    // Handling a line can end the session, for example when a slot calls close(). The copy lets
    // the loop notice that m_socket has changed and leave the remaining lines alone.
    const QPointer<QTcpSocket> socket = m_socket;
    if (!socket)
        return;
    // TCP keeps no line boundaries: one read may bring several lines or part of one. The
    // unfinished tail stays in the buffer for the next read.
    m_received.append(socket->readAll());
    qsizetype end = 0;
    while (socket == m_socket && (end = m_received.indexOf('\n')) >= 0) {
        const QByteArray line = m_received.left(end);
        // The line is taken out before it is handled, so the buffer is consistent if handling it
        // changes the session.
        m_received.remove(0, end + 1);
        // With exceptions turned off, malformed text gives a discarded value that is not an
        // object, so the line is skipped and the connection stays up.
        const Json parsed = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
        if (parsed.is_object())
            handleLine(parsed);
    }
    // Measured after the complete lines are taken out, so it bounds the unfinished tail. The abort
    // ends the session through the disconnected handler.
    if (socket == m_socket && m_received.size() > maxLineBytes)
        socket->abort();
}

void BridgeBenchServer::handleLine(const Json& line)
{
    const QString op = jsonText(jsonMember(line, "op")).value_or(QString());
    if (op == QLatin1String("connect")) {
        openLink();
    } else if (op == QLatin1String("subscribe")) {
        // Any other mode, or none, means notifications.
        const bool indications = jsonText(jsonMember(line, "mode")) ==
                                 std::optional<QString>(QStringLiteral("indications"));
        subscribe(indications ? BleSubscription::indications : BleSubscription::notifications);
    } else if (op == QLatin1String("write")) {
        // Data with a base64 error is dropped whole, so the peripheral never sees a partly decoded
        // write.
        const auto decoded = QByteArray::fromBase64Encoding(
            jsonText(jsonMember(line, "data")).value_or(QString()).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
        // Only an explicit false selects a write without response; a missing or non-boolean member
        // keeps the acknowledged kind.
        const Json& acknowledged = jsonMember(line, "withResponse");
        if (decoded) {
            write(decoded.decoded, acknowledged.is_boolean() && !acknowledged.get<bool>()
                                       ? BleWriteMode::withoutResponse
                                       : BleWriteMode::withResponse);
        }
    } else if (op == QLatin1String("disconnect")) {
        closeLink();
    }
}

// The inner radio answers every step before it returns, so the steps below finish inside
// the line that asked for them and keep the application's order.
QCoro::Task<void> BridgeBenchServer::openLink()
{
    const QString id = m_peripheral->id();
    try {
        // A connect line on an open link does nothing, so a repeated one neither reconnects nor
        // asks for the MTU again.
        if (m_radio.connectionState(id) != BleConnectionState::connected) {
            co_await m_radio.connectToDevice(id, innerConnectDeadlineMs);
            co_await m_radio.requestMtu(id, requestedMtu);
        }
    } catch (const BleCentralException& error) {
        qCWarning(lcBridgeServer).noquote()
            << QStringLiteral("BridgeBenchServer: the link did not open: ") + error.message();
        // The protocol has no failure answer to connect, so the application learns of it as a
        // drop.
        send(Json{{"op", "disconnect"}});
    }
}

QCoro::Task<void> BridgeBenchServer::subscribe(BleSubscription kind)
{
    try {
        co_await m_radio.subscribe(m_peripheral->id(), serviceOf(*m_peripheral, NordicUart::txUuid),
                                   NordicUart::txUuid, kind);
    } catch (const BleCentralException& error) {
        // A refusal is only logged; no line tells the application.
        qCWarning(lcBridgeServer).noquote()
            << QStringLiteral("BridgeBenchServer: subscription refused: ") + error.message();
    }
}

// The bytes are taken by value so that the coroutine owns them, independent of the decoded buffer
// in handleLine.
QCoro::Task<void> BridgeBenchServer::write(QByteArray bytes, BleWriteMode mode)
{
    try {
        co_await m_radio.write(m_peripheral->id(), serviceOf(*m_peripheral, NordicUart::rxUuid),
                               NordicUart::rxUuid, bytes, mode);
    } catch (const BleCentralException& error) {
        qCWarning(lcBridgeServer).noquote()
            << QStringLiteral("BridgeBenchServer: write refused: ") + error.message();
    }
}

void BridgeBenchServer::closeLink()
{
    // The flag covers only this call, so it works because the radio reports the drop before
    // disconnectFromDevice returns.
    m_closing = true;
    m_radio.disconnectFromDevice(m_peripheral->id());
    m_closing = false;
}

Json BridgeBenchServer::advertisement() const
{
    // An absent name or signal is sent as null, which keeps the members of the line the same in
    // each advertisement.
    const std::optional<QString>& name = m_peripheral->name();
    const std::optional<int> rssi = m_peripheral->rssiAt(m_clock.monotonicMs());
    return Json{{"op", "advertise"},
                {"id", toStdString(m_peripheral->id())},
                {"name", name ? Json(toStdString(*name)) : Json()},
                {"rssi", rssi ? Json(*rssi) : Json()},
                {"services", textList(m_peripheral->advertisedServices())}};
}

void BridgeBenchServer::advertiseIfChanged()
{
    const Json current = advertisement();
    // The whole line is compared, so a change of signal strength alone is enough to send it again.
    if (current == m_advertised)
        return;
    m_advertised = current;
    send(current);
}

void BridgeBenchServer::send(const Json& line)
{
    // Compact JSON escapes line breaks inside strings, so the added newline is the only one and
    // marks the end. Without a connected application the line is dropped, not queued.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(QByteArray::fromStdString(line.dump()) + '\n');
}

} // namespace corvane

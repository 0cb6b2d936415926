/*
 * Keeps a TCP connection to each listed bench process and mirrors what it reports as a peripheral
 * on the simulated radio. Incoming bytes gather in m_received, are cut at line feeds and handled
 * as JSON objects; an "advertise" line must come first, because it creates the peripheral the
 * other lines act on. The peripheral's own lines go back through sendToBench(). A lost connection
 * takes the peripheral off the air and starts the timer for dial(), which begins again with an
 * empty buffer.
 */
#include "bench_bridge.h"

#include "sim_radio.h"

namespace corvane {

namespace {

// A line longer than this is no bridge line; the connection is treated as broken.
constexpr qsizetype maxLineBytes = 1024 * 1024;

} // namespace

BridgedBench::BridgedBench(SimRadio& radio, Clock& clock, BridgeEndpoint endpoint, QObject* parent)
    : QObject(parent), m_radio(radio), m_clock(clock), m_endpoint(std::move(endpoint))
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &BridgedBench::readLines);
    connect(&m_socket, &QTcpSocket::disconnected, this, &BridgedBench::connectionLost);
    // A refused connection reports an error without ever having been connected, so the
    // disconnected signal alone would not start a redial.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            connectionLost();
    });
    dial();
}

BridgedBench::~BridgedBench()
{
    // Cut off first, since abort() on an open socket emits disconnected, which would start a
    // redial in an object being destroyed.
    m_socket.disconnect(this);
    takeOffAir();
    m_socket.abort();
}

void BridgedBench::dial()
{
    m_received.clear();
    m_socket.abort();
    m_socket.connectToHost(m_endpoint.host, m_endpoint.port);
}

void BridgedBench::connectionLost()
{
    takeOffAir();
    // A failing link can report both an error and a disconnect; the active timer keeps that to one
    // redial.
    if (!m_redial.isActive())
        m_redial = m_clock.singleShot(reconnectMs, [this] { dial(); });
}

void BridgedBench::readLines()
{
    m_received.append(m_socket.readAll());
    qsizetype end = 0;
    while ((end = m_received.indexOf('\n')) >= 0) {
        const QByteArray line = m_received.left(end);
        m_received.remove(0, end + 1);
        const Json parsed = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
        if (parsed.is_object())
            handleLine(parsed);
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            return;
    }
    // Whole lines have left the buffer by now, so only the unfinished tail is measured.
    if (m_received.size() > maxLineBytes)
        m_socket.abort();
}

void BridgedBench::handleLine(const Json& line)
{
    const QString op = jsonText(jsonMember(line, "op")).value_or(QString());
    if (op == QLatin1String("advertise")) {
        // Without an id, "bridge:" and the endpoint's text serve as one, so benches at different
        // addresses stay apart.
        putOnAir(jsonText(jsonMember(line, "id"))
                     .value_or(QStringLiteral("bridge:") + m_endpoint.text()));
        m_peripheral->applyAdvertisement(line);
    } else if (!m_peripheral) {
        return; // nothing else means anything before the bench has advertised
    } else if (op == QLatin1String("gatt")) {
        m_peripheral->applyGatt(line);
    } else if (op == QLatin1String("notify")) {
        m_peripheral->applyNotification(line);
    } else if (op == QLatin1String("disconnect")) {
        m_peripheral->applyDisconnect();
    }
}

void BridgedBench::putOnAir(const QString& id)
{
    // A repeated advertisement keeps the peripheral and its state; a new id replaces it.
    if (m_peripheral && m_peripheral->id() == id)
        return;
    takeOffAir();
    m_peripheral =
        std::make_shared<BridgePeripheral>(id, [this](const Json& line) { sendToBench(line); });
    m_radio.addPeripheral(m_peripheral);
}

void BridgedBench::takeOffAir()
{
    if (!m_peripheral)
        return;
    m_radio.removePeripheral(m_peripheral->id());
    m_peripheral.reset();
}

void BridgedBench::sendToBench(const Json& line)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    // dump() escapes line feeds inside strings, so the one added here can only mean the end of the
    // line.
    m_socket.write(QByteArray::fromStdString(line.dump()) + '\n');
}

BenchBridge::BenchBridge(SimRadio& radio, Clock& clock, const QList<BridgeEndpoint>& endpoints)
{
    for (const BridgeEndpoint& endpoint : endpoints)
        m_benches.push_back(std::make_unique<BridgedBench>(radio, clock, endpoint));
}

QString BenchBridge::description() const
{
    if (m_benches.empty())
        return QStringLiteral("no bench process (no address of %1 was taken)")
            .arg(QLatin1String(environmentVariable));
    QStringList addresses;
    for (const std::unique_ptr<BridgedBench>& bench : m_benches)
        addresses.append(bench->endpoint().text());
    return (m_benches.size() == 1 ? QStringLiteral("the bench process at ")
                                  : QStringLiteral("the bench processes at ")) +
           addresses.join(QStringLiteral(", "));
}

std::unique_ptr<BenchBridge> BenchBridge::fromEnvironment(SimRadio& radio, Clock& clock)
{
    const QList<BridgeEndpoint> endpoints =
        BridgeEndpoint::parseList(qEnvironmentVariable(environmentVariable));
    return std::make_unique<BenchBridge>(radio, clock, endpoints);
}

} // namespace corvane

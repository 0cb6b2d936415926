/*
 * Converts bridge addresses between text and a host with a port. Parsing splits off the port,
 * checks it, and then accepts the host only if it is a loopback address; a list is parsed item by
 * item, so one bad entry does not spoil the others.
 */
#include "bridge_endpoint.h"

#include <QDebug>
#include <QLoggingCategory>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcSimBridge, "corvane.sim.bridge")

} // namespace

QString BridgeEndpoint::text() const
{
    // The brackets set the colons of an IPv6 address apart from the one before the port, in the
    // form parse reads back.
    const QString address = host.protocol() == QAbstractSocket::IPv6Protocol
                                ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                                : host.toString();
    return address + QLatin1Char(':') + QString::number(port);
}

std::optional<BridgeEndpoint> BridgeEndpoint::parse(const QString& text, QString* why)
{
    auto refuse = [why](const QString& reason) -> std::optional<BridgeEndpoint> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString trimmed = text.trimmed();
    // The last colon is the separator, so "[::1]:7301" splits into "[::1]" and "7301". A colon at
    // position 0 means an empty host and is refused like a missing one.
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return refuse(QStringLiteral("not host:port"));
    QString hostText = trimmed.left(colon);
    if (hostText.startsWith(QLatin1Char('[')) && hostText.endsWith(QLatin1Char(']')))
        hostText = hostText.mid(1, hostText.size() - 2);
    bool numeric = false;
    const uint port = trimmed.mid(colon + 1).toUInt(&numeric);
    // The range is checked on the wide integer, because the cast to quint16 below would turn 65537
    // into port 1.
    if (!numeric || port == 0 || port > 65535)
        return refuse(QStringLiteral("no valid port"));
    // Names are not resolved: only the loopback name itself is known without asking anyone.
    const QHostAddress host = hostText.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                                  ? QHostAddress(QHostAddress::LocalHost)
                                  : QHostAddress(hostText);
    if (host.isNull())
        return refuse(QStringLiteral("not an IP address"));
    if (!host.isLoopback())
        return refuse(QStringLiteral("not a loopback address"));
    return BridgeEndpoint{host, quint16(port)};
}

QList<BridgeEndpoint> BridgeEndpoint::parseList(const QString& list)
{
    QList<BridgeEndpoint> endpoints;
    // Empty parts are skipped, so a doubled or trailing comma gives no warning.
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString why;
        if (const std::optional<BridgeEndpoint> endpoint = parse(item, &why))
            endpoints.append(*endpoint);
        else
            qCWarning(lcSimBridge).noquote()
                << QStringLiteral("BenchBridge: refusing \"%1\": %2.").arg(item.trimmed(), why);
    }
    return endpoints;
}

} // namespace corvane

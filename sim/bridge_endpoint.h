#pragma once

#include <optional>

#include <QHostAddress>
#include <QList>
#include <QString>

namespace corvane {

// One address of the external bench bridge: a loopback host and a TCP port.
struct BridgeEndpoint {
    QHostAddress host;
    quint16 port = 0;

    // "127.0.0.1:7301"
    QString text() const;

    // Reads "host:port" ("[::1]:7301" for IPv6). Only loopback addresses are taken, since a
    // bench process speaks for the hardware the operator drives; anything else gives absent
    // and `why` says why.
    static std::optional<BridgeEndpoint> parse(const QString& text, QString* why = nullptr);
    // Every address of a comma-separated list that parses; each refused one prints one line
    // to the diagnostic output.
    static QList<BridgeEndpoint> parseList(const QString& list);
};

} // namespace corvane

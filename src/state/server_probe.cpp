#include "server_probe.h"

#include <QDir>
#include <QLocalSocket>
#include <QTcpSocket>

namespace corvane {

ServerProbe::ServerProbe(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

ServerProbe::~ServerProbe() = default;

void ServerProbe::start(const ArchiveLocation& where)
{
    stop();
    m_timeout = m_clock.singleShot(timeoutMs, [this] { answer(false); });
    if (QDir::isAbsolutePath(where.host)) {
        // The server's socket in that folder, named by its port as the client library names it.
        m_local = std::make_unique<QLocalSocket>();
        connect(m_local.get(), &QLocalSocket::connected, this, [this] { answer(true); });
        connect(m_local.get(), &QLocalSocket::errorOccurred, this, [this] { answer(false); });
        m_local->connectToServer(
            QDir(where.host).filePath(QStringLiteral(".s.PGSQL.%1").arg(where.port)));
        return;
    }
    m_tcp = std::make_unique<QTcpSocket>();
    connect(m_tcp.get(), &QTcpSocket::connected, this, [this] { answer(true); });
    connect(m_tcp.get(), &QTcpSocket::errorOccurred, this, [this] { answer(false); });
    m_tcp->connectToHost(where.host, quint16(where.port));
}

void ServerProbe::answer(bool reachable)
{
    stop();
    emit answered(reachable);
}

void ServerProbe::stop()
{
    m_timeout.cancel();
    // Deleted later: this may run inside one of the socket's own signals.
    if (m_tcp) {
        m_tcp->disconnect(this);
        m_tcp->abort();
        m_tcp.release()->deleteLater();
    }
    if (m_local) {
        m_local->disconnect(this);
        m_local->abort();
        m_local.release()->deleteLater();
    }
}

} // namespace corvane

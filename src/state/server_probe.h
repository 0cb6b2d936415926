#pragma once

#include "archive_location.h"
#include "platform/clock.h"

#include <memory>

#include <QObject>

class QAbstractSocket;
class QLocalSocket;
class QTcpSocket;

namespace corvane {

// Asks, without holding the event loop, whether an archive server's address takes a
// connection at all: its TCP port, or its unix socket when the host is a folder. Opening a
// database connection to a server that is down blocks for its whole connect timeout, so a
// server found unreachable is probed this way before it is opened again.
class ServerProbe : public QObject {
    Q_OBJECT

public:
    // An address that neither takes nor refuses a connection within this counts as down.
    static constexpr qint64 timeoutMs = 5000;

    explicit ServerProbe(Clock& clock, QObject* parent = nullptr);
    ~ServerProbe() override;

    // Starts a probe of `where`, ending one still under way; `answered` follows once.
    virtual void start(const ArchiveLocation& where);

signals:
    void answered(bool reachable);

protected:
    void answer(bool reachable);

private:
    void stop();

    Clock& m_clock;
    std::unique_ptr<QTcpSocket> m_tcp;
    std::unique_ptr<QLocalSocket> m_local;
    Timer m_timeout;
};

} // namespace corvane

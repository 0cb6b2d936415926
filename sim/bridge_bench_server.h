#pragma once

#include "domain/json.h"
#include "platform/clock.h"
#include "sim_radio.h"

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvane {

// Serves one simulated peripheral as a bench process of the bridge: it listens on loopback,
// takes one application at a time, and relays between that application's bridge lines and a
// radio of its own on which the peripheral is the only device. The peripheral thereby sees
// an ordinary central: connect, MTU, subscription, writes, drops.
class BridgeBenchServer final : public QObject {
    Q_OBJECT

public:
    // How often a changed advertisement (name, signal, services) is passed on.
    static constexpr qint64 advertisementCheckMs = 500;

    BridgeBenchServer(Clock& clock, std::shared_ptr<SimPeripheral> peripheral,
                      QObject* parent = nullptr);
    ~BridgeBenchServer() override;

    // Listens on the loopback address, on `port` or, with 0, on any free one. False when the
    // port cannot be taken.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    // Ends the application's link and connection and stops listening.
    void close();

    bool hasApplication() const { return m_socket != nullptr; }

signals:
    void applicationChanged(bool connected);

private:
    void takeApplication();
    void applicationLeft();
    void readLines();
    void handleLine(const Json& line);
    QCoro::Task<void> openLink();
    QCoro::Task<void> subscribe(BleSubscription kind);
    QCoro::Task<void> write(QByteArray bytes, BleWriteMode mode);
    void closeLink();
    void advertiseIfChanged();
    Json advertisement() const;
    void send(const Json& line);

    Clock& m_clock;
    SimRadio m_radio;
    std::shared_ptr<SimPeripheral> m_peripheral;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_received;
    Json m_advertised;
    Timer m_advertising;
    // Set while the application closes the link, so that the drop is not echoed back to it.
    bool m_closing = false;
};

} // namespace corvane

/*
 * An in-memory DeviceTransport whose coroutines finish without suspending, unless connectGate
 * makes connect wait. Optional members turn connect or send into a TransportException; frames that
 * get through are parsed and kept in writes. Every change of the connected state goes through
 * setConnected, which stays quiet on repeats and after dispose.
 */
#pragma once

#include "domain/json.h"
#include "transport/completion.h"
#include "transport/device_transport.h"
#include "transport/transport_exception.h"

#include <optional>

#include <QList>

namespace corvane::testing {

// A link the test drives by hand: it records every frame written, delivers the chunks the
// test hands it, and drops when told. A held connect waits until the test releases it.
class FakeTransport final : public DeviceTransport {
public:
    QList<Json> writes;
    std::optional<int> mtuValue;
    std::optional<QString> connectError;
    std::optional<QString> writeError;
    std::optional<Completion<>> connectGate;
    bool disposed = false;

    QCoro::Task<void> connect() override
    {
        if (connectGate)
            co_await *connectGate;
        // Read after the gate, so a test may still set an error while connect is held.
        if (connectError)
            throw TransportException(*connectError);
        setConnected(true);
    }

    QCoro::Task<void> send(QByteArray bytes) override
    {
        if (writeError)
            throw TransportException(*writeError);
        writes.append(Json::parse(bytes.toStdString()));
        co_return;
    }

    ChunkStream& incoming() override { return m_incoming; }
    bool isConnected() const override { return m_connected; }

    QCoro::Task<void> disconnect() override
    {
        setConnected(false);
        co_return;
    }

    QCoro::Task<void> dispose() override
    {
        // Leaves m_connected as it is and emits nothing; from here on setConnected does nothing.
        disposed = true;
        co_return;
    }

    QString linkSummary() const override { return QStringLiteral("fake link"); }
    std::optional<int> mtu() const override { return mtuValue; }

    void deliver(const QString& text) { emit m_incoming.chunk(text.toUtf8()); }
    void drop() { setConnected(false); }

    QStringList commandsWritten() const
    {
        QStringList names;
        for (const Json& frame : writes)
            names.append(QString::fromStdString(frame.at("cmd").get<std::string>()));
        return names;
    }

private:
    void setConnected(bool connected)
    {
        // A connect released after dispose must not bring the link up; disposeDuringConnect relies
        // on this.
        if (connected == m_connected || disposed)
            return;
        // Set before the signal, so a slot that asks isConnected sees the new state.
        m_connected = connected;
        emit connectionStateChanged(connected);
    }

    ChunkStream m_incoming;
    bool m_connected = false;
};

} // namespace corvane::testing

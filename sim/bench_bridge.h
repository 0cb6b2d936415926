#pragma once

#include "bridge_endpoint.h"
#include "bridge_peripheral.h"
#include "platform/clock.h"

#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

namespace corvane {

class SimRadio;

// One bench process on the simulated air, reached over a loopback TCP connection that
// carries one JSON object per line. While the connection is down the bench is off the air
// and the connection is tried again every two seconds.
class BridgedBench final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 reconnectMs = 2'000;

    BridgedBench(SimRadio& radio, Clock& clock, BridgeEndpoint endpoint, QObject* parent = nullptr);
    ~BridgedBench() override;

    const BridgeEndpoint& endpoint() const { return m_endpoint; }

private:
    void dial();
    void readLines();
    void handleLine(const Json& line);
    void putOnAir(const QString& id);
    void takeOffAir();
    void connectionLost();
    void sendToBench(const Json& line);

    SimRadio& m_radio;
    Clock& m_clock;
    const BridgeEndpoint m_endpoint;
    QTcpSocket m_socket;
    QByteArray m_received;
    std::shared_ptr<BridgePeripheral> m_peripheral;
    Timer m_redial;
};

// Every bench process listed for the bridge.
class BenchBridge {
public:
    // The variable that lists the bench processes: comma-separated "host:port".
    static constexpr const char* environmentVariable = "CORVANE_BENCH_BRIDGE";

    BenchBridge(SimRadio& radio, Clock& clock, const QList<BridgeEndpoint>& endpoints);
    // The benches listed in CORVANE_BENCH_BRIDGE; none when it is not set.
    static std::unique_ptr<BenchBridge> fromEnvironment(SimRadio& radio, Clock& clock);

    const std::vector<std::unique_ptr<BridgedBench>>& benches() const { return m_benches; }
    // For the start-up log: "the bench processes at 127.0.0.1:7301, 127.0.0.1:7302".
    QString description() const;

private:
    std::vector<std::unique_ptr<BridgedBench>> m_benches;
};

} // namespace corvane

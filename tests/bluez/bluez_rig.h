#pragma once

#include <memory>
#include <optional>

#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace corvane::testing {

// The real Bluetooth path without Bluetooth: a private D-Bus daemon, the BlueZ stand-in on
// it, and corvane-virtual-bench relayed by the stand-in as an LE peripheral. This process
// is pointed at the private bus and at QtBluetooth's D-Bus backend, so QtBleCentral talks to
// the stand-in as it would to the system's Bluetooth service.
//
// QtDBus keeps one system bus connection per process, so one rig serves a whole test
// executable: make it in initTestCase() and call restore() between tests. Every process it
// starts ends with it, and with this process should it die first.
class BluezRig {
public:
    // How long the rig waits for a process to come up or go, generous for a loaded machine.
    static constexpr int startDeadlineMs = 30'000;

    // `benchOptions` go to corvane-virtual-bench.
    explicit BluezRig(QStringList benchOptions = {});
    ~BluezRig();
    BluezRig(const BluezRig&) = delete;
    BluezRig& operator=(const BluezRig&) = delete;

    // Empty when every process is up and the bench is on the air; otherwise what failed.
    const QString& failure() const { return m_failure; }

    // The bench's address as the stand-in reports it.
    QString benchAddress() const;
    QString benchName() const;

    // --- the stand-in's controls
    bool refuseNextConnect();
    // The next connection links but its services never resolve.
    bool holdNextConnect();
    bool benchLinked();
    // The bench's stamps of every sample the stand-in relayed since restore().
    QList<qint64> relayedSampleStamps();
    bool setPowered(bool on);
    bool dropLink();
    // Powered, no link, no refusal pending.
    bool restore();

    // Stops corvane-virtual-bench with SIGTERM and answers whether it exited with status 0.
    bool stopBenchCleanly();

    // What the stand-in and the bench printed, for a failing test's message.
    QString logs() const;

private:
    QDBusMessage callStandIn(const QString& method, const QVariantList& arguments = {});
    bool startDaemon();
    bool startBench(const QStringList& options);
    bool startStandIn();
    bool waitForBenchOnAir();
    void fail(const QString& why);
    static void stop(QProcess& process);

    QTemporaryDir m_dir;
    QString m_failure;
    QString m_busAddress;
    quint16 m_benchPort = 0;
    QProcess m_daemon;
    QProcess m_bench;
    QProcess m_standIn;
};

} // namespace corvane::testing

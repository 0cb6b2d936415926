#include "bluez_rig.h"

#include <csignal>
#include <sys/prctl.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QThread>

namespace corvane::testing {

namespace {

// dbus-python is installed for the system's interpreter, which another python3 first on the
// PATH may lack.
const QString systemPython = QStringLiteral("/usr/bin/python3");
const QString benchAddressText = QStringLiteral("C0:72:A6:00:00:01");
const QString benchNameText = QStringLiteral("Corvane Bench #1");

// A private bus that lets anyone own and call anything, like dbusmock's own.
const char busConfig[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Has to be called before start(): the modifier runs in the child between fork and exec, and the
// death signal stays set when the new program is loaded.
void dieWithParent(QProcess& process)
{
    // A crashed or aborted test must not leave its bench and bus behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Waits for a first line of output; the event loop is not needed for it.
std::optional<QByteArray> firstLine(QProcess& process)
{
    // One deadline covers the whole line, however many pieces it arrives in. The loop looks for a
    // line before it looks at the process state, so a line left by a process that has already
    // ended still counts.
    QDeadlineTimer deadline(BluezRig::startDeadlineMs);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return std::nullopt;
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return process.readLine().trimmed();
}

} // namespace

BluezRig::BluezRig(QStringList benchOptions)
{
    // Both before QtDBus or QtBluetooth first look: each reads its choice once per process.
    // A full version: "5" alone would read as below 5.42 and pick the kernel backend.
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    if (!m_dir.isValid()) {
        fail(QStringLiteral("no temporary folder"));
        return;
    }
    // The chain stops at the first step that returns false, and that step has already recorded its
    // reason through fail().
    if (startDaemon() && startBench(benchOptions) && startStandIn())
        waitForBenchOnAir();
}

BluezRig::~BluezRig()
{
    stop(m_standIn);
    stop(m_bench);
    stop(m_daemon);
}

// Asks with SIGTERM first and kills only after the deadline. A process that was never started
// counts as not running, so a rig that failed halfway can be torn down the same way.
void BluezRig::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(startDeadlineMs)) {
        process.kill();
        process.waitForFinished(startDeadlineMs);
    }
}

void BluezRig::fail(const QString& why)
{
    // The first failure wins, since later ones tend to follow from it. The logs are copied in now
    // because their folder is removed with the rig.
    if (m_failure.isEmpty())
        m_failure = why + QStringLiteral("\n") + logs();
}

bool BluezRig::startDaemon()
{
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(busConfig).arg(m_dir.path()).toUtf8()) < 0) {
        fail(QStringLiteral("cannot write the bus configuration"));
        return false;
    }
    // QFile buffers what it writes, so the file is closed before the daemon reads it.
    config.close();
    dieWithParent(m_daemon);
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // Without forking, the daemon stays the process that m_daemon tracks, so stop() and the
    // parent-death signal reach it. The address goes to descriptor 1, standard output, where
    // firstLine reads it.
    m_daemon.setArguments({QStringLiteral("--config-file=") + configPath,
                           QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
    m_daemon.setStandardErrorFile(m_dir.filePath(QStringLiteral("dbus-daemon.log")));
    m_daemon.start();
    const std::optional<QByteArray> address = firstLine(m_daemon);
    if (!address || address->isEmpty()) {
        fail(QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString());
        return false;
    }
    m_busAddress = QString::fromUtf8(*address);
    // Set before this process first asks for QDBusConnection::systemBus(), which would otherwise
    // connect to the machine's own bus and stay there.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", *address);
    return true;
}

bool BluezRig::startBench(const QStringList& options)
{
    dieWithParent(m_bench);
    m_bench.setProgram(QStringLiteral(CORVANE_VIRTUAL_BENCH_EXE));
    m_bench.setArguments(options);
    m_bench.setStandardErrorFile(m_dir.filePath(QStringLiteral("virtual-bench.log")));
    m_bench.start();
    const std::optional<QByteArray> port = firstLine(m_bench);
    // toUInt() gives 0 for text that is not a number, so an absent line, a garbled one and a
    // printed 0 all end in the same check.
    m_benchPort = port ? quint16(port->toUInt()) : 0;
    if (m_benchPort == 0) {
        fail(QStringLiteral("corvane-virtual-bench did not start: ") + m_bench.errorString());
        return false;
    }
    return true;
}

bool BluezRig::startStandIn()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_busAddress);
    // The stand-in is Python: the sanitizer runtime of this build has no business in it.
    environment.remove(QStringLiteral("LD_PRELOAD"));
    dieWithParent(m_standIn);
    m_standIn.setProcessEnvironment(environment);
    m_standIn.setProgram(systemPython);
    const QJsonObject parameters{
        {QStringLiteral("benches"), QJsonArray{QStringLiteral("127.0.0.1:%1").arg(m_benchPort)}}};
    m_standIn.setArguments(
        {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
         QStringLiteral("-t"), QStringLiteral(CORVANE_BLUEZ_STAND_IN), QStringLiteral("-l"),
         m_dir.filePath(QStringLiteral("stand-in-calls.log")), QStringLiteral("-p"),
         QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact))});
    // Merging sends Python's tracebacks to the same file as its normal output, which is the file
    // logs() reads.
    m_standIn.setProcessChannelMode(QProcess::MergedChannels);
    m_standIn.setStandardOutputFile(m_dir.filePath(QStringLiteral("stand-in.log")));
    m_standIn.start();
    // This shows only that the interpreter was launched; whether the service answers and has found
    // the bench is left to waitForBenchOnAir.
    if (!m_standIn.waitForStarted(startDeadlineMs)) {
        fail(QStringLiteral("the stand-in did not start: ") + m_standIn.errorString());
        return false;
    }
    return true;
}

bool BluezRig::waitForBenchOnAir()
{
    QDeadlineTimer deadline(startDeadlineMs);
    while (!deadline.hasExpired() && m_standIn.state() == QProcess::Running) {
        QDBusInterface mock(QStringLiteral("org.bluez"), QStringLiteral("/"),
                            QStringLiteral("org.bluez.Mock"), QDBusConnection::systemBus());
        const QDBusReply<QStringList> devices = mock.call(QStringLiteral("BridgedDevices"));
        if (devices.isValid() && devices.value().contains(benchAddressText))
            return true;
        QThread::msleep(50);
    }
    fail(QStringLiteral("the bench did not come on the air"));
    return false;
}

QString BluezRig::benchAddress() const
{
    return benchAddressText;
}

QString BluezRig::benchName() const
{
    return benchNameText;
}

// Blocks the calling thread without running the event loop until the reply is there. An error
// comes back as a message of another type, which answered() turns into false.
QDBusMessage BluezRig::callStandIn(const QString& method, const QVariantList& arguments)
{
    QDBusInterface mock(QStringLiteral("org.bluez"), QStringLiteral("/"),
                        QStringLiteral("org.bluez.Mock"), QDBusConnection::systemBus());
    return mock.callWithArgumentList(QDBus::Block, method, arguments);
}

namespace {

bool answered(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool BluezRig::refuseNextConnect()
{
    return answered(callStandIn(QStringLiteral("RefuseNextConnect"), {benchAddressText}));
}

bool BluezRig::holdNextConnect()
{
    return answered(callStandIn(QStringLiteral("HoldNextConnect"), {benchAddressText}));
}

bool BluezRig::benchLinked()
{
    // A failed call and an empty reply both read as not linked.
    const QDBusMessage reply = callStandIn(QStringLiteral("IsLinked"), {benchAddressText});
    return answered(reply) && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

QList<qint64> BluezRig::relayedSampleStamps()
{
    QDBusInterface mock(QStringLiteral("org.bluez"), QStringLiteral("/"),
                        QStringLiteral("org.bluez.Mock"), QDBusConnection::systemBus());
    const QDBusReply<QList<qint64>> stamps =
        mock.call(QStringLiteral("SampleStamps"), benchAddressText);
    // A failed call gives an empty list, the same as when nothing was relayed.
    return stamps.isValid() ? stamps.value() : QList<qint64>();
}

bool BluezRig::setPowered(bool on)
{
    return answered(callStandIn(QStringLiteral("SetPowered"), {on}));
}

bool BluezRig::dropLink()
{
    return answered(callStandIn(QStringLiteral("DropLink"), {benchAddressText}));
}

bool BluezRig::restore()
{
    return answered(callStandIn(QStringLiteral("Restore")));
}

// A bench that has already ended gives false, since its exit was not the answer to this signal. A
// bench ended by an unhandled signal is a crash exit to QProcess and gives false too. The rig does
// not start the bench again afterwards.
bool BluezRig::stopBenchCleanly()
{
    if (m_bench.state() == QProcess::NotRunning)
        return false;
    m_bench.terminate();
    if (!m_bench.waitForFinished(startDeadlineMs))
        return false;
    return m_bench.exitStatus() == QProcess::NormalExit && m_bench.exitCode() == 0;
}

QString BluezRig::logs() const
{
    QString text;
    // Only the last 4000 bytes of each log are kept, so the end, where a failure shows, fits in a
    // test message. A log that does not exist yet is skipped.
    for (const char* name : {"virtual-bench.log", "stand-in.log", "dbus-daemon.log"}) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral("--- %1\n%2")
                        .arg(QLatin1String(name), QString::fromUtf8(file.readAll().right(4000)));
    }
    return text;
}

} // namespace corvane::testing

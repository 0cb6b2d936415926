// corvane-virtual-bench: the virtual bench as a bench process of the bridge. It listens on
// loopback, prints the port it took as its first line of output, and serves one application
// at a time until SIGINT or SIGTERM.

#include "platform/qt_clock.h"
#include "platform/signal_watcher.h"
#include "sim/bridge_bench_server.h"
#include "sim/virtual_bench_peripheral.h"

#include <cstdio>
#include <limits>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

using namespace corvane;

// Kept apart from the 1 that main() returns when it cannot listen, so a calling script can tell a
// bad command line from a port that is taken.
constexpr int usageExit = 2;
// A flood beyond what a link carries tests nothing more, and keeps the count within int.
constexpr qint64 maxProfileFloodPerSecond = 100'000;

// Each fault switch of the virtual bench by its option name. A switch with a value takes it
// after "=".
const char faultHelp[] =
    "Fault switches, each as --fault NAME[=VALUE] (repeatable):\n"
    "  chunk-bytes=N            notifications of at most N bytes\n"
    "  stray-characters         line breaks and stray characters between frames\n"
    "  unknown-message-every=N  a message of an unknown type after every N-th sample\n"
    "  late-answer-ms=N         every answer N ms later\n"
    "  silent-command=NAME      the command is carried out but never answered\n"
    "  refused-command=NAME[:REASON]  the command is always refused, giving REASON\n"
    "  lost-chunk-answer=OFFSET the answer to the firmware chunk at OFFSET is lost once\n"
    "  refused-chunk-at=OFFSET  the firmware chunk at OFFSET is refused\n"
    "  failed-reading-every=N   every N-th sample flagged as a failed reading\n"
    "  esc-telemetry-lost       the ESC's telemetry is not read\n"
    "  startup-sensor-errors=N  analyzer error bits raised at power-up\n"
    "  drop-link-after-ms=N     the bench drops each link N ms after it opens\n"
    "  mtu23                    grants no more than the minimum MTU\n"
    "  slow-bench               slower answers, samples at half the pace\n"
    "  profile-flood=N          N profile messages a second, each under a new name\n"
    "  discharging-pack=MAH     a flight pack of MAH mAh that the motor runs down\n"
    "  pack-sag-mv=N            the pack reads N mV low\n";

// Reads a whole number that is not negative. Base 0 follows the C prefixes, so "0x10" is 16 and
// "010" is 8. Empty text, trailing characters and overflow all give nullopt, which lets callers
// treat a missing value and a malformed one alike.
std::optional<qint64> number(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 0);
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

// Applies one --fault; false when the name is unknown or its value unusable.
bool applyFault(BenchFaults& faults, const QString& option)
{
    // Only the first "=" separates, so a value may itself contain one. Without any, indexOf()
    // gives -1 and left(-1) returns the whole option, which is then the name.
    const qsizetype equals = option.indexOf(QLatin1Char('='));
    const QString name = option.left(equals).trimmed();
    const QString text = equals < 0 ? QString() : option.mid(equals + 1).trimmed();
    const std::optional<qint64> value = number(text);
    // Kept apart from the text being empty: "mtu23" is a plain switch, while "mtu23=" counts as
    // having a value and is refused further down.
    const bool hasValue = equals >= 0;

    // Plain switches are settled completely here, so a switch that needs a value but came without
    // one also ends in false.
    if (!hasValue) {
        if (name == QLatin1String("stray-characters"))
            faults.strayCharacters = true;
        else if (name == QLatin1String("esc-telemetry-lost"))
            faults.escTelemetryLost = true;
        else if (name == QLatin1String("mtu23"))
            faults.mtu23 = true;
        else if (name == QLatin1String("slow-bench"))
            faults.slowBench = true;
        else
            return false;
        return true;
    }
    // The two command switches take a name, not a number, so they must come before the check that
    // the value is numeric. Repeating this one adds another command to the list.
    if (name == QLatin1String("silent-command")) {
        if (text.isEmpty())
            return false;
        faults.silentCommands.append(text);
        return true;
    }
    if (name == QLatin1String("refused-command")) {
        // Only the first ":" separates, so the reason may contain more of them. Without a colon,
        // left(-1) keeps the whole text as the command.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        const QString command = text.left(colon).trimmed();
        const QString reason = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
        if (command.isEmpty())
            return false;
        // "NAME" and "NAME:" both end up with the default reason, so a refusal always carries some
        // text.
        faults.refusedCommands.insert(command,
                                      reason.isEmpty() ? QStringLiteral("Refused") : reason);
        return true;
    }
    // The switches below all take a number, so an empty, negative or malformed value stops here
    // and the dereferences that follow are valid.
    if (!value)
        return false;
    // Limits stand beside the name in the condition, so a value out of range matches no branch and
    // falls to the final else: "chunk-bytes=0" is refused just like an unknown name. A new switch
    // with a limit should follow the same pattern. Most switches overwrite the earlier value when
    // repeated, but lost-chunk-answer counts: giving the same offset twice raises its count to 2.
    // The pack sag comes in millivolts and is stored in volts, so 250 becomes 0.25.
    if (name == QLatin1String("chunk-bytes") && *value > 0)
        faults.chunkBytes = int(*value);
    else if (name == QLatin1String("unknown-message-every"))
        faults.unknownMessageEvery = int(*value);
    else if (name == QLatin1String("late-answer-ms"))
        faults.lateAnswerMs = *value;
    else if (name == QLatin1String("lost-chunk-answer"))
        faults.lostChunkAnswers[*value] += 1;
    else if (name == QLatin1String("refused-chunk-at"))
        faults.refusedChunkAt = *value;
    else if (name == QLatin1String("failed-reading-every"))
        faults.failedReadingEvery = int(*value);
    else if (name == QLatin1String("startup-sensor-errors"))
        faults.startupSensorErrors = quint32(*value);
    else if (name == QLatin1String("drop-link-after-ms") && *value > 0)
        faults.dropLinkAfterMs = *value;
    else if (name == QLatin1String("profile-flood") && *value <= maxProfileFloodPerSecond)
        faults.profileFloodPerSecond = int(*value);
    else if (name == QLatin1String("discharging-pack") && *value > 0 &&
             *value <= std::numeric_limits<int>::max())
        faults.dischargingPackMah = int(*value);
    else if (name == QLatin1String("pack-sag-mv"))
        faults.packSagVolts = double(*value) / 1000.0;
    else
        return false;
    return true;
}

// The bench's address follows its device number, so that several benches on one bridge
// stay apart.
QString addressFor(int deviceNumber)
{
    // The high byte of the number goes first, each byte padded to two hex digits: device 300 is
    // 0x012C and ends in 01:2C. Two bytes hold 0 to 65535, the range main() allows; a larger
    // number would lose its upper bits and could share an address with another bench.
    return QStringLiteral("C0:72:A6:00:%1:%2")
        .arg((deviceNumber >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(deviceNumber & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

int fail(const QString& message)
{
    // Goes to stderr because stdout is reserved for the port number that a parent process reads.
    // Returning the exit code lets main() report and leave in one statement.
    std::fprintf(stderr, "corvane-virtual-bench: %s\n", qPrintable(message));
    return usageExit;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to exist before the parser processes the arguments and before the clock and server are
    // made, since Qt's timers and sockets depend on it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-virtual-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the virtual bench as a bench process of the bench bridge: list "
                       "127.0.0.1:PORT in CORVANE_BENCH_BRIDGE to put it on the air.\n\n") +
        QLatin1String(faultHelp));
    parser.addHelpOption();
    // The default of 0 asks the system for a free port, which is why the port actually taken is
    // printed after listening.
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port on 127.0.0.1 (default: any free "
                                                       "one, printed on start)."),
                                        QStringLiteral("PORT"), QStringLiteral("0"));
    // The default shown in the help is read from a fresh config, so the text follows if the prefix
    // changes there.
    const QCommandLineOption nameOption(
        QStringLiteral("name"),
        QStringLiteral("The advertised name before the device number (default \"%1\").")
            .arg(VirtualBenchConfig().namePrefix),
        QStringLiteral("NAME"));
    const QCommandLineOption numberOption(QStringLiteral("number"),
                                          QStringLiteral("The bench's device number (default 1)."),
                                          QStringLiteral("N"), QStringLiteral("1"));
    // Has no default value here: without the option, the seed already in the config stays in
    // force.
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the sensor noise."),
                                        QStringLiteral("SEED"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("A fault switch (see below)."),
                                         QStringLiteral("NAME[=VALUE]"));
    const QCommandLineOption noPropellerOption(
        QStringLiteral("no-propeller"),
        QStringLiteral("The motor turns without its propeller, as a KV run wants it."));
    const QCommandLineOption scaleErrorOption(
        QStringLiteral("scale-error"),
        QStringLiteral("The load cell reads this many percent high (negative: low), as a bench "
                       "whose calibration is off."),
        QStringLiteral("PERCENT"));
    parser.addOptions({portOption, nameOption, numberOption, seedOption, faultOption,
                       noPropellerOption, scaleErrorOption});
    // Ends the process by itself for --help and for unknown options, so the code below sees only a
    // command line that parsed.
    parser.process(application);

    VirtualBenchConfig config;
    const std::optional<qint64> port = number(parser.value(portOption));
    // The upper limit keeps the later conversion to quint16 exact.
    if (!port || *port > 65535)
        return fail(QStringLiteral("--port takes a number from 0 to 65535"));
    const std::optional<qint64> deviceNumber = number(parser.value(numberOption));
    if (!deviceNumber || *deviceNumber > 65535)
        return fail(QStringLiteral("--number takes a number from 0 to 65535"));
    config.deviceNumber = int(*deviceNumber);
    config.address = addressFor(config.deviceNumber);
    if (parser.isSet(nameOption))
        config.namePrefix = parser.value(nameOption);
    // Parsed on its own instead of through number(), which stops at the largest signed 64-bit
    // value; a seed may use the full unsigned range. The C prefixes work here too.
    if (parser.isSet(seedOption)) {
        bool ok = false;
        const quint64 seed = parser.value(seedOption).toULongLong(&ok, 0);
        if (!ok)
            return fail(QStringLiteral("--seed takes a whole number"));
        config.physics.seed = seed;
    }
    config.propellerOff = parser.isSet(noPropellerOption);
    if (parser.isSet(scaleErrorOption)) {
        bool ok = false;
        const double percent = parser.value(scaleErrorOption).toDouble(&ok);
        if (!ok || !(percent > -100.0 && percent < 100.0))
            return fail(QStringLiteral("--scale-error takes a percentage between -100 and 100"));
        config.physics.loadCell.scaleErrorPercent = percent;
    }
    // Faults add up in the order given, and the first unusable one ends the program before a port
    // is opened.
    for (const QString& fault : parser.values(faultOption)) {
        if (!applyFault(config.faults, fault))
            return fail(QStringLiteral("unknown fault switch or value: %1").arg(fault));
    }

    // Declared before the server because both the server and the peripheral are built on this
    // clock; locals are destroyed in reverse order, so it outlives the server. The config has to
    // be complete by the next line, where the peripheral is built from it.
    QtClock clock;
    BridgeBenchServer server(clock, std::make_shared<VirtualBenchPeripheral>(clock, config));
    if (!server.listen(quint16(*port))) {
        std::fprintf(stderr, "corvane-virtual-bench: cannot listen on 127.0.0.1:%d: %s\n",
                     int(*port), qPrintable(server.errorString()));
        return 1;
    }
    // Asks the server for the port instead of printing the option, which may have been 0.
    std::printf("%u\n", unsigned(server.port()));
    // Output to a pipe is buffered in blocks, and the event loop below runs until a signal comes,
    // so without the flush a parent process would wait for the port indefinitely.
    std::fflush(stdout);

    // Closes the server first and only then asks the event loop to end. The callback holds a
    // reference to the server, so the watcher is declared after it and is destroyed before it.
    const SignalWatcher stopWatcher(1, [&server] {
        server.close();
        QCoreApplication::quit();
    });
    // Returns 0 once quit() has been called, so stopping by signal counts as a normal end.
    return application.exec();
}

#pragma once

#include "domain/motor_profile.h"
#include "physics/propulsion_setup.h"

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {

// How the bench answers a command.
enum class AckStyle {
    namedWithId,          // {"type":"ack","command":…,"id":…,"result":"ok"}
    withoutId,            // names the command, carries no id
    withoutName,          // carries the id, names no command
    receivedThenOk,       // "received" at once, "ok" when done
    answeringMessageOnly, // status, profile, cur_profile and version get their message, no ack
};

// Misbehaviour the application has to survive, each on its own switch; all off by default.
struct BenchFaults {
    // Cuts notifications smaller than the MTU allows, so frames span several of them.
    std::optional<int> chunkBytes;
    // Puts line breaks and a few stray characters between frames.
    bool strayCharacters = false;
    // Sends a message of a type the application does not know after every n-th sample.
    int unknownMessageEvery = 0;
    // Added to the answer latency of every reply.
    qint64 lateAnswerMs = 0;
    // Wire names of commands the bench carries out but never answers.
    QStringList silentCommands;
    // Wire names of commands the bench loses: no answer, and no effect.
    QStringList droppedCommands;
    // Wire names of commands the bench refuses whatever their arguments, each with the reason
    // it answers (a bench whose stored settings are write-protected refuses set_dev_id).
    QHash<QString, QString> refusedCommands;
    // Firmware chunks by offset: the answers to that many writes of the chunk are lost,
    // although the bench takes the chunk.
    QHash<qint64, int> lostChunkAnswers;
    // The bench refuses the firmware chunk at this offset, as when its flash write fails.
    std::optional<qint64> refusedChunkAt;
    // Every n-th sample is flagged as a failed reading.
    int failedReadingEvery = 0;
    // The ESC's telemetry is not read: the read-ok bit stays clear and its readings are stale.
    bool escTelemetryLost = false;
    // Analyzer error bits (HX711_ERROR, GY906_SENSOR_ERROR, …) raised at power-up.
    quint32 startupSensorErrors = 0;
    // The load cell fails this long after each arm, as a sensor giving out mid-run: its
    // error bit rises and the bench reports a fault.
    std::optional<qint64> sensorFailsAfterArmMs;
    // The bench drops the link this long after each connection.
    std::optional<qint64> dropLinkAfterMs;
    // Grants no more than the minimum ATT MTU.
    bool mtu23 = false;
    // Answers take a quarter of a second more and samples come at half the pace.
    bool slowBench = false;
    // Samples come this often whatever the active profile asks, as from firmware that
    // ignores its sampling period.
    std::optional<qint64> samplePeriodOverrideMs;
    // Stores no RPM limit above this and says nothing of it, as firmware with a narrower
    // range than the application's does.
    std::optional<int> rpmLimitCeiling;
    // Sends this many profile messages a second while a client listens, each under a name
    // not sent before, as firmware whose profile table is corrupt does.
    int profileFloodPerSecond = 0;
    // The bench runs on a flight pack of this many mAh, full at power-up, that the motor's
    // draw runs down, instead of its large bench pack. Taken at power-up.
    std::optional<int> dischargingPackMah;
    // The pack reads this many volts low while set, as a tired pack sags under a step.
    double packSagVolts = 0;
};

// One virtual bench, described by value. The default bench needs no setting at all.
struct VirtualBenchConfig {
    QString address = QStringLiteral("C0:72:A6:00:00:01");
    QString namePrefix = QStringLiteral("Corvane Bench #");
    int deviceNumber = 1;
    QString firmwareVersion = QStringLiteral("1.4.2");
    int profileSlots = MotorProfile::benchSlots;
    QList<MotorProfile> profiles = {sensibleProfile()};
    // The profile selected at power-up; empty for none.
    QString activeProfile = sensibleProfile().name;
    PropulsionSetup physics = defaultPhysics();
    // Used while no profile is active or the active one asks for no positive period.
    qint64 fallbackSamplePeriodMs = 100;
    qint64 answerLatencyMs = 5;
    AckStyle ackStyle = AckStyle::namedWithId;
    // Samples carry the manager and analyzer words; without them the application polls.
    bool samplesCarryStatusWords = true;
    // Answers carry the status words as they are after the command, as they do by default;
    // without them the armed bit of an arm comes only with the next sample.
    bool answersCarryStatusWords = true;
    BenchFaults faults;
    // The file that keeps the bench's profiles across restarts, as a real bench's flash
    // does; what it holds replaces `profiles` and `activeProfile` at power-up. Empty: the
    // bench forgets them when it goes.
    QString flashFile;
    // The motor turns without its propeller, as a KV measurement wants it.
    bool propellerOff = false;

    QString advertisedName() const { return namePrefix + QString::number(deviceNumber); }

    // The 2306-class motor on 6S with a 5×4.5 three-blade propeller, limits just above what
    // it reaches at full throttle.
    static MotorProfile sensibleProfile();
    // The model's default propulsion unit on a pack large enough for an hour at full power.
    static PropulsionSetup defaultPhysics();
    // The default bench, keeping its profiles in its file under `dataFolder` (the
    // application's data folder in the product).
    static VirtualBenchConfig keptIn(const QString& dataFolder);
    // keptIn() the application's data folder: the product's virtual bench.
    static VirtualBenchConfig keptInAppData();
};

} // namespace corvane

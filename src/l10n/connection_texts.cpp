/*
 * Holds the wording for finding a bench, connecting to it, changing its device number and handing
 * its ESC over, plus the list of earlier benches. The functions only look texts up and insert
 * names, numbers or error messages; the state of the link is never examined, so the caller decides
 * which text fits. The refusals and failures are separate functions, which lets the caller name
 * the exact cause. Errors passed in are shown as they come, so they have to be readable already.
 */
#include "connection_texts.h"

namespace corvane {

QString scanTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Connect to a Bench"));
}

QString scanSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "The list is live — a bench leaves it when it stops advertising."));
}

QString scanRestart(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Start the scan over"));
}

QString scanOpeningLink(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Opening the link — service discovery takes a few seconds."));
}

// This text and the ones for a missing permission, a missing adapter and a restarting adapter keep
// the causes apart, because the user can do something different about each.
QString scanBluetoothOff(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bluetooth is off on this machine."));
}

QString scanNotAllowed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This app is not allowed to use Bluetooth."));
}

QString scanNoAdapter(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No Bluetooth adapter on this machine."));
}

QString scanAdapterRestarting(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The adapter is restarting."));
}

QString scanOff(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The scan is off."));
}

// For a scan that is running but has found nothing, in contrast to scanOff, where waiting would
// not help.
QString scanNothingYet(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Listening — nothing on the air yet."));
}

QString scanTurnBluetoothOn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Turn Bluetooth on"));
}

QString scanUseVirtualBench(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Use the virtual bench"));
}

// The capitals are typed into the source text and nothing here changes the case, so a translation
// has to bring its own.
QString scanBenchesHeading(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "ADVERTISING THE BENCH SERVICE — CLICK ONE TO CONNECT"));
}

QString scanShowEveryDevice(const S& s, int others)
{
    // Zero has its own text so that the label doesn't read "(0 more)". With 3 it becomes "Show
    // every device (3 more)". Only zero is singled out, so the count must not be negative.
    if (others == 0)
        return s.text(QT_TRANSLATE_NOOP("S", "Show every device"));
    return s.text(QT_TRANSLATE_NOOP3("S", "Show every device (%1 more)", "%1: devices not listed"))
        .arg(others);
}

QString scanShowEveryDeviceHint(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Use when the bench is on the air without its service UUID"));
}

QString sightingConnecting(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Connecting…"));
}

QString notBenchTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Not advertising a bench"));
}

// The name opens the sentence, so an empty one would leave it without a subject; the caller should
// pass whatever title the list shows for the device.
QString notBenchText(const S& s, const QString& title)
{
    return s
        .text(QT_TRANSLATE_NOOP3(
            "S",
            "%1 has not advertised the bench service. A phone or tablet hosting the "
            "simulator appears in this list twice — once as itself and once as the "
            "bench — and only the entry marked as a bench carries it.",
            "%1: the device's name"))
        .arg(title);
}

QString notBenchAdvice(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S",
        "Connecting anyway will most likely answer with the device's own Bluetooth profiles."));
}

QString keepLookingAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Keep looking"));
}

QString connectAnywayAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Connect anyway"));
}

// The name is inserted in a single pass and not searched again, so a bench whose name contains
// "%1" is shown correctly.
QString connectedNotice(const S& s, const QString& name)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connected to %1", "notice; %1: the bench's name"))
        .arg(name);
}

QString connectionFailedNotice(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connection failed: %1", "notice; %1: the error"))
        .arg(error);
}

QString connectedTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connected", "card title"));
}

// The waiting form, "Disconnecting…", is a separate text rather than this label with dots added,
// since other languages may need a different word form.
QString disconnectLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Disconnect", "button of the connected card"));
}

QString disconnectingAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disconnecting…"));
}

QString linkDetailsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Link Details"));
}

QString linkStatusLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Status", "link details row"));
}

QString linkDeviceLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Device", "link details row"));
}

QString linkFirmwareLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Firmware", "link details row"));
}

QString linkSignalLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Signal", "link details row"));
}

// The number keeps its sign, so −60 is written with a plain hyphen as "-60 dBm".
QString linkSignalValue(const S& s, int dbm)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 dBm", "received signal strength")).arg(dbm);
}

QString deviceIdTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Device ID"));
}

QString deviceIdLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "ID", "the bench's device number field"));
}

// The limits are written out here and again in deviceIdOutOfRange, and neither function checks a
// number. If the accepted range changes, both texts have to change with the check.
QString deviceIdHint(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "0–255", "range hint of the device number field"));
}

// "Set" can be a verb or a noun in English, so the second string tells translators which one is
// meant.
QString deviceIdSet(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Set", "sets the bench's device number"));
}

QString deviceIdRebootNote(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Renaming reboots the bench and drops the connection."));
}

QString deviceIdOutOfRange(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "ID must be 0–255"));
}

// Title, text, Cancel and "Set ID" form one question. It is asked beforehand because confirming
// costs the connection: the bench reboots to take its new number.
QString deviceIdQuestionTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Change device ID?"));
}

// The number is inserted unchecked, so the range has to be tested before the question is shown.
QString deviceIdQuestionText(const S& s, int number)
{
    return s
        .text(QT_TRANSLATE_NOOP(
            "S", "The bench will be renamed to ID %1, reboot and drop the connection."))
        .arg(number);
}

QString deviceIdCancel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Cancel", "device number question"));
}

QString deviceIdConfirm(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Set ID"));
}

// Reports success while the link is going down, which is why it asks for a new connection instead
// of promising that the new number already shows.
QString deviceIdDone(const S& s, int number)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Device ID set to %1. Reconnect to apply.")).arg(number);
}

QString deviceIdFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Failed: %1", "%1: the error")).arg(error);
}

QString selfTestTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench self-test"));
}

QString selfTestSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "What the firmware reports about its own hardware"));
}

QString passthroughTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "ESC passthrough"));
}

QString passthroughSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Hand the ESC to a configurator on the bench's USB-C port"));
}

QString passthroughExplained(const S& s)
{
    // The adjacent literals are joined into one string, which is also the single entry translators
    // see. The space that ends a piece is needed: without it "so the ESC" and "can be set up"
    // would run together.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The bench stops being an analyzer and becomes a USB-to-serial bridge, so the ESC "
             "can be set up from its own tool — AM32's configurator, say — over the bench's "
             "USB-C port. Nothing is measured while it is on, and the rest of the app is shut "
             "until you turn it off."));
}

QString passthroughTurnOn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Turn passthrough on"));
}

QString passthroughTurningOn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Turning on…", "ESC passthrough"));
}

QString passthroughOnNote(const S& s)
{
    // Names both ways out of the mode, since disconnecting ends it too. If that behaviour changes,
    // this sentence has to follow.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "The ESC is bridged to the bench's USB-C port. The analyzer is off and no telemetry "
             "arrives. Turn the mode off — or disconnect, which turns it off too — to get the "
             "bench back."));
}

QString passthroughTurnOff(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Turn passthrough off"));
}

QString passthroughTurningOff(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Turning off…", "ESC passthrough"));
}

// The first of four reasons not to start passthrough; the others are a running update, a recording
// run and an armed motor. Each says what to do first, so the caller should test the conditions one
// by one and not merge them into a general failure.
QString noBenchOnLink(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No bench on the link. Connect to one first."));
}

QString passthroughUpdateRunning(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "An update is running. The bench takes one mode at a time — wait for it to finish."));
}

QString passthroughRecording(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Stop the recording run first — handing the ESC over turns the analyzer off."));
}

// Kept apart from the recording case because a motor can be armed with no run being recorded, and
// the remedy is then to stand it down.
QString passthroughArmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Stand the motor down first — the analyzer goes off with the handover."));
}

QString passthroughFailed(const S& s, const QString& error)
{
    // "Switch" covers both directions, so the same text serves a failure to turn the mode on and a
    // failure to turn it off.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "The bench would not switch the ESC passthrough: %1",
                                 "%1: the error"))
        .arg(error);
}

QString historyTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "History", "benches connected before"));
}

// Stands in for an empty list, so that it doesn't look as if it were still loading.
QString historyEmpty(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No devices connected yet."));
}

} // namespace corvane

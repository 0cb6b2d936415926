/*
 * Supplies the wording of the firmware update, from choosing an image through confirmation, doubts
 * and upload stages to success or failure. Fixed messages come straight from s.text; the others
 * fill their marks after translation. Byte counts go through firmwareSize and the time left
 * through firmwareDuration, so a change of rounding or units there reaches each message that shows
 * one. The functions depend on just their arguments and the catalogue, and the caller decides
 * which message fits the current state.
 */
#include "firmware_texts.h"

#include "domain/format_fixed.h"

#include <algorithm>
#include <cmath>

namespace corvane {

QString firmwareTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Firmware update"));
}

QString firmwareSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Write a new image to the bench over the air"));
}

QString firmwareBlockedPassthrough(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The ESC is bridged to the USB-C port. Turn the "
                                         "passthrough off before updating the firmware."));
}

QString firmwareBlockedRecording(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "A run is recording. Let it finish, or stop it first."));
}

QString firmwareBlockedArmed(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "The motor is armed. Disarm before updating the firmware."));
}

QString firmwareIdleText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The bench reboots into the new firmware when the update "
                                         "finishes, so the link drops at the end — that is the "
                                         "update working, not a fault."));
}

QString firmwareChooseAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Choose firmware file…"));
}

QString firmwareChoosingAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Choosing…", "button: the file picker is open"));
}

QString firmwareDialogTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Choose a firmware image"));
}

QString firmwareFileFilter(const S& s)
{
    // The pattern stays outside the translated label because Qt's file dialogs parse the
    // parentheses to filter names; a translation cannot alter it by accident.
    return firmwareImageLabel(s) + QStringLiteral(" (*.bin)");
}

QString firmwareImageLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Firmware image"));
}

QString firmwarePercent(const S& s, double progress)
{
    // Clamped first, so progress slightly outside 0 to 1 still reads as 0 or 100: 0.5 gives "50 %"
    // and 1.2 gives "100 %".
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 %", "percentage"))
        .arg(formatFixed(std::clamp(progress, 0.0, 1.0) * 100, 0));
}

QString firmwareStageText(const S& s, OtaStage stage)
{
    switch (stage) {
    case OtaStage::opening:
        return s.text(QT_TRANSLATE_NOOP("S", "Opening the update"));
    case OtaStage::sending:
        return s.text(QT_TRANSLATE_NOOP3("S", "Sending", "firmware update stage"));
    case OtaStage::finishing:
        return s.text(QT_TRANSLATE_NOOP3("S", "Finishing", "firmware update stage"));
    // These stages have no transfer under way, so they share the empty result. Listing them
    // instead of using a default lets the compiler warn when a new stage is not handled.
    case OtaStage::idle:
    case OtaStage::done:
    case OtaStage::failed:
        break;
    }
    return {};
}

QString firmwareSentOf(const S& s, qint64 sent, qint64 total)
{
    // Each amount picks its own unit, so 512 of 1572864 bytes reads "512 B of 1.5 MB".
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 of %2", "bytes written of the image's size"))
        .arg(firmwareSize(s, sent), firmwareSize(s, total));
}

QString firmwareRate(const S& s, double bytesPerSecond)
{
    // Rounded to whole bytes because firmwareSize takes an integer: 52428.8 becomes 52429 and
    // reads "51 KB/s". The rate must be finite, as llround gives no meaningful result for infinity
    // or NaN.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1/s", "transfer rate"))
        .arg(firmwareSize(s, qint64(std::llround(bytesPerSecond))));
}

QString firmwareTimeLeft(const S& s, qint64 seconds)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 left", "time until the upload ends"))
        .arg(firmwareDuration(s, seconds));
}

QString firmwareKeepPowered(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Keep the bench powered and in range until this finishes."));
}

QString firmwareStopAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Stop the update"));
}

QString firmwareStoppingAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Stopping…", "button: the update is being stopped"));
}

QString firmwareWritten(const S& s, qint64 total)
{
    return s
        .text(QT_TRANSLATE_NOOP("S", "%1 written. The bench is rebooting into the new "
                                     "firmware — connect to it again once it is back on the "
                                     "air."))
        .arg(firmwareSize(s, total));
}

QString firmwareDoneAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Done", "button: close a finished firmware update"));
}

QString firmwareUpdateStopped(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The update stopped."));
}

QString firmwareStoppedAfter(const S& s, qint64 sent, qint64 total)
{
    return s
        .text(QT_TRANSLATE_NOOP("S", "Stopped after %1 of %2. The bench does not flash an "
                                     "image it did not receive whole, so it is still running "
                                     "the firmware it had."))
        .arg(firmwareSize(s, sent), firmwareSize(s, total));
}

QString firmwareTryAgainAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Try again", "button: choose a firmware file again"));
}

QString firmwareDismissAction(const S& s)
{
    // The third macro argument keeps this entry apart from the "Dismiss" of the shared controls,
    // so the two can be translated differently.
    return s.text(QT_TRANSLATE_NOOP3("S", "Dismiss", "button: put a failed update away"));
}

QString firmwareReadFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Could not read the file: %1")).arg(error);
}

QString firmwareFileEmpty(const S& s, const QString& fileName)
{
    return s.text(QT_TRANSLATE_NOOP("S", "%1 is empty.")).arg(fileName);
}

QString firmwareFileTooLarge(const S& s, const QString& fileName, qint64 size)
{
    // Passing the arguments in one call fills the marks in a single pass. A file name that itself
    // contains "%2" stays as it is, which chained calls would not ensure. The limit is printed
    // from the constant, so the text follows it when it changes.
    return s
        .text(QT_TRANSLATE_NOOP("S", "%1 is %2, far larger than a firmware image can be (at most "
                                     "%3), so it was not read."))
        .arg(fileName, firmwareSize(s, size), firmwareSize(s, largestFirmwareBytes));
}

QString firmwareConfirmTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Write new firmware?"));
}

QString firmwareConfirmText(const S& s, const QString& fileName, qint64 size)
{
    // Also filled in one pass, since the file name is arbitrary text and may contain a percent
    // sign and a digit.
    return s
        .text(QT_TRANSLATE_NOOP("S", "%1 — %2 will be written to the bench, which then "
                                     "reboots into it and drops the connection."))
        .arg(fileName, firmwareSize(s, size));
}

QString firmwareConfirmWarning(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Do not power the bench off or walk out of range while "
                                         "it is writing: an image that only half arrives leaves "
                                         "the bench needing a cable."));
}

QString firmwareConfirmAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Write firmware"));
}

QString firmwareDoubtTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This does not look like a firmware image"));
}

QString firmwareDoubtText(const S& s, FirmwareImageDoubt doubt, const QString& fileName,
                          qint64 size)
{
    // Each doubt uses just the detail it needs: the name for a wrong ending, the size for a small
    // image, neither for text. A value matching no case gives an empty string.
    switch (doubt) {
    case FirmwareImageDoubt::notBinFile:
        return s.text(QT_TRANSLATE_NOOP("S", "%1 does not end in .bin, as the bench's images do."))
            .arg(fileName);
    case FirmwareImageDoubt::tooSmall:
        return s
            .text(QT_TRANSLATE_NOOP("S",
                                    "At %1 it is smaller than any firmware that runs the bench."))
            .arg(firmwareSize(s, size));
    case FirmwareImageDoubt::looksLikeText:
        return s.text(
            QT_TRANSLATE_NOOP("S", "It starts with text, while a firmware image is binary."));
    }
    return {};
}

QString firmwareDoubtAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Write it anyway", "button: write a doubtful image"));
}

QString firmwareSize(const S& s, qint64 bytes)
{
    // Units are binary, and each limit belongs to the larger unit: 1023 reads "1023 B" and 1024
    // reads "1 KB".
    constexpr qint64 kilobyte = 1024;
    constexpr qint64 megabyte = kilobyte * kilobyte;
    if (bytes < kilobyte)
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 B", "size in bytes")).arg(bytes);
    if (bytes < megabyte) {
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 KB", "size in kilobytes"))
            .arg(formatFixed(double(bytes) / kilobyte, 0));
    }
    // Megabytes keep one decimal, as whole ones would hide much of the difference between images:
    // 1572864 / 1048576 reads "1.5 MB".
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 MB", "size in megabytes"))
        .arg(formatFixed(double(bytes) / megabyte, 1));
}

QString firmwareDuration(const S& s, qint64 seconds)
{
    // A negative estimate counts as zero and reads "0 s".
    seconds = std::max<qint64>(seconds, 0);
    if (seconds < 60)
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 s", "length of time")).arg(seconds);
    // For 135 seconds this gives 2 minutes and a rest of 15, shown as "2 min 15 s"; 120 leaves no
    // rest and reads "2 min". Hours are not split off, so 7200 reads "120 min".
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    if (rest == 0)
        return s.text(QT_TRANSLATE_NOOP3("S", "%1 min", "length of time")).arg(minutes);
    // Chained calls are fine here because the first inserts a plain number, which cannot contain a
    // mark for the second to replace.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 min %2 s", "length of time")).arg(minutes).arg(rest);
}

} // namespace corvane

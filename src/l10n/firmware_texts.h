#pragma once

#include "domain/firmware_image_doubt.h"
#include "domain/ota_stage.h"
#include "s.h"

#include <QString>
#include <QtGlobal>

namespace corvane {

// The firmware update card: its titles, the reasons it cannot start, the stages of an upload
// and the confirmation before one.

QString firmwareTitle(const S& s);
QString firmwareSubtitle(const S& s);

QString firmwareBlockedPassthrough(const S& s);
QString firmwareBlockedRecording(const S& s);
QString firmwareBlockedArmed(const S& s);

QString firmwareIdleText(const S& s);
QString firmwareChooseAction(const S& s);
QString firmwareChoosingAction(const S& s);
QString firmwareDialogTitle(const S& s);
// The file picker's filter: "Firmware image (*.bin)".
QString firmwareFileFilter(const S& s);
// The image's name when the upload has none, and the filter's label.
QString firmwareImageLabel(const S& s);

// "42 %"
QString firmwarePercent(const S& s, double progress);
// "Opening the update", "Sending", "Finishing"; empty outside those stages.
QString firmwareStageText(const S& s, OtaStage stage);
// "<sent> of <total>"
QString firmwareSentOf(const S& s, qint64 sent, qint64 total);
// "<size>/s", the rate rounded to whole bytes first.
QString firmwareRate(const S& s, double bytesPerSecond);
// "<duration> left"
QString firmwareTimeLeft(const S& s, qint64 seconds);
QString firmwareKeepPowered(const S& s);
QString firmwareStopAction(const S& s);
QString firmwareStoppingAction(const S& s);

QString firmwareWritten(const S& s, qint64 total);
QString firmwareDoneAction(const S& s);
QString firmwareUpdateStopped(const S& s);
QString firmwareStoppedAfter(const S& s, qint64 sent, qint64 total);
QString firmwareTryAgainAction(const S& s);
QString firmwareDismissAction(const S& s);

QString firmwareReadFailed(const S& s, const QString& error);
QString firmwareFileEmpty(const S& s, const QString& fileName);
QString firmwareFileTooLarge(const S& s, const QString& fileName, qint64 size);

QString firmwareConfirmTitle(const S& s);
QString firmwareConfirmText(const S& s, const QString& fileName, qint64 size);
QString firmwareConfirmWarning(const S& s);
QString firmwareConfirmAction(const S& s);
// The question when the file does not look like an image: the title, one line per doubt,
// and the action that writes it all the same.
QString firmwareDoubtTitle(const S& s);
QString firmwareDoubtText(const S& s, FirmwareImageDoubt doubt, const QString& fileName,
                          qint64 size);
QString firmwareDoubtAction(const S& s);

// "512 B", "13 KB" (whole kilobytes up to 1048575 bytes), "1.5 MB" (one decimal above).
QString firmwareSize(const S& s, qint64 bytes);
// "42 s", "2 min", "2 min 5 s".
QString firmwareDuration(const S& s, qint64 seconds);

} // namespace corvane

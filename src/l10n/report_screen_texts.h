#pragma once

#include "domain/motor_profile.h"
#include "s.h"

#include <QString>
#include <QtGlobal>

namespace corvane {

// The fixed texts of the page that shows one stored run.
enum class ReportScreenText {
    back,
    more,
    deleteReport,
    deleteTitle,
    keepIt,
    interrupted,
    fileRemoved,
    deviceTitle,
    deviceSubtitle,
    noProfile,
    motorKv,
    propeller,
    battery,
    motorPoles,
    bench,
    settingsTitle,
    settingsSubtitle,
    recordedTitle,
    recordedSubtitle,
    notReported,
    runTitle,
    test,
    date,
    started,
    duration,
    samples,
    filesTitle,
    fileName,
    folder,
    firstReport,
    share,
    shareTip,
    exportMenu,
    exportTip,
    exportCsv,
    exportStepsCsv,
    exportPdf,
    building,
    compareWith,
    compare,
    compareAgainst,
    findingsNone,
};

QString reportScreenText(const S& s, ReportScreenText text);

// "The Thrust sweep run of 7 Mar 2025, 09:05 goes, with the 412 samples behind it."
QString reportDeleteText(const S& s, const QString& program, const QString& stamp, qint64 samples);
// "5×4.5, 3 blades"
QString reportPropeller(const S& s, const MotorProfile& profile);
// "4S", or "—" below one cell.
QString reportBattery(int cells);
// A statistics line under a recorded parameter: "peak 12.5 · low 0.0 · avg 6.1 · ended 0.2".
QString reportSeriesStats(const S& s, const QString& peak, const QString& low, const QString& mean,
                          const QString& last);
// " · 3 samples without a reading" follows the statistics when readings are missing.
QString reportMissingReadings(const S& s, int missing);
// The sheet's text: "Another Thrust sweep report — …".
QString reportCompareText(const S& s, const QString& program);
// The notices an export or a share ends in.
QString reportSavedTo(const S& s, const QString& path);
QString reportWriteFailed(const S& s, const QString& message);
QString reportHandoffFailed(const S& s, const QString& path);

} // namespace corvane

#pragma once

#include "domain/figure_delta.h"
#include "s.h"

#include <QString>

namespace corvane {

// The fixed texts of the command line's report commands.
enum class CliReportText {
    report,
    program,
    device,
    test,
    started,
    headline,
    interrupted,
    file,
    samples,
    status,
    ranToEnd,
    stoppedEarly,
    recovered,
    profile,
    figure,
    setting,
    baseline,
    compared,
    change,
    verdict,
    settingsDiffer,
    sameSettings,
    nothingToCompare,
    nothingMovedMuch,
};

QString cliReportText(const S& s, CliReportText text);

// The word for a figure's change between two runs.
QString verdictText(const S& s, DeltaVerdict verdict);
// "3 better, 1 worse"
QString verdictSummary(const S& s, int better, int worse);

// The labels of a profile's numbers, in the editor's order.
enum class ProfileFieldText {
    kv,
    poles,
    diameter,
    pitch,
    blades,
    cells,
    armThrottle,
    maxRpm,
    maxCurrent,
    maxThrust,
    maxEscTemp,
    maxMotorTemp,
    samplingPeriod,
};

QString profileFieldText(const S& s, ProfileFieldText field);
// The one-line errors and notices of the report commands.
QString noReportsText(const S& s, const QString& folder);
QString unknownReportText(const S& s, const QString& report, const QString& candidates);
QString unknownReportInEmptyFolderText(const S& s, const QString& report, const QString& folder);
QString ambiguousReportText(const S& s, const QString& report, const QString& candidates);
QString unreadableFileText(const S& s, const QString& path, const QString& reason);
QString notAReportText(const S& s, const QString& path);
// A file that would hold far more than a run records, refused before it fills memory.
QString oversizedReportText(const S& s, const QString& path);
QString unwritableFileText(const S& s, const QString& path, const QString& reason);
QString unusableFolderText(const S& s, const QString& folder);
QString wroteFileText(const S& s, const QString& path);

} // namespace corvane

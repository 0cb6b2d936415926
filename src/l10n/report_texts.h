#pragma once

#include "domain/analyze_mode.h"
#include "s.h"

#include <QString>

namespace corvane {

// The fixed texts of the PDF report.
enum class ReportText {
    interrupted,
    bench,
    run,
    throttlePoints,
    duration,
    findings,
    noFigures,
    settings,
    noSettings,
    recordedParameters,
    notReported,
    nothingRecorded,
};

QString reportText(const S& s, ReportText text);
// Why a run holds no settings: a manual session was driven by hand and has none to keep; a
// program's report without them was recorded before runs kept theirs.
QString reportNoSettings(const S& s, AnalyzeMode mode);
// "average 12.5": the mean of a recorded parameter.
QString reportAverage(const S& s, const QString& value);
// A program parameter's unit ("%", "s" or none) as the catalogue's language writes it.
QString paramUnit(const S& s, const QString& unit);

} // namespace corvane

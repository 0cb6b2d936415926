#pragma once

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
// "average 12.5": the mean of a recorded parameter.
QString reportAverage(const S& s, const QString& value);
// A program parameter's unit ("%", "s" or none) as the catalogue's language writes it.
QString paramUnit(const S& s, const QString& unit);

} // namespace corvane

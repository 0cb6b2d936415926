#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The fixed texts of the chart cards.
enum class ChartViewText {
    notReported,
    testChart,
    nothingRecorded,
    eachLineOwnRange,
    nothingTicked,
    noneOfTicked,
    waitingForSamples,
    idle,
    smoothed,
    raw,
    smoothedTip,
    rawTip,
};

QString chartViewText(const S& s, ChartViewText text);

// "Recording Throttle sweep"
QString recordingSubtitle(const S& s, const QString& program);
// "Last Throttle sweep · 09:05 · 42 s · 840 samples"
QString lastRunSubtitle(const S& s, const QString& program, const QString& when, qint64 seconds,
                        qint64 samples);
// A time-axis label in whole seconds: "15s".
QString secondsLabel(const S& s, qint64 seconds);

} // namespace corvane

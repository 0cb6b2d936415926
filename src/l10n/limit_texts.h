#pragma once

#include "domain/metric_series.h"
#include "s.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// The series a limit code watches; none for an unknown code.
std::optional<MetricSeries> limitSeries(const QString& code);
// Shown while a sample is past a limit; none for an unknown code.
std::optional<QString> limitWarningText(const S& s, const QString& code);
// Why a program was cut by a limit; none for an unknown code.
std::optional<QString> limitStopText(const S& s, const QString& code);
// Why the bench disarmed the motor itself, from the over-limit bits of an analyzer status
// word; none when no such bit is set.
std::optional<QString> limitCutText(const S& s, quint32 analizerWord);

} // namespace corvane

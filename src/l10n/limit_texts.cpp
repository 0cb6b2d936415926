/*
 * Words what is shown when a reading passes a limit or a run is ended. A LimitCode is first mapped
 * to its metric series, which then supplies the label, number format and unit, so the warning, the
 * stop text and the figures name a limit alike. runEndText joins the reason, the limit's figures
 * and the time into one sentence, and limitCutText builds its sentence from the warning bits of a
 * status word. An empty optional means there is nothing to say.
 */
#include "limit_texts.h"

#include "bench_texts.h"
#include "chart_texts.h"
#include "formats.h"
#include "protocol/analizer_status.h"
#include "run_texts.h"

#include <QStringList>

namespace corvane {

QString limitWarningText(const S& s, LimitCode code)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "%1 is past the limit set for this device. Nothing has been "
                                 "stopped — the throttle is still yours.",
                                 "%1 is a series label"))
        .arg(seriesLabel(s, limitSeries(code)));
}

QString limitStopText(const S& s, LimitCode code)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Stopped: %1 went past the limit set for this device",
                                 "%1 is a series label"))
        .arg(seriesLabel(s, limitSeries(code)));
}

// The switch has no default, so a compiler that checks enum switches can point out a new reason
// left without a text.
QString runEndReasonText(const S& s, RunEndReason reason)
{
    switch (reason) {
    case RunEndReason::benchRefusedThrottle:
        return s.text(
            QT_TRANSLATE_NOOP3("S", "Stopped: bench refused throttle", "why a program stopped"));
    case RunEndReason::benchFault:
        return s.text(QT_TRANSLATE_NOOP3("S", "Stopped: the bench reported a fault",
                                         "why a program stopped"));
    case RunEndReason::limitCut:
        return s.text(QT_TRANSLATE_NOOP3("S", "Stopped: a reading went past its limit",
                                         "why a program stopped"));
    case RunEndReason::benchLimitCut:
        return s.text(QT_TRANSLATE_NOOP3("S", "Stopped: the bench put the motor down at a limit",
                                         "why a program stopped"));
    case RunEndReason::lowVoltage:
        return s.text(QT_TRANSLATE_NOOP3("S", "Stopped: the pack stayed below the low-voltage cut",
                                         "why a program stopped"));
    }
    // Reached only by a value that is no enumerator, which is undefined behaviour here: a stored
    // number has to be checked before it becomes a RunEndReason.
    Q_UNREACHABLE();
}

QString limitValueText(const S& s, const DisplayUnits& units, LimitCode code,
                       const std::optional<double>& value)
{
    const MetricSeries series = limitSeries(code);
    // Returns before the unit is added, so a missing value reads "—" and not "— A".
    if (!value)
        return format(series, value);
    return format(series, value, units) + u' ' + seriesUnit(s, units, series);
}

namespace {

// "limit 8.00 A, last reading 9.31 A"
QString limitFigures(const S& s, const DisplayUnits& units, const RunEndLimit& limit)
{
    // Both numbers use the same limit code and therefore share one format and unit.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "limit %1, last reading %2",
                                 "%1 is a limit with its unit, %2 a reading with its unit"))
        .arg(limitValueText(s, units, limit.code, limit.limit),
             limitValueText(s, units, limit.code, limit.reading));
}

} // namespace

std::optional<QString> runEndText(const S& s, const DisplayUnits& units,
                                  const std::optional<RunEndReason>& reason,
                                  const std::optional<RunEndLimit>& limit)
{
    if (!reason)
        return std::nullopt;
    // Figures need both a reason that counts as a limit cut and a limit to go with it. A limit cut
    // that comes without one still gets its plain reason, "Stopped: a reading went past its
    // limit".
    if (!isLimitCut(*reason) || !limit)
        return runEndReasonText(s, *reason);
    const QString label = seriesLabel(s, limitSeries(limit->code));
    const QString figures = limitFigures(s, units, *limit);
    const QString at = formatSpan(s, limit->atSeconds);
    // The low-voltage cut keeps its own reason text, since the pack stays below its limit while
    // limitStopText says a reading went past one. For 8.00 A, 9.31 A and 65 s the bracket reads
    // "(limit 8.00 A, last reading 9.31 A, at 1 m 05 s)".
    if (*reason != RunEndReason::benchLimitCut)
        return s
            .text(QT_TRANSLATE_NOOP3("S", "%1 (%2, at %3)",
                                     "%1 is why a program stopped, %2 the limit's figures, %3 "
                                     "the time into the run"))
            .arg(*reason == RunEndReason::lowVoltage ? runEndReasonText(s, *reason)
                                                     : limitStopText(s, limit->code),
                 figures, at);
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "Stopped: %1 went past the limit set for this device and the "
                                 "bench put the motor down itself (%2, at %3)",
                                 "%1 is a series label, %2 the limit's figures, %3 the time into "
                                 "the run"))
        .arg(label, figures, at);
}

QString runEndLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Why it stopped", "label: why a run ended"));
}

// The cases mirror those of runEndReasonText, so a new reason needs an entry in both.
QString runEndBadge(const S& s, RunEndReason reason)
{
    switch (reason) {
    case RunEndReason::benchRefusedThrottle:
        return s.text(QT_TRANSLATE_NOOP3("S", "Throttle refused", "badge: why a run ended"));
    case RunEndReason::benchFault:
        return s.text(QT_TRANSLATE_NOOP3("S", "Bench fault", "badge: why a run ended"));
    case RunEndReason::limitCut:
        return s.text(QT_TRANSLATE_NOOP3("S", "Limit cut", "badge: why a run ended"));
    case RunEndReason::benchLimitCut:
        return s.text(QT_TRANSLATE_NOOP3("S", "Cut by bench", "badge: why a run ended"));
    case RunEndReason::lowVoltage:
        return s.text(QT_TRANSLATE_NOOP3("S", "Low voltage", "badge: why a run ended"));
    }
    Q_UNREACHABLE();
}

std::optional<QString> limitCutText(const S& s, const DisplayUnits& units, quint32 analizerWord,
                                    const std::optional<RunEndLimit>& limit)
{
    QStringList labels;
    // Walks single bits from the lowest warning to the highest, so labels come out in bit order
    // and bits outside this range are ignored. The two constants must stay the ends of the range,
    // and the upper one below bit 31, where the shift would wrap to 0 and the loop would not end.
    for (quint32 bit = AnalizerStatus::WarnBatteryLow; bit <= AnalizerStatus::WarnOverThrust;
         bit <<= 1) {
        if (analizerWord & bit) {
            // A set bit without a label is skipped, so the list can stay empty even though a
            // warning bit is set.
            if (std::optional<QString> label = benchWarningLabel(s, bit))
                labels.append(*label);
        }
    }
    if (labels.isEmpty())
        return std::nullopt;
    if (limit)
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "%1 (%2) — the bench put the motor down itself. Arming "
                                     "again clears the warning.",
                                     "%1 lists the bench's warnings, %2 the limit's figures"))
            .arg(labels.join(QStringLiteral(", ")), limitFigures(s, units, *limit));
    return s
        .text(QT_TRANSLATE_NOOP3(
            "S", "%1 — the bench put the motor down itself. Arming again clears the warning.",
            "%1 lists the bench's warnings"))
        .arg(labels.join(QStringLiteral(", ")));
}

} // namespace corvane

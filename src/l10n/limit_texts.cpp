#include "limit_texts.h"

#include "bench_texts.h"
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

QString runEndReasonText(const S& s, RunEndReason reason)
{
    switch (reason) {
    case RunEndReason::benchRefusedThrottle:
        return s.text(
            QT_TRANSLATE_NOOP3("S", "Stopped: bench refused throttle", "why a program stopped"));
    }
    Q_UNREACHABLE();
}

std::optional<QString> limitCutText(const S& s, quint32 analizerWord)
{
    QStringList labels;
    for (quint32 bit = AnalizerStatus::WarnBatteryLow; bit <= AnalizerStatus::WarnOverThrust;
         bit <<= 1) {
        if (analizerWord & bit) {
            if (std::optional<QString> label = benchWarningLabel(s, bit))
                labels.append(*label);
        }
    }
    if (labels.isEmpty())
        return std::nullopt;
    return s
        .text(QT_TRANSLATE_NOOP3(
            "S", "%1 — the bench put the motor down itself. Arming again clears the warning.",
            "%1 lists the bench's warnings"))
        .arg(labels.join(QStringLiteral(", ")));
}

} // namespace corvane

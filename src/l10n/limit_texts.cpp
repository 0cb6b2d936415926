#include "limit_texts.h"

#include "bench_texts.h"
#include "protocol/analizer_status.h"
#include "run_texts.h"

#include <array>

#include <QStringList>

namespace corvane {

std::optional<MetricSeries> limitSeries(const QString& code)
{
    struct CodeSeries {
        const char* code;
        MetricSeries series;
    };
    static constexpr std::array<CodeSeries, 5> table{{
        {"current", MetricSeries::current},
        {"rpm", MetricSeries::rpm},
        {"thrust", MetricSeries::thrust},
        {"esc_temp", MetricSeries::escTemp},
        {"motor_temp", MetricSeries::motorTemp},
    }};
    for (const CodeSeries& entry : table) {
        if (code == QLatin1String(entry.code))
            return entry.series;
    }
    return std::nullopt;
}

std::optional<QString> limitWarningText(const S& s, const QString& code)
{
    const std::optional<MetricSeries> series = limitSeries(code);
    if (!series)
        return std::nullopt;
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "%1 is past the limit set for this device. Nothing has been "
                                 "stopped — the throttle is still yours.",
                                 "%1 is a series label"))
        .arg(seriesLabel(s, *series));
}

std::optional<QString> limitStopText(const S& s, const QString& code)
{
    const std::optional<MetricSeries> series = limitSeries(code);
    if (!series)
        return std::nullopt;
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Stopped: %1 went past the limit set for this device",
                                 "%1 is a series label"))
        .arg(seriesLabel(s, *series));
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

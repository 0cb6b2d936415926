/*
 * Turns a run's device and a metric series into words from the passed catalogue.
 */
#include "run_texts.h"

#include <array>

namespace corvane {

QString deviceLabel(const S& s, const AnalysisRun& run)
{
    const QString label = run.deviceLabel();
    // noProfile is a marker compared by value and replaced with the catalogue's text; any other
    // label is shown untranslated.
    return label == AnalysisRun::noProfile ? s.reportNoDevice() : label;
}

QString seriesLabel(const S& s, MetricSeries series)
{
    // Indexed by the MetricSeries value, so the order here must match that enum.
    static constexpr std::array<S::Entry, 8> labels{{
        QT_TRANSLATE_NOOP3("S", "Throttle", "series"),
        QT_TRANSLATE_NOOP3("S", "Voltage", "series"),
        QT_TRANSLATE_NOOP3("S", "Current", "series"),
        QT_TRANSLATE_NOOP3("S", "Power", "series"),
        QT_TRANSLATE_NOOP3("S", "Speed", "series"),
        QT_TRANSLATE_NOOP3("S", "Thrust", "series"),
        QT_TRANSLATE_NOOP3("S", "ESC temp", "series"),
        QT_TRANSLATE_NOOP3("S", "Motor temp", "series"),
    }};
    return s.text(labels.at(size_t(series)));
}

} // namespace corvane

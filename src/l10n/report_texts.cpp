/*
 * Supplies the wording of the PDF report: fixed texts by position in a table, and short phrases
 * built around a value or chosen by the kind of run. Its entries carry their own translator notes,
 * so a sentence that also appears on the report page is a separate catalogue entry and has to be
 * edited in both places.
 */
#include "report_texts.h"

#include <array>

namespace corvane {

QString reportText(const S& s, ReportText text)
{
    // The order must match ReportText exactly, because the enumerator's value is the index:
    // noSettings is 8 and picks the ninth entry. A new enumerator needs its text at the same
    // position and the array size raised.
    static constexpr std::array<S::Entry, 12> entries{{
        QT_TRANSLATE_NOOP3("S",
                           "Recovered after an interruption — the bench stopped reporting before "
                           "this run reached its end, so it is shorter than the settings below "
                           "ask for.",
                           "report"),
        QT_TRANSLATE_NOOP3("S", "Bench", "report key fact"),
        QT_TRANSLATE_NOOP3("S", "Run", "report key fact"),
        QT_TRANSLATE_NOOP3("S", "Throttle points", "report key fact"),
        QT_TRANSLATE_NOOP3("S", "Duration", "report key fact"),
        QT_TRANSLATE_NOOP3("S", "Findings", "report section"),
        QT_TRANSLATE_NOOP3("S", "This run produced no figures.", "report"),
        QT_TRANSLATE_NOOP3("S", "What the run was asked to do", "report section"),
        QT_TRANSLATE_NOOP3("S",
                           "This report was recorded before the app kept a run's settings, so "
                           "what it was asked to do is not part of it.",
                           "report"),
        QT_TRANSLATE_NOOP3("S", "Recorded parameters", "report section"),
        QT_TRANSLATE_NOOP3("S", "Not reported by the bench in this run", "report"),
        QT_TRANSLATE_NOOP3("S", "Nothing was recorded for this chart.", "report"),
    }};
    return s.text(entries.at(size_t(text)));
}

QString reportNoSettings(const S& s, AnalyzeMode mode)
{
    // Manual runs are caught first because the general text blames the report's age, which would
    // be untrue of a run that never had settings.
    if (mode == AnalyzeMode::manual)
        return s.text(QT_TRANSLATE_NOOP3(
            "S", "This run was driven by hand: the operator set the throttle, no program did.",
            "report"));
    return reportText(s, ReportText::noSettings);
}

QString reportAverage(const S& s, const QString& value)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "average %1", "report: mean of a recorded parameter"))
        .arg(value);
}

QString paramUnit(const S& s, const QString& unit)
{
    // Seconds are the one unit translated here; anything else, an empty unit included, comes back
    // unchanged.
    if (unit == QLatin1String("s"))
        return s.text(QT_TRANSLATE_NOOP3("S", "s", "unit: seconds"));
    // "%" is written the same in every language.
    return unit;
}

} // namespace corvane

/*
 * Supplies the wording around the chart cards: fixed texts looked up by ChartViewText, and
 * subtitles and time labels filled in from values the caller passes. Templates are translated
 * first and filled afterwards, so the program name and numbers never become part of the lookup.
 */
#include "chart_view_texts.h"

#include <array>

namespace corvane {

QString chartViewText(const S& s, ChartViewText text)
{
    // Entries stand in the order of ChartViewText, whose value is the index. Neighbouring string
    // literals join into one text, so an entry may take several lines: idle is 7 and picks "Start
    // a test and its readings are plotted here."
    static constexpr std::array<S::Entry, 12> entries{{
        QT_TRANSLATE_NOOP3("S", "The bench did not report these readings in this run.",
                           "chart without data"),
        QT_TRANSLATE_NOOP3("S", "Test chart", "card title"),
        QT_TRANSLATE_NOOP3("S", "Nothing recorded yet.", "run chart subtitle"),
        QT_TRANSLATE_NOOP3("S", "Each line across its own range", "chart axis of several series"),
        QT_TRANSLATE_NOOP3("S", "Nothing on the chart. Tick a reading to plot it.", "run chart"),
        QT_TRANSLATE_NOOP3("S", "The bench reported none of the ticked readings in this run.",
                           "run chart"),
        QT_TRANSLATE_NOOP3("S", "Waiting for the first samples of the run.", "run chart"),
        QT_TRANSLATE_NOOP3("S", "Start a test and its readings are plotted here.", "run chart"),
        QT_TRANSLATE_NOOP3("S", "Smoothed", "chart drawing mode"),
        QT_TRANSLATE_NOOP3("S", "Raw", "chart drawing mode"),
        QT_TRANSLATE_NOOP3("S", "Drawing the filtered signal. Exports stay raw.",
                           "chart drawing mode"),
        QT_TRANSLATE_NOOP3("S", "Drawing every reading as the bench sent it.",
                           "chart drawing mode"),
    }};
    // A value beyond the twelve entries throws std::out_of_range.
    return s.text(entries.at(size_t(text)));
}

QString recordingSubtitle(const S& s, const QString& program)
{
    // The program name is inserted as given, so it must already be in the language wanted.
    return s.text(QT_TRANSLATE_NOOP3("S", "Recording %1", "run chart subtitle; %1 the program"))
        .arg(program);
}

QString lastRunSubtitle(const S& s, const QString& program, const QString& when, qint64 seconds,
                        qint64 samples)
{
    // The four values go in with one arg() call, which fills all markers in a single pass. Chained
    // calls would search text already inserted, and a program name containing "%2" would swallow
    // the start time. That overload takes strings, hence the QString::number calls.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Last %1 · %2 · %3 s · %4 samples",
                                 "run chart subtitle; %1 the program, %2 its start, %3 its "
                                 "length in seconds, %4 its number of samples"))
        .arg(program, when, QString::number(seconds), QString::number(samples));
}

QString secondsLabel(const S& s, qint64 seconds)
{
    // Whole seconds are shown without conversion to minutes, so 90 reads "90s".
    return s.text(QT_TRANSLATE_NOOP3("S", "%1s", "time axis label in seconds"))
        .arg(QString::number(seconds));
}

} // namespace corvane

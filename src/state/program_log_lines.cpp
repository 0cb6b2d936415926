/*
 * Builds the log's sentences from plain values, keeping no state: each method formats its
 * arguments and returns the text. Settings go through JSON, while percents and seconds are rounded
 * to one decimal.
 */
#include "program_log_lines.h"

#include "domain/format_fixed.h"
#include "domain/json.h"

#include <QStringList>

namespace corvane {

namespace {

// A setting as its report stores it, so the log and the file read alike (5 and 5.0 differ).
QString settingText(const WireNumber& value)
{
    const Json json = value.isInteger() ? Json(value.toInt()) : Json(value.toDouble());
    return toQString(json.dump());
}

QString percent(double value)
{
    return formatFixed(value, 1) + QStringLiteral(" %");
}

} // namespace

QString ProgramLogLines::started(AnalyzeMode mode, const ParamValues& params)
{
    // A program without settings gets its own sentence, as the other form would end in a colon
    // with nothing after it.
    if (params.isEmpty())
        return QStringLiteral("Program %1 started.").arg(analyzeModeName(mode));
    QStringList settings;
    for (const auto& [key, value] : params.entries())
        settings.append(key + QLatin1Char(' ') + settingText(value));
    // Both texts go in with one arg call, so a percent sign inside a setting is not taken for a
    // place marker.
    return QStringLiteral("Program %1 started: %2.")
        .arg(analyzeModeName(mode), settings.join(QStringLiteral(", ")));
}

QString ProgramLogLines::step(int index, int count, const ThrottleSegment& segment)
{
    // The index counts from zero: index 1 of 7 reads "Step 2 of 7".
    const QString head = QStringLiteral("Step %1 of %2: throttle ").arg(index + 1).arg(count);
    const QString seconds = formatFixed(segment.seconds, 1) + QStringLiteral(" s.");
    // Equal ends mean a held throttle, so one percent is enough.
    if (segment.from == segment.to)
        return head + percent(segment.to) + QStringLiteral(" for ") + seconds;
    return head +
           QStringLiteral("from %1 to %2 over ").arg(percent(segment.from), percent(segment.to)) +
           seconds;
}

QString ProgramLogLines::paused()
{
    return QStringLiteral("Program paused.");
}

QString ProgramLogLines::resumed()
{
    return QStringLiteral("Program resumed.");
}

QString ProgramLogLines::ended(RunEnd end, const std::optional<LimitCode>& code)
{
    switch (end) {
    case RunEnd::finished:
        return QStringLiteral("Program finished.");
    case RunEnd::stopped:
        return QStringLiteral("Program stopped.");
    case RunEnd::limit:
        // Tested before the general case, which would call it a passed limit; the runner gives
        // this code when the pack stays below its floor.
        if (code == LimitCode::voltage)
            return QStringLiteral("Program cut: the pack stayed below its low-voltage cut.");
        return code ? QStringLiteral("Program cut: the %1 limit was passed.")
                          .arg(limitCodeName(*code))
                    : QStringLiteral("Program cut by the bench.");
    case RunEnd::throttleRefused:
        return QStringLiteral("Program stopped: the bench refused a throttle command.");
    }
    // Reached only by a value outside the cases above.
    return {};
}

QString ProgramLogLines::saved(const QString& fileName)
{
    return QStringLiteral("Report saved as %1.").arg(fileName);
}

} // namespace corvane

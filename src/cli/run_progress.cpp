/*
 * Shows how far a run has come, as a line redrawn in place on a terminal or as separate lines
 * elsewhere. `progressLine` builds the text from one snapshot and keeps no state;
 * `ProgressDisplay` decides when to write it. The display remembers when it last wrote, which
 * limit it showed and whether a live line is on screen. Messages should go through `note` while a
 * live line stands, and `finish` closes that line at the end.
 */
#include "run_progress.h"

#include "domain/metric_series.h"
#include "l10n/chart_texts.h"
#include "l10n/cli_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/run_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QStringList>

namespace corvane::cli {

namespace {

constexpr int barWidth = 24;

QString bar(std::optional<double> fraction)
{
    // Clamping keeps both repeat counts between 0 and 24: 0.5 gives 12 marks and 12 dashes, 1.2
    // gives 24 marks. Without a fraction the bar is all dashes.
    const int filled = fraction ? int(std::lround(std::clamp(*fraction, 0.0, 1.0) * barWidth)) : 0;
    return QStringLiteral("[%1%2]").arg(QString(filled, u'#'), QString(barWidth - filled, u'-'));
}

QString readings(const S& s, const TelemetrySample& sample, const DisplayUnits& units)
{
    static constexpr std::array<MetricSeries, 6> shown{
        MetricSeries::throttle, MetricSeries::thrust,  MetricSeries::rpm,
        MetricSeries::current,  MetricSeries::voltage, MetricSeries::escTemp};
    QStringList parts;
    for (const MetricSeries series : shown) {
        parts.append(QStringLiteral("%1 %2").arg(format(series, readingOf(series, sample), units),
                                                 seriesUnit(s, units, series)));
    }
    return parts.join(QStringLiteral("  "));
}

} // namespace

QString progressLine(const S& s, const ProgressSnapshot& snapshot, bool withBar,
                     const DisplayUnits& units)
{
    QStringList parts;
    // An expected time of zero gives no fraction, which avoids dividing by zero; the percentage is
    // then left out and the bar stays empty.
    const std::optional<double> fraction =
        snapshot.expectedSeconds && *snapshot.expectedSeconds > 0
            ? std::optional<double>(snapshot.elapsedSeconds / *snapshot.expectedSeconds)
            : std::nullopt;
    if (withBar)
        parts.append(bar(fraction));
    // The number is padded to three places so that the text after it does not shift as it grows.
    // 30 of 120 seconds gives " 25%", and a run past its expected time stays at 100% while the
    // elapsed time goes on.
    if (fraction)
        parts.append(
            QStringLiteral("%1%").arg(std::lround(std::clamp(*fraction, 0.0, 1.0) * 100), 3));
    const QString elapsed = formatSpan(s, snapshot.elapsedSeconds);
    parts.append(snapshot.expectedSeconds
                     ? cliElapsedOf(s, elapsed, formatSpan(s, *snapshot.expectedSeconds))
                     : elapsed);
    QString line = parts.join(QStringLiteral("  "));
    if (snapshot.latest)
        line += QStringLiteral("  |  ") + readings(s, *snapshot.latest, units);
    if (snapshot.limitCode) {
        line += QStringLiteral("  ! ") +
                cliPastLimit(s, seriesLabel(s, limitSeries(*snapshot.limitCode)));
    }
    return line;
}

// A column count of zero or less selects plain lines. The stream is used by each later call, so it
// must outlive the display.
ProgressDisplay::ProgressDisplay(QTextStream& stream, const S& s, int terminalColumns,
                                 const DisplayUnits& units)
    : m_stream(stream), m_s(s), m_terminalColumns(terminalColumns), m_units(units)
{
}

void ProgressDisplay::show(const ProgressSnapshot& snapshot)
{
    // A limit that appears, changes or goes away is shown at once, without waiting for the
    // interval.
    const bool limitChanged = snapshot.limitCode != m_lastLimit;
    // A terminal line is cheap to redraw, but in virtual time an hour passes in seconds: a
    // quarter of a second of run time between redraws keeps the terminal from flooding.
    const bool terminal = m_terminalColumns > 0;
    const double every = terminal ? 0.25 : plainEverySeconds;
    // The interval counts from the last line shown, in run time. On a terminal, after a line at
    // 10.00 s a snapshot at 10.20 s is skipped and one at 10.26 s is drawn; the first snapshot
    // always is.
    const bool due =
        !m_lastShownAt || snapshot.elapsedSeconds - *m_lastShownAt >= every || limitChanged;
    if (!due)
        return;
    m_lastShownAt = snapshot.elapsedSeconds;
    m_lastLimit = snapshot.limitCode;
    const QString line = progressLine(m_s, snapshot, terminal, m_units);
    if (terminal) {
        // Back to the line's start, the new text, then erase what a longer line left. The
        // last column stays free: writing into it wraps on some terminals.
        m_stream << '\r' << line.left(m_terminalColumns - 1) << "\x1b[K";
        m_liveShown = true;
    } else {
        m_stream << line << '\n';
    }
    m_stream.flush();
}

// The live line is erased first, or the message would be appended to it. With plain lines there is
// nothing to erase and the interval runs on.
void ProgressDisplay::note(const QString& line)
{
    clearLive();
    m_stream << line << '\n';
    m_stream.flush();
}

// Ends the live line with a line feed, so its last state stays on screen and later output starts
// below it. Clearing the flag keeps a second call from adding an empty line.
void ProgressDisplay::finish()
{
    if (m_liveShown)
        m_stream << '\n';
    m_liveShown = false;
    m_stream.flush();
}

void ProgressDisplay::clearLive()
{
    if (!m_liveShown)
        return;
    m_stream << "\r\x1b[K";
    m_liveShown = false;
    // The next show() draws the live line again at once.
    m_lastShownAt.reset();
}

} // namespace corvane::cli

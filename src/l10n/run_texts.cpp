/*
 * Turns domain values of a run into display text: its device, how it ended, its motor profile and
 * its measured series. Fixed words come from the catalogue, partly through the command-line
 * report's texts, so both places word a run's ending alike.
 */
#include "run_texts.h"

#include "cli_report_texts.h"

#include <array>

#include <QLocale>
#include <QStringList>

namespace corvane {

QString deviceLabel(const S& s, const AnalysisRun& run)
{
    const QString label = run.deviceLabel();
    // The run hands back the marker noProfile when it has no profile; it is swapped for the
    // translated wording here and is not meant for display.
    return label == AnalysisRun::noProfile ? s.reportNoDevice() : label;
}

QString runStatusText(const S& s, const AnalysisRun& run)
{
    // Interruption is tested first, so an interrupted run reads as recovered whatever completed()
    // says.
    if (run.interrupted())
        return cliReportText(s, CliReportText::recovered);
    return cliReportText(s,
                         run.completed() ? CliReportText::ranToEnd : CliReportText::stoppedEarly);
}

QString profileSummary(const S& s, const MotorProfile& profile)
{
    const auto shortest = [](double value) {
        // Shortest form drops needless zeros: 5.0 reads "5" and 4.5 reads "4.5".
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    };
    QStringList pieces;
    // An unknown KV leaves its piece out, and joining afterwards keeps a stray separator from
    // appearing.
    if (const auto kv = profile.knownKv())
        pieces.append(QString::number(*kv) + QStringLiteral(" KV"));
    pieces.append(
        s.text(QT_TRANSLATE_NOOP3("S", "%1×%2 %3-blade", "propeller: diameter, pitch, blade count"))
            .arg(shortest(profile.diameter), shortest(profile.pitch),
                 QString::number(profile.blades)));
    // "6S" reads the same in every language the product speaks.
    if (profile.cells > 0)
        pieces.append(QString::number(profile.cells) + QLatin1Char('S'));
    return pieces.join(QStringLiteral(" · "));
}

QString seriesLabel(const S& s, MetricSeries series)
{
    // The position in this table is the numeric value of the MetricSeries, so entries must stay in
    // the enum's order; a swap would mislabel series without any error.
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
    // at() checks the range: a value of 8 or more throws std::out_of_range instead of reading past
    // the table.
    return s.text(labels.at(size_t(series)));
}

} // namespace corvane

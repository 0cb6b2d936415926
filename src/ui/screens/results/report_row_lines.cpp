/*
 * Turns the model roles of a run, or of the first run of a day, into the finished texts the
 * results list shows. Optional lines stay unset rather than empty, so that a reader can tell a
 * missing line from a blank one.
 */
#include "report_row_lines.h"

#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "l10n/s.h"
#include "ui/models/report_filter_model.h"
#include "ui/models/reports_model.h"

namespace corvane {

// Gives four entries while the kind line is set and three once a filter has removed it, so the
// third line has no fixed index.
QStringList ReportRowLines::texts() const
{
    QStringList lines{time, title};
    if (second)
        lines.append(*second);
    lines.append(third);
    return lines;
}

ReportRowLines ReportRowLines::of(const S& s, const QModelIndex& index, bool filtered,
                                  bool deviceFiltered)
{
    ReportRowLines lines;
    lines.time = index.data(ReportsModel::ClockRole).toString();
    const QString name = index.data(ReportsModel::NameRole).toString();
    const QString kind = index.data(ReportsModel::KindLabelRole).toString();
    if (!name.isEmpty())
        lines.title = name;
    else
        lines.title = deviceFiltered ? kind : index.data(ReportsModel::DeviceRole).toString();
    if (!filtered)
        lines.second = kind;
    QStringList third;
    const QVariant headline = index.data(ReportsModel::HeadlineLabelRole);
    // A run without a headline starts its third line with the samples. With the label "Max" and
    // the display text "3.2" it reads "Max 3.2 · samples · duration".
    if (headline.isValid())
        third.append(headline.toString() + QLatin1Char(' ') +
                     index.data(ReportsModel::HeadlineDisplayRole).toString());
    third.append(resultsSamples(s, index.data(ReportsModel::SamplesRole).toLongLong()));
    third.append(index.data(ReportsModel::DurationTextRole).toString());
    lines.third = third.join(QStringLiteral(" · "));
    lines.completed = index.data(ReportsModel::CompletedRole).toBool();
    if (const QVariant badge = index.data(ReportsModel::EndBadgeRole); badge.isValid())
        lines.endBadge = badge.toString();
    return lines;
}

// The index has to be the row that opens the day, since the heading takes both its date and the
// day's count from that row.
DayHeading DayHeading::of(const S& s, const QModelIndex& firstOfDay, const QDateTime& now)
{
    const QDateTime firstStart = firstOfDay.data(ReportsModel::StartRole).toDateTime();
    const qint64 count = firstOfDay.data(ReportFilterModel::DayCountRole).toLongLong();
    return {formatDayHeading(s, firstStart, now),
            s.reportsLogReports(count) + QStringLiteral(" · ") + formatDate(s, firstStart)};
}

} // namespace corvane

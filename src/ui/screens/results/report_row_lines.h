#pragma once

#include <optional>

#include <QDateTime>
#include <QModelIndex>
#include <QString>
#include <QStringList>

namespace corvane {

class S;

// What one stored run's row in the results list reads: its start time, what it was, its
// headline and size, whether its program ran to the end, and why it stopped when something
// stopped it.
struct ReportRowLines {
    QString time;
    QString title;
    // The kind of test, shown while no filter narrows the list.
    std::optional<QString> second;
    QString third;
    bool completed = false;
    // Why the run stopped, beside the title; none for most runs.
    std::optional<QString> endBadge;

    // The time, the title, the second line when shown and the third.
    QStringList texts() const;

    // The lines of a row of the results list (ReportFilterModel). With a device filter on,
    // an unnamed run is titled by its test rather than by the one device; with any filter
    // on, the kind is not repeated on every row.
    static ReportRowLines of(const S& s, const QModelIndex& index, bool filtered,
                             bool deviceFiltered);
};

// The heading over one calendar day's runs: "Today", "Yesterday" or the day, and beneath it
// how many reports it holds and the date.
struct DayHeading {
    QString title;
    QString subtitle;

    // For the row that opens its day in the results list.
    static DayHeading of(const S& s, const QModelIndex& firstOfDay, const QDateTime& now);
};

} // namespace corvane

/*
 * Turns the soak's counters into a plain text table with one label and value per line. The totals
 * of runs and faults are not stored: they are summed while the entries are printed, so each
 * follows its own breakdown.
 */
#include "soak_stats.h"

#include <QStringList>

namespace corvane::soak {

QString SoakStats::text() const
{
    QString out;
    const auto line = [&out](const QString& label, const QString& value) {
        // A label is padded to 40 characters, so "kills" gets 35 spaces before its value; a longer
        // label is not cut but pushes its value to the right.
        out += label.leftJustified(40, QLatin1Char(' ')) + value + QLatin1Char('\n');
    };
    line(QStringLiteral("virtual hours"), QString::number(virtualHours, 'f', 2));
    int total = 0;
    // The maps iterate in key order, so kinds and outcomes come out sorted. Three finished runs
    // and one stopped run of a kind print as "3 finished, 1 stopped" and add 4 to the total.
    for (const auto& [kind, outcomes] : runs) {
        QStringList parts;
        for (const auto& [outcome, count] : outcomes) {
            parts << QStringLiteral("%1 %2").arg(count).arg(outcome);
            total += count;
        }
        line(QStringLiteral("runs: ") + kind, parts.join(QStringLiteral(", ")));
    }
    line(QStringLiteral("runs in all"), QString::number(total));
    line(QStringLiteral("manual sessions"), QString::number(manualSessions));
    line(QStringLiteral("samples recorded"), QString::number(samples));
    int faults = 0;
    for (const auto& [kind, count] : faultsInjected) {
        line(QStringLiteral("fault: ") + kind, QString::number(count));
        faults += count;
    }
    line(QStringLiteral("faults in all"), QString::number(faults));
    line(QStringLiteral("reconnects"), QString::number(reconnects));
    line(QStringLiteral("uploads started"), QString::number(uploadsStarted));
    line(QStringLiteral("uploads cancelled"), QString::number(uploadsCancelled));
    line(QStringLiteral("uploads completed"), QString::number(uploadsCompleted));
    line(QStringLiteral("uploads failed by faults"), QString::number(uploadsFailed));
    line(QStringLiteral("kills"), QString::number(kills));
    line(QStringLiteral("recoveries checked"), QString::number(recoveries));
    line(QStringLiteral("application restarts"), QString::number(restarts));
    line(QStringLiteral("reports not saved, kept in journals"), QString::number(unsavedInJournal));
    line(QStringLiteral("of those, recovered at a start"), QString::number(unsavedRecovered));
    line(QStringLiteral("runs the disk kept nowhere"), QString::number(unsavedNowhere));
    // The cast keeps the fraction: 1572864 bytes print as 1.5.
    line(QStringLiteral("peak RSS (MiB)"),
         QString::number(double(peakRssBytes) / 1048576.0, 'f', 1));
    line(QStringLiteral("broken invariants"), QString::number(breaches));
    return out;
}

} // namespace corvane::soak

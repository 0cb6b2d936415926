#pragma once

#include "l10n/s.h"
#include "report_entry.h"
#include "stored_report.h"

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace corvane {
class Clock;
}

namespace corvane::cli {

// Finds the run an operator named. REPORT is a path to a report file (it names an existing
// file, holds a path separator or ends in ".json"), or a stored report's base name, or an
// unambiguous start of one; an exact name wins over longer names it starts.
class ReportLookup {
public:
    // The folder is listed only when a REPORT is not a path, and at most once; only the
    // report found is read whole.
    ReportLookup(QString folder, const Clock& clock, const S& s);

    // Throws ReportCommandException: badUsage when no stored report or more than one fits,
    // naming the candidates; fileFailure when a path cannot be read as a report.
    StoredReport find(const QString& report);

private:
    const std::vector<ReportEntry>& stored();
    const ReportEntry& byName(const QString& report);

    QString m_folder;
    const Clock& m_clock;
    const S& m_s;
    std::optional<std::vector<ReportEntry>> m_stored;
};

// Reads one report file. Throws ReportCommandException (fileFailure) when it cannot be read
// or does not hold a run.
StoredReport readReportFile(const QString& path, const S& s);

// The bytes of one report file, refused unread when it is no regular file or larger than a
// report can be. Throws ReportCommandException (fileFailure).
QByteArray readReportBytes(const QString& path, const S& s);
// The run a report's bytes hold; `path` names them in the message. Throws
// ReportCommandException (fileFailure) when they hold none.
AnalysisRun runOfReportBytes(const QByteArray& bytes, const QString& path, const S& s);

} // namespace corvane::cli

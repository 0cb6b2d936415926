#pragma once

#include "domain/display_units.h"
#include "domain/flight_controller_settings.h"
#include "l10n/s.h"
#include "state/report_list.h"

#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace corvane {

class DesktopShare;
class FileDialogs;

// The per-sample table, the settled steps' table, or the whole report.
enum class ReportFormat { csv, stepsCsv, pdf };

// How an export or a share ended; the report page turns it into a notice.
struct ExportOutcome {
    enum class Kind {
        saved,         // written to `path` (and, for a share, handed over)
        failed,        // nothing usable written; `message` says why
        handoffFailed, // written to `path`, but nothing on the desktop took it
        cancelled,     // the operator closed the save dialog
    };

    Kind kind = Kind::cancelled;
    QString path{};
    QString message{};

    static ExportOutcome savedTo(QString path) { return {Kind::saved, std::move(path), {}}; }
    static ExportOutcome failure(QString message) { return {Kind::failed, {}, std::move(message)}; }
    static ExportOutcome notHandedOver(QString path)
    {
        return {Kind::handoffFailed, std::move(path), {}};
    }
    static ExportOutcome cancelledByOperator() { return {}; }
};

// Writes one run to a file the operator chooses: the samples or the settled steps as CSV (with
// a UTF-8 byte-order mark) or the whole report as PDF; or writes the PDF to the user's share folder
// and hands it to the desktop. The file is built and written away from the event loop, whole or not
// at all: a failed write leaves nothing at the target. Every path ends in an outcome; nothing
// throws.
class ReportExport {
public:
    ReportExport(FileDialogs& dialogs, DesktopShare& share) : m_dialogs(dialogs), m_share(share) {}

    // `baseName` is the report's file name without its extension; `reportsFolder` receives a
    // file whose chosen name has no folder.
    QCoro::Task<ExportOutcome> save(QWidget* parent, StoredRun run, QString baseName,
                                    std::optional<QString> reportsFolder, ReportFormat format,
                                    const S& s);
    QCoro::Task<ExportOutcome> share(StoredRun run, QString baseName, const S& s);

    // The aircraft and controller the PDF's "For the flight controller" is for, from the next
    // export on.
    void setFlightController(const FlightControllerSettings& settings)
    {
        m_flightController = settings;
    }

    // The units the PDF and the steps CSV show, from the next export on; the per-sample CSV
    // keeps grams and degrees Celsius.
    void setUnits(const DisplayUnits& units) { m_units = units; }

private:
    FileDialogs& m_dialogs;
    DesktopShare& m_share;
    FlightControllerSettings m_flightController;
    DisplayUnits m_units;
};

} // namespace corvane

#pragma once

#include "l10n/s.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvane {
class RunArchive;
}

namespace corvane::cli {

// What putting a folder's reports into the archive did.
struct ArchiveImport {
    qint64 added = 0;
    qint64 alreadyThere = 0;
    // One line for each file that could not be read as a report; it was left out.
    QStringList failures;
};

// Puts every report file (*.json) of `folder`, not of its subfolders, into the archive, in
// transactions of many reports each. A file that is no report is left out with its line; a
// run the archive holds already is counted and kept once, so importing a folder twice adds
// nothing the second time. Throws ReportCommandException (fileFailure) when the folder
// cannot be listed, ArchiveUnavailableException when the archive cannot take the reports:
// the transactions committed until then stay.
ArchiveImport importReportFolder(RunArchive& archive, const QString& folder, const S& s);

} // namespace corvane::cli

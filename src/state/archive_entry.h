#pragma once

#include "archived_run.h"

#include <QByteArray>
#include <QtGlobal>

namespace corvane {

class AnalysisRun;
class RunSummary;

// A report on its way into the archive: its bytes, unchanged, and the index row read from
// them. The row's id is 0 until the archive gives one.
struct ArchiveEntry {
    QByteArray reportJson;
    ArchivedRun row;
    qint64 startMicros = 0;

    // Throws ArchiveUnavailableException (notARun) when the bytes are not a run.
    static ArchiveEntry of(QByteArray reportJson);
    static ArchivedRun rowOf(const RunSummary& summary);
    // The run the bytes hold, read as a report file is; throws as of() does.
    static AnalysisRun runOf(const QByteArray& reportJson);
};

} // namespace corvane

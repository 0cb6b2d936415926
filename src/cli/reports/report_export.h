#pragma once

#include "domain/analysis_run.h"
#include "domain/display_units.h"
#include "export_targets.h"
#include "l10n/s.h"

#include <QStringList>

namespace corvane::cli {

// What an export did: the files it wrote, and one line for each it could not write.
struct ExportOutcome {
    QStringList written;
    QStringList failures;
};

// Writes the PDF report (in the catalogue's language, with the run's charts) and the CSV
// table (UTF-8 with a byte-order mark) where `targets` asks for them. Each file is written
// whole or not at all: a failure leaves nothing at its path. Needs a QGuiApplication for the
// PDF's fonts.
// The PDF shows thrust and temperatures in `units`; the per-sample CSV keeps grams and °C.
ExportOutcome exportRunFiles(const AnalysisRun& run, const ExportTargets& targets, const S& s,
                             const DisplayUnits& units = {});

} // namespace corvane::cli

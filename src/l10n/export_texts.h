#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The save dialog's file types for a run's export.
QString exportPdfFileType(const S& s);
QString exportCsvFileType(const S& s);
QString exportStepsCsvFileType(const S& s);
// Where a report could be written to none of the folders.
QString noStorageText(const S& s);
// The folder a shared file goes to could not be made.
QString folderNotCreatedText(const S& s, const QString& folder);

} // namespace corvane

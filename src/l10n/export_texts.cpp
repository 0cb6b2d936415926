/*
 * Words the export file types and the storage messages, looking each English source text up
 * through s.text on every call.
 */
#include "export_texts.h"

namespace corvane {

QString exportPdfFileType(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Save the report as a PDF, charts and all"));
}

QString exportCsvFileType(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Save the telemetry as a spreadsheet"));
}

QString exportStepsCsvFileType(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Save the settled steps as a spreadsheet"));
}

QString noStorageText(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "No storage on this platform — reports last for the session only."));
}

QString folderNotCreatedText(const S& s, const QString& folder)
{
    // The folder goes in after translation, so a translator can place %1 anywhere in the sentence.
    return s.text(QT_TRANSLATE_NOOP("S", "the folder %1 cannot be created")).arg(folder);
}

} // namespace corvane

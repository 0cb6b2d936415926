/*
 * Runs an export as one coroutine: it asks for a path, completes a relative one with the reports
 * folder, then builds the PDF on a thread-pool thread while the event loop goes on. The worker
 * answers with a string, empty for success, which becomes the outcome once it has been awaited.
 */
#include "compare_export.h"

#include "file_dialogs.h"
#include "l10n/export_texts.h"
#include "l10n/storage_texts.h"
#include "report_pdf_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace corvane {

QCoro::Task<ExportOutcome> CompareExport::save(QWidget* parent, ComparePdfContent content,
                                               QString suggestedName,
                                               std::optional<QString> reportsFolder, const S& s)
{
    const std::optional<QString> chosen =
        m_dialogs.saveFileName(parent, exportPdfFileType(s), suggestedName,
                               QStringLiteral("%1 (*.pdf)").arg(exportPdfFileType(s)));
    if (!chosen)
        co_return ExportOutcome::cancelledByOperator();
    QString path = *chosen;
    // A bare name means the dialog knew no folder: the reports folder is the one we have.
    if (QFileInfo(path).isRelative()) {
        if (!reportsFolder)
            co_return ExportOutcome::failure(noStorageText(s));
        path = QDir(*reportsFolder).filePath(path);
    }
    // The worker owns its content and path, but `s` is captured by reference, so the catalogue has
    // to outlive the write.
    QFuture<QString> writing =
        QtConcurrent::run([content = std::move(content), path, &s]() -> QString {
            try {
                ComparePdf::build(content, s, path);
                return {};
            } catch (const ReportPdfException& error) {
                return error.message();
            }
        });
    const QString error = co_await writing;
    if (!error.isEmpty())
        co_return ExportOutcome::failure(error);
    co_return ExportOutcome::savedTo(path);
}

} // namespace corvane

#pragma once

#include "compare_pdf.h"
#include "report_export.h"

#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace corvane {

class FileDialogs;

// Writes a compare page's PDF to a file the operator chooses, built and written away from the
// event loop, whole or not at all. Every path ends in an outcome; nothing throws.
class CompareExport {
public:
    explicit CompareExport(FileDialogs& dialogs) : m_dialogs(dialogs) {}

    // `reportsFolder` receives a file whose chosen name has no folder.
    QCoro::Task<ExportOutcome> save(QWidget* parent, ComparePdfContent content,
                                    QString suggestedName, std::optional<QString> reportsFolder,
                                    const S& s);

private:
    FileDialogs& m_dialogs;
};

} // namespace corvane

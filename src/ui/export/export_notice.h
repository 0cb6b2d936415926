#pragma once

#include "l10n/s.h"
#include "report_export.h"

class QWidget;

namespace corvane {

// Tells the operator, in a notice near `from`, where an export went, why it failed or that
// the file was written but could not be handed on; a cancelled export says nothing.
void showExportNotice(const QWidget* from, const S& s, const ExportOutcome& outcome);

} // namespace corvane

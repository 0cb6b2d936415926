/*
 * Maps each kind of export outcome to a notice with its own tone, showing paths with the
 * platform's separators.
 */
#include "export_notice.h"

#include "l10n/report_screen_texts.h"
#include "ui/controls/notice_messenger.h"

#include <QDir>

namespace corvane {

void showExportNotice(const QWidget* from, const S& s, const ExportOutcome& outcome)
{
    switch (outcome.kind) {
    case ExportOutcome::Kind::saved:
        showNotice(from, reportSavedTo(s, QDir::toNativeSeparators(outcome.path)),
                   NoteTone::success);
        break;
    case ExportOutcome::Kind::failed:
        showNotice(from, reportWriteFailed(s, outcome.message), NoteTone::danger);
        break;
    case ExportOutcome::Kind::handoffFailed:
        showNotice(from, reportHandoffFailed(s, QDir::toNativeSeparators(outcome.path)),
                   NoteTone::warning);
        break;
    // Listed rather than left to a default, so that a compiler's switch warning can point out a
    // kind added later.
    case ExportOutcome::Kind::cancelled:
        break;
    }
}

} // namespace corvane

/*
 * Maps the archive's status to a tone, a short value and a detail line. The state sets all three
 * first; waiting reports may then add a sentence and soften the tone.
 */
#include "archive_state_text.h"

#include "l10n/archive_failure_texts.h"
#include "l10n/archive_window_texts.h"

#include <QStringList>

namespace corvane {

ArchiveStateText archiveStateText(const S& s, const ArchiveStatus& status)
{
    ArchiveStateText text;
    QStringList detail;
    switch (status.state) {
    case ArchiveStatus::State::unknown:
        text = {NoteTone::info, archiveNotCheckedYet(s), {}};
        break;
    case ArchiveStatus::State::ready:
        text = {NoteTone::success, archiveReady(s), {}};
        break;
    case ArchiveStatus::State::unreachable:
        text = {NoteTone::warning, archiveUnreachable(s), {}};
        if (status.failure)
            detail.append(archiveFailureText(s, *status.failure));
        break;
    }
    // Two reports waiting on a ready archive turn success into info; an unreachable one keeps its
    // warning and lists the failure before the count.
    if (status.waiting > 0) {
        detail.append(archiveWaiting(s, status.waiting));
        // Reports it has not taken yet are worth a look even while it answers.
        if (text.tone == NoteTone::success)
            text.tone = NoteTone::info;
    }
    text.detail = detail.join(QLatin1Char(' '));
    return text;
}

} // namespace corvane

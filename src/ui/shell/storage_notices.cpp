#include "storage_notices.h"

#include "l10n/storage_texts.h"
#include "state/app_state.h"
#include "ui/controls/notice_controller.h"
#include "window_context.h"
#include "window_language.h"

namespace corvane {

StorageNotices::StorageNotices(WindowContext& context, NoticeController& notices, QObject* parent)
    : QObject(parent), m_context(context), m_notices(notices)
{
    AppState& state = m_context.state;
    connect(&state, &AppState::runChanged, this, &StorageNotices::followRecordingFault);
    connect(&state, &AppState::runSaved, this, &StorageNotices::onRunSaved);
    followRecordingFault();
}

void StorageNotices::followRecordingFault()
{
    const std::optional<QString>& fault = m_context.state.recordingFault();
    if (fault == m_shownFault)
        return;
    const S& s = m_context.language.s();
    if (fault)
        m_notices.post(samplesNotReachingDiskText(s, *fault), NoteTone::danger);
    // The fault also goes when the run ends; only a run still recording has caught up.
    else if (m_context.state.recording())
        m_notices.post(samplesReachDiskAgainText(s), NoteTone::success);
    m_shownFault = fault;
}

void StorageNotices::onRunSaved(const ReportSave& save)
{
    if (save.saved() || !save.failure)
        return;
    m_notices.post(reportNotSavedText(m_context.language.s(), *save.failure, save.journalPath),
                   NoteTone::danger);
}

} // namespace corvane

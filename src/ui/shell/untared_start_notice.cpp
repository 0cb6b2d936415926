#include "untared_start_notice.h"

#include "l10n/load_cell_texts.h"
#include "state/app_state.h"
#include "ui/controls/notice_controller.h"
#include "window_context.h"
#include "window_language.h"

namespace corvane {

UntaredStartNotice::UntaredStartNotice(WindowContext& context, NoticeController& notices,
                                       QObject* parent)
    : QObject(parent), m_context(context), m_notices(notices),
      m_wasAnalyzing(context.state.analyzing())
{
    connect(&m_context.state, &AppState::runChanged, this, &UntaredStartNotice::followRun);
}

void UntaredStartNotice::followRun()
{
    const AppState& state = m_context.state;
    const bool analyzing = state.analyzing();
    if (analyzing && !m_wasAnalyzing && !state.loadCellTaredSinceConnecting())
        m_notices.post(loadCellNotTaredWarning(m_context.language.s()), NoteTone::warning);
    m_wasAnalyzing = analyzing;
}

} // namespace corvane

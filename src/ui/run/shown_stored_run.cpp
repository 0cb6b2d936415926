/*
 * Keeps one stored run at hand for its caller and drops answers that arrive after another report
 * was asked for.
 */
#include "shown_stored_run.h"

#include "state/app_state.h"

namespace corvane {

ShownStoredRun::ShownStoredRun(AppState& state, QObject* parent) : QObject(parent), m_state(state)
{
}

void ShownStoredRun::show(const ListedReport& report, Shown shown)
{
    m_wanted = report;
    if (!report) {
        m_run.reset();
        shown(nullptr);
        return;
    }
    if (m_run && m_state.heldRun(*report) == m_run) {
        shown(m_run.get());
        return;
    }
    m_state.openRun(report, this, [this, report, shown = std::move(shown)](StoredRun run) {
        // Without this check a slow read could replace the run chosen after it.
        if (m_wanted != report)
            return;
        m_run = std::move(run);
        shown(m_run.get());
    });
}

} // namespace corvane

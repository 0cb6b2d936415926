/*
 * Answers the shell's lock questions by reading the application state at each call. The one thing
 * stored is the mode of the latest recorded run, which is noted before changed() goes out for a
 * run change, so a slot asking for the working tab gets the new one.
 */
#include "shell_facts.h"

#include "state/app_state.h"

namespace corvane {

ShellFacts::ShellFacts(AppState& state, QObject* parent) : QObject(parent), m_state(state)
{
    // A run may already be recording when this object is built, with no signal left to tell of it.
    noteRunStart();
    for (const auto signal : {&AppState::armedChanged, &AppState::benchStatusChanged,
                              &AppState::passthroughChanged, &AppState::sessionChanged})
        connect(&m_state, signal, this, &ShellFacts::changed);
    connect(&m_state, &AppState::runChanged, this, [this] {
        noteRunStart();
        emit changed();
    });
}

void ShellFacts::noteRunStart()
{
    // While recording, the current run is the one started last.
    if (const std::shared_ptr<const AnalysisRun> run = m_state.currentRun();
        m_state.recording() && run)
        m_lastStartedMode = run->mode();
}

std::optional<AppTab> ShellFacts::workingTab() const
{
    if (!m_state.benchWork())
        return std::nullopt;
    // Bench work before any recording was seen, such as a bare arming, counts as manual.
    return corvane::workingTab(m_lastStartedMode.value_or(AnalyzeMode::manual));
}

bool ShellFacts::faulted() const
{
    return m_state.benchFaulted();
}

bool ShellFacts::bridging() const
{
    return m_state.escPassthrough();
}

std::optional<TabShut> ShellFacts::lockOf(AppTab tab, AppTab current) const
{
    return tabShut(tab, current, faulted(), workingTab(), bridging());
}

} // namespace corvane

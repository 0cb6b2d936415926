/*
 * Holds the lock rules as plain functions without state: the result depends only on the facts
 * passed in. In tabShut() the order of the checks is the rule, as the first that holds names the
 * reason.
 */
#include "tab_lock.h"

namespace corvane {

std::optional<AppTab> workingTab(std::optional<AnalyzeMode> mode)
{
    if (!mode)
        return std::nullopt;
    return *mode == AnalyzeMode::manual ? AppTab::manual : AppTab::automatic;
}

std::optional<TabShut> tabShut(AppTab tab, AppTab current, bool faulted,
                               std::optional<AppTab> working, bool bridging)
{
    // An empty working equals no tab, so without work only the tab on show is exempt.
    if (tab == current || tab == working)
        return std::nullopt;
    // With the ESC bridged during manual work, the automatic tab reports passthrough, not working.
    if (bridging && tab != AppTab::device)
        return TabShut::passthrough;
    if (working && locksWhileWorking(tab))
        return TabShut::working;
    if (faulted && locksWhileFaulted(tab))
        return TabShut::faulted;
    return std::nullopt;
}

QString tabShutReason(const S& s, TabShut shut)
{
    switch (shut) {
    case TabShut::working:
        return s.text(
            QT_TRANSLATE_NOOP("S", "The bench is working. Stop it before leaving for this."));
    case TabShut::faulted:
        return s.text(QT_TRANSLATE_NOOP(
            "S", "The bench is reporting a fault. Sort it out on the Connection tab first."));
    case TabShut::passthrough:
        return s.text(QT_TRANSLATE_NOOP("S", "The ESC is bridged to the USB-C port. Turn the "
                                             "passthrough off on the Connection tab."));
    }
    Q_UNREACHABLE();
}

} // namespace corvane

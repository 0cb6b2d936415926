#pragma once

#include "app_tab.h"
#include "domain/analyze_mode.h"
#include "l10n/s.h"

#include <optional>

#include <QString>

namespace corvane {

// Why a tab is closed, strongest first when several hold.
enum class TabShut { working, faulted, passthrough };

// The tab of a running activity: direct control for a manual session, the program run tab
// for any program; none without an activity.
std::optional<AppTab> workingTab(std::optional<AnalyzeMode> mode);

// The lock on `tab`, or none. The tab on show and the working tab are never closed; a
// bridged ESC closes everything but the connection tab; then work, then a bench fault.
std::optional<TabShut> tabShut(AppTab tab, AppTab current, bool faulted,
                               std::optional<AppTab> working, bool bridging = false);

QString tabShutReason(const S& s, TabShut shut);

} // namespace corvane

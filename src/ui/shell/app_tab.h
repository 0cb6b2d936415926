#pragma once

#include "l10n/s.h"
#include "ui/theme/icon_glyph.h"

#include <array>

#include <QString>

namespace corvane {

// The tabs of the window, in the order of the tab bar and of the screen stack.
enum class AppTab { device, profile, manual, program, automatic, results, logs, settings };

inline constexpr std::array<AppTab, 8> allAppTabs{
    AppTab::device,    AppTab::profile, AppTab::manual, AppTab::program,
    AppTab::automatic, AppTab::results, AppTab::logs,   AppTab::settings};

// The position in the tab order, which is also the index of the tab's screen in the stack.
int tabIndex(AppTab tab);

// The full name, shown in tooltips.
QString tabLabel(const S& s, AppTab tab);
// The caption under the icon in the bottom bar.
QString tabShortLabel(const S& s, AppTab tab);

// The outline icon of an unselected tab, and the filled one of the selected tab.
IconGlyph tabIcon(AppTab tab);
IconGlyph tabSelectedIcon(AppTab tab);

// Whether the tab closes while the bench is working (armed, recording or running a program),
// and while it reports a fault.
bool locksWhileWorking(AppTab tab);
bool locksWhileFaulted(AppTab tab);

} // namespace corvane

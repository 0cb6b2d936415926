/*
 * Answers what the shell needs to know about a tab: its position, names, icons and when it closes.
 * The functions keep no state, so an answer depends only on the tab and, for names, on the
 * catalogue passed in. Most are switches without a default, which lets a compiler warn when a new
 * tab has no case.
 */
#include "app_tab.h"

namespace corvane {

int tabIndex(AppTab tab)
{
    // The enum value is the position: device is 0 and settings is 7. allAppTabs must list the tabs
    // in the same order, since the shell fills its stack from that array and then looks screens up
    // by this index.
    return int(tab);
}

QString tabLabel(const S& s, AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return s.tabConnection();
    case AppTab::profile:
        return s.tabProfiles();
    case AppTab::manual:
        return s.tabManual();
    case AppTab::program:
        return s.tabProgram();
    case AppTab::automatic:
        return s.tabAutomatic();
    case AppTab::results:
        return s.tabResults();
    case AppTab::logs:
        return s.tabLogs();
    case AppTab::settings:
        return s.tabSettings();
    }
    // Each tab has returned by now. Reaching this with a value outside the enum is undefined
    // behaviour, so a number must be checked before it is cast to AppTab.
    Q_UNREACHABLE();
}

QString tabShortLabel(const S& s, AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return s.tabConnectionShort();
    case AppTab::profile:
        return s.tabProfilesShort();
    case AppTab::manual:
        return s.tabManualShort();
    case AppTab::program:
        return s.tabProgramShort();
    case AppTab::automatic:
        return s.tabAutomaticShort();
    case AppTab::settings:
        return s.tabSettingsShort();
    // These two have no short caption of their own and use the full name in the bottom bar too.
    case AppTab::results:
    case AppTab::logs:
        return tabLabel(s, tab);
    }
    Q_UNREACHABLE();
}

IconGlyph tabIcon(AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return IconGlyph::bluetooth;
    case AppTab::profile:
        return IconGlyph::bookmarkBorder;
    case AppTab::manual:
        return IconGlyph::toggleOff;
    case AppTab::program:
        return IconGlyph::listAlt;
    case AppTab::automatic:
        return IconGlyph::playCircleOutline;
    case AppTab::results:
        return IconGlyph::insertChartOutlined;
    case AppTab::logs:
        return IconGlyph::subject;
    case AppTab::settings:
        return IconGlyph::settings;
    }
    Q_UNREACHABLE();
}

IconGlyph tabSelectedIcon(AppTab tab)
{
    switch (tab) {
    case AppTab::device:
        return IconGlyph::bluetoothConnected;
    case AppTab::profile:
        return IconGlyph::bookmark;
    case AppTab::manual:
        return IconGlyph::toggleOn;
    case AppTab::program:
        return IconGlyph::assignment;
    case AppTab::automatic:
        return IconGlyph::playCircleFilled;
    case AppTab::results:
        return IconGlyph::insertChart;
    case AppTab::logs:
        return IconGlyph::article;
    case AppTab::settings:
        return IconGlyph::settingsApplications;
    }
    Q_UNREACHABLE();
}

bool locksWhileWorking(AppTab tab)
{
    switch (tab) {
    case AppTab::device:
    case AppTab::profile:
    case AppTab::manual:
    case AppTab::program:
    case AppTab::automatic:
        return true;
    case AppTab::results:
    case AppTab::logs:
    case AppTab::settings:
        return false;
    }
    Q_UNREACHABLE();
}

bool locksWhileFaulted(AppTab tab)
{
    // A shorter list than in locksWhileWorking(): device and profile close during work but stay
    // open on a fault. This is no switch, so a new tab gets false here without a compiler warning.
    return tab == AppTab::manual || tab == AppTab::program || tab == AppTab::automatic;
}

} // namespace corvane

#pragma once

#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"

namespace corvane {

class AppState;
class BenchScan;
class Clock;
class ExportSettings;
class LoadCellCheck;
class LocaleProvider;
class PageStack;
class Preferences;
class SeriesSelection;
class TabNavigator;
class UnitSettings;
class VirtualBenchChoice;
class WindowLanguage;

// What every screen of the window is built with: the application's long-lived objects and
// the window's own navigator and language. All outlive the window.
struct WindowContext {
    AppState& state;
    BenchScan& scan;
    LocaleProvider& locale;
    ExportSettings& exportSettings;
    Preferences& preferences;
    Clock& clock;
    TabNavigator& navigator;
    WindowLanguage& language;
    // Where full pages are pushed over the shell.
    PageStack& pages;
    VirtualBenchChoice& virtualBench;
    // The series each kind of run shows on its chart; one for the whole application.
    SeriesSelection& seriesSelection;
    // The units thrust and temperatures are shown in; one for the whole application.
    UnitSettings& units;
    // The guided check of the connected bench's load cell.
    LoadCellCheck& loadCellCheck;
    // Where the operator names a file to write or read, and where a written file is handed
    // on: the desktop's own unless the window was given others.
    FileDialogs& fileDialogs = FileDialogs::system();
    DesktopShare& desktopShare = DesktopShare::system();
};

} // namespace corvane

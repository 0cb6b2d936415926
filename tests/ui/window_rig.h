#pragma once

#include "l10n/s.h"
#include "state/app_on_virtual_bench.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

namespace corvane::testing {

// The application on the virtual bench with what the window adds around it: the tab
// navigator, the window's language and its page stack, and the context every screen is built
// with. Needs a QApplication. `reportsFolder` replaces the application's own folder,
// `reportWriter` the product's way of writing reports, and `reading` in the background has
// the report files read and written as the window has them.
struct WindowRig {
    explicit WindowRig(VirtualBenchConfig config = {},
                       std::optional<QString> reportsFolder = std::nullopt,
                       const FileWriter& reportWriter = FileWriter::standard(),
                       ReportsReading reading = ReportsReading::atOnce)
        : app(std::move(config), std::move(reportsFolder), reading, reportWriter)
    {
    }

    AppOnVirtualBench app;
    TabNavigator navigator;
    WindowLanguage language{S::english()};
    PageStack pages;
    WindowContext context{app.state(),
                          app.composition().scan(),
                          app.composition().localeProvider(),
                          app.composition().exportSettings(),
                          app.preferences(),
                          app.clock,
                          navigator,
                          language,
                          pages,
                          app.composition().virtualBench(),
                          app.composition().seriesSelection(),
                          app.composition().unitSettings(),
                          app.composition().loadCellCheck()};
};

} // namespace corvane::testing

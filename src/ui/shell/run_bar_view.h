#pragma once

#include "app_tab.h"
#include "domain/run_task.h"
#include "l10n/s.h"
#include "ui/theme/icon_glyph.h"

#include <optional>

#include <QColor>
#include <QString>

namespace corvane {

// What the run bar reads from the application state.
struct RunBarFacts {
    bool armed = false;
    double throttlePercent = 0;
    std::optional<RunTask> task;
    bool recordingFault = false;
    // The ended run's report was not written; whether its journal keeps the samples.
    bool saveFailed = false;
    bool keptInJournal = false;
};

// What the run bar shows, decided in one place from the facts and the bar's width.
struct RunBarView {
    // Nothing to show: the bar folds away.
    bool open = false;
    QColor colour;
    IconGlyph icon = IconGlyph::bolt;
    QString title;
    // What the title shortens to where the whole one does not fit.
    QString shortTitle;
    QString detail;
    // The detail is the warning that samples are not reaching the disk or that the report
    // was not saved, in amber and bold.
    bool detailAlert = false;
    // Empty when the bar is too narrow for it or there is no run.
    QString timing;
    bool dismiss = false;
    bool stop = false;
    QString stopTooltip;
    // Whether the bottom line shows, and how full; none draws it indeterminate.
    bool progressLine = false;
    std::optional<double> fraction;
    // Where a tap on the title goes.
    AppTab tab = AppTab::manual;

    static constexpr int timingWidth = 480;

    static RunBarView of(const S& s, const RunBarFacts& facts, int barWidth);
};

} // namespace corvane
